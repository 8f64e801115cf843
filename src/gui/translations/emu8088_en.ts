<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>CodePanel</name>
    <message>
        <source>Διεύθυνση</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Κώδικας μηχανής</source>
        <translation>Machine code</translation>
    </message>
    <message>
        <source>Εντολή</source>
        <translation>Instruction</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <source>διάρκεια βήματος:</source>
        <translation>step duration:</translation>
    </message>
    <message>
        <source>εμφάνιση μνήμης</source>
        <translation>show memory</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>Εντολές που δέχεται ο προσομοιωτής</source>
        <translation>Instructions the emulator accepts</translation>
    </message>
    <message>
        <source>r8: AL, BL, CL, DL, AH, BH, CH, DH &amp;nbsp; r16: AX, BX, CX, DX, SP, BP, SI, DI &amp;nbsp; [a]: [0010] ή [0010+b] με b ένας από BX, BP, SI, DI &amp;nbsp; imm8, imm16: δεκαεξαδική τιμή &amp;nbsp; a: διεύθυνση γραμμής του προγράμματος</source>
        <translation>r8: AL, BL, CL, DL, AH, BH, CH, DH &amp;nbsp; r16: AX, BX, CX, DX, SP, BP, SI, DI &amp;nbsp; [a]: [0010] or [0010+b], where b is one of BX, BP, SI, DI &amp;nbsp; imm8, imm16: a hexadecimal value &amp;nbsp; a: the address of a program line</translation>
    </message>
    <message>
        <source>Εντολή</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Μορφή</source>
        <translation>Operands</translation>
    </message>
    <message>
        <source>Παράδειγμα</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Κώδικας μηχανής στο 0100</source>
        <translation>Machine code at 0100</translation>
    </message>
    <message>
        <source>Σημαίες που αλλάζει</source>
        <translation>Flags changed</translation>
    </message>
    <message>
        <source>καμία</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Εμφάνιση</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Κώδικας μηχανής</source>
        <translation>Machine Code</translation>
    </message>
    <message>
        <source>Τι έγινε</source>
        <translation>What Happened</translation>
    </message>
    <message>
        <source>Τι έγινε (αφήγηση)</source>
        <translation>What Happened (Narration)</translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Εντολές</source>
        <translation>Instruction Reference</translation>
    </message>
    <message>
        <source>Σχετικά</source>
        <translation>About Emulator 8088</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Emulator 8088&lt;/h3&gt;&lt;p&gt;Έκδοση %1&lt;/p&gt;&lt;p&gt;Προσομοιωτής του Intel 8088 για τη διδασκαλία: κάθε εντολή εκτελείται βήμα προς βήμα πάνω σε ένα απλοποιημένο διάγραμμα του επεξεργαστή.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Emulator 8088&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;An Intel 8088 emulator for teaching: each instruction runs step by step on a simplified diagram of the processor.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>FieldLook</name>
    <message>
        <source>Κλειδωμένο κατά την εκτέλεση. Ξεκλειδώνει με Εμφάνιση &gt; &quot;Επαναπροσδιορισμός Καταχωρητών&quot;.</source>
        <translation>Locked while the program runs. To edit it, choose View &gt; Unlock Registers.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Βηματική Εκτέλεση</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Συνεχής Εκτέλεση</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Αρχείο</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Δημιουργία</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Άνοιγμα</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Αποθήκευση</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Αποθήκευση ως</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>Επαναφόρτωση</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>Εξαγωγή ίχνους</source>
        <translation>Export &amp;Trace…</translation>
    </message>
    <message>
        <source>Έξοδος</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Εμφάνιση</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Εμφάνιση Μνήμης</source>
        <translation>Show &amp;Memory</translation>
    </message>
    <message>
        <source>Καθαρισμός Μνήμης</source>
        <translation>Clear Memory</translation>
    </message>
    <message>
        <source>Καθαρισμός Καταχωρητών</source>
        <translation>Clear Registers</translation>
    </message>
    <message>
        <source>Επαναπροσδιορισμός Καταχωρητών</source>
        <translation>Unlock Registers</translation>
    </message>
    <message>
        <source>Επεξεργασία προγράμματος</source>
        <translation>&amp;Edit Program</translation>
    </message>
</context>
<context>
    <name>MemoryDialog</name>
    <message>
        <source>Μνήμη 8088</source>
        <translation>8088 Memory</translation>
    </message>
    <message>
        <source>Διεύθυνση έναρξης:</source>
        <translation>Start address:</translation>
    </message>
</context>
<context>
    <name>NarrationPanel</name>
    <message>
        <source>Βήμα</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Φάση</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Μεταφορά</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Τι έγινε</source>
        <translation>What happened</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Μεγέθυνση</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Σμίκρυνση</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Κανονικό μέγεθος</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Πλήρης οθόνη</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Θέμα</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Φωτεινό</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Σκοτεινό</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Υψηλή αντίθεση</source>
        <translation>High Contrast</translation>
    </message>
</context>
<context>
    <name>ExercisePanel</name>
    <message>
        <source>Άσκηση</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Άνοιγμα άσκησης</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>Έλεγχος</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>PredictPanel</name>
    <message>
        <source>Πρόβλεψη</source>
        <translation>Predict</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>Αρχεία κειμένου (*.txt *.TXT)</source>
        <translation>Text files (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Αρχεία CSV (*.csv *.CSV)</source>
        <translation>CSV files (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Ασκήσεις (*.emx *.EMX)</source>
        <translation>Exercises (*.emx *.EMX)</translation>
    </message>
</context>
<context>
    <name>RunControls</name>
    <message>
        <source>Εκτέλεση</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Βηματική Εκτέλεση</source>
        <translation>Single Step</translation>
    </message>
    <message>
        <source>Εκτέλεση εντολής</source>
        <translation>Step Instruction</translation>
    </message>
    <message>
        <source>Επαναφορά δεδομένων</source>
        <translation>Reset Data</translation>
    </message>
    <message>
        <source>Συνεχής Εκτέλεση</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Γρήγορη εκτέλεση</source>
        <translation>Fast Run</translation>
    </message>
    <message>
        <source>Εκτέλεση έως τον δρομέα</source>
        <translation>Run to Cursor</translation>
    </message>
    <message>
        <source>Διακοπή</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Σημείο διακοπής</source>
        <translation>Toggle Breakpoint</translation>
    </message>
    <message>
        <source>Πίσω ένα βήμα</source>
        <translation>Back One Step</translation>
    </message>
    <message>
        <source>Πίσω μία εντολή</source>
        <translation>Back One Instruction</translation>
    </message>
    <message>
        <source>Εντολή</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>◀ Βήμα</source>
        <translation>◀ Step</translation>
    </message>
    <message>
        <source>◀ Εντολή</source>
        <translation>◀ Instruction</translation>
    </message>
</context>
<context>
    <name>Safekeeping</name>
    <message>
        <source>Πρόσφατα αρχεία</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Το emu8088 έκλεισε απρόσμενα ενώ το πρόγραμμα «%1» είχε αλλαγές που δεν αποθηκεύτηκαν. Να ανακτηθεί το πρόγραμμα;</source>
        <translation>emu8088 closed unexpectedly while the program “%1” had unsaved changes. Do you want to recover the program?</translation>
    </message>
    <message>
        <source>Ανάκτηση</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Απόρριψη</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Αργότερα</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Χωρίς όνομα</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Αποθήκευση αλλαγών στο πρόγραμμα;</source>
        <translation>Save changes to the program?</translation>
    </message>
    <message>
        <source>Αποθήκευση</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Απόρριψη</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Άκυρο</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Πρόγραμμα</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Τι έγινε</source>
        <translation>What Happened</translation>
    </message>
</context>
</TS>
