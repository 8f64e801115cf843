// The page's own texts in English; Greek is what the page is written in. The core makes
// its texts (alerts, status line, narration) in the language it is told.
const kEnglish = new Map([
  ["Αρχείο", "File"], ["Δημιουργία", "New"], ["Άνοιγμα", "Open…"], ["Αποθήκευση", "Save…"],
  ["Επαναφόρτωση", "Reload"], ["Επεξεργασία προγράμματος", "Edit Program"],
  ["Εξαγωγή ίχνους", "Export Trace…"],
  ["Αποθήκευση αλλαγών στο πρόγραμμα;", "Save changes to the program?"],
  ["Αποθήκευση ως", "Save As…"], ["Όνομα αρχείου", "File name"],
  ["Απόρριψη", "Discard"], ["Άκυρο", "Cancel"],
  ["Εμφάνιση", "View"], ["Εμφάνιση Μνήμης", "Show Memory"],
  ["Καθαρισμός Μνήμης", "Clear Memory"], ["Καθαρισμός Καταχωρητών", "Clear Registers"],
  ["Επαναπροσδιορισμός Καταχωρητών", "Unlock Registers"],
  ["Κώδικας μηχανής", "Machine code"], ["Τι έγινε (αφήγηση)", "What happened (narration)"],
  ["Μεγέθυνση", "Zoom In"], ["Σμίκρυνση", "Zoom Out"],
  ["Προσαρμογή στο παράθυρο", "Fit to Window"], ["Πλήρης οθόνη", "Full Screen"],
  ["Φωτεινό θέμα", "Light Theme"], ["Σκοτεινό θέμα", "Dark Theme"],
  ["Υψηλή αντίθεση", "High Contrast"],
  ["Εκτέλεση", "Run"], ["Βηματική Εκτέλεση", "Single step"],
  ["Εκτέλεση εντολής", "Step Instruction"], ["Συνεχής Εκτέλεση", "Run"],
  ["Γρήγορη εκτέλεση", "Fast Run"], ["Εκτέλεση ως τον κέρσορα", "Run to Cursor"],
  ["Διακοπή", "Stop"], ["Σημείο διακοπής", "Breakpoint"], ["Πίσω ένα βήμα", "Back One Step"],
  ["Πίσω μία εντολή", "Back One Instruction"], ["Βοήθεια", "Help"],
  ["Επαναφορά δεδομένων", "Reset Data"],
  ["Ετικέτες, σχόλια και δεδομένα", "Labels, comments and data"],
  ["ΟΝΟΜΑ: στην αρχή μιας γραμμής ονομάζει τη διεύθυνσή της· το όνομα μπαίνει όπου μπαίνει ο προορισμός ενός άλματος ή η διεύθυνση ενός τελεστέου μνήμης. Το ; αρχίζει σχόλιο. ORG ADDR βάζει την επόμενη γραμμή στη διεύθυνση ADDR· DB και DW γράφουν έως 16 bytes ή λέξεις στη μνήμη. Το Ctrl+V επικολλά ένα ολόκληρο πρόγραμμα.",
   "NAME: at the start of a line names its address; the name stands wherever a jump target or a memory operand's address stands. ; starts a comment. ORG ADDR puts the next line at ADDR; DB and DW write up to 16 bytes or words into memory. Ctrl+V pastes a whole program."],
  ["Εντολή", "Instruction"], ["◀ Βήμα", "◀ Step"], ["◀ Εντολή", "◀ Instruction"],
  ["διάρκεια βήματος:", "step duration:"], ["διάρκεια βήματος", "step duration"],
  ["εμφάνιση μνήμης", "show memory"],
  ["Βηματική Εκτέλεση (F7)", "Single step (F7)"], ["Συνεχής Εκτέλεση (F5)", "Run (F5)"],
  ["Εκτέλεση εντολής (F8)", "Step Instruction (F8)"], ["Διακοπή (Esc)", "Stop (Esc)"],
  ["Πίσω ένα βήμα (Ctrl+F7)", "Back One Step (Ctrl+F7)"],
  ["Πίσω μία εντολή (Ctrl+F8)", "Back One Instruction (Ctrl+F8)"],
  ["Διεύθυνση", "Address"], ["Εγγραφή", "Write"], ["Κλείσιμο", "Close"],
  ["Τι έγινε", "What happened"], ["Βήμα", "Step"], ["Φάση", "Phase"],
  ["Μεταφορά", "Transfer"], ["Προσοχή!", "Warning!"],
  ["emu8088 στον φυλλομετρητή", "emu8088 in the browser"],
  ["Γράψτε μία εντολή σε κάθε γραμμή και πατήστε Enter. Ένα κλικ στη στήλη των διευθύνσεων βάζει ή βγάζει ένα σημείο διακοπής. Τα πλήκτρα:",
    "Type one instruction a line and press Enter. A click on the address column sets or clears a breakpoint. The keys:"],

  // Exercises and predict mode.
  ["Άνοιγμα άσκησης", "Open Exercise…"], ["Έλεγχος", "Check"], ["Πρόβλεψη", "Predict"],
  ["Άσκηση", "Exercise"], ["%1: σωστό", "%1: passed"], ["%1: λάθος: %2", "%1: failed: %2"],
  // The panes on small screens and the names a screen reader reads.
  ["Περιοχές", "Panes"], ["Σχήμα", "Figure"], ["Πρόγραμμα", "Program"],
  ["Διευθύνσεις και σημεία διακοπής", "Addresses and breakpoints"],
  ["Διαδρομή δεδομένων του 8088", "The 8088's datapath"], ["Μνήμη", "Memory"],
  ["Μετάβαση", "Go"], ["Προηγούμενη σελίδα", "Previous page"], ["Επόμενη σελίδα", "Next page"],
  ["Το emu8088 δεν φόρτωσε (%1). Η σελίδα χρειάζεται WebAssembly.",
    "emu8088 did not load (%1). The page needs WebAssembly."],
]);

let language = "el";

export function set_language(code) {
  language = code === "en" ? "en" : "el";
  document.documentElement.lang = language;
}

export function current_language() {
  return language;
}

// A text in the page's language; %1, %2 ... replaced by `args`.
export function tr(greek, ...args) {
  const text = language === "en" ? kEnglish.get(greek) ?? greek : greek;
  return text.replace(/%(\d)/g, (_, n) => args[Number(n) - 1] ?? "");
}

// Every element marked `data-tr` (its text), `data-tr-title` (its tooltip) or
// `data-tr-label` (the name a screen reader reads) again in the page's language; each
// keeps its Greek source.
export function translate_page(root = document) {
  for (const node of root.querySelectorAll("[data-tr]")) {
    node.dataset.source ??= node.textContent;
    node.textContent = tr(node.dataset.source);
  }
  for (const node of root.querySelectorAll("[data-tr-title]"))
    node.title = tr(node.dataset.trTitle);
  for (const node of root.querySelectorAll("[data-tr-label]"))
    node.setAttribute("aria-label", tr(node.dataset.trLabel));
}
