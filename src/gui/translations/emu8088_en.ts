<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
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
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Επαναφόρτωση</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>Εξαγωγή ίχνους</source>
        <translation>E&amp;xport trace…</translation>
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
    <name>QtHost</name>
    <message>
        <source>Αρχεία κειμένου (*.txt *.TXT)</source>
        <translation>Text files (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Αρχεία CSV (*.csv *.CSV)</source>
        <translation>CSV files (*.csv *.CSV)</translation>
    </message>
</context>
<context>
    <name>Safekeeping</name>
    <message>
        <source>Πρόσφατα αρχεία</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Το emu8088 έκλεισε απρόσμενα ενώ ένα πρόγραμμα είχε αλλαγές που δεν αποθηκεύτηκαν. Να ανακτηθεί το πρόγραμμα;</source>
        <translation>emu8088 closed unexpectedly while a program had unsaved changes. Do you want to recover the program?</translation>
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
</TS>
