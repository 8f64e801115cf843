// The page's keys come from the core's command table: the desktop program's keys where
// the browser lets a page have them, an Alt alternative where it keeps them (Ctrl+N,
// F11, Ctrl+plus/minus, ...). The help lists them with these words, in the page's
// language.
export const kKeyHelp = {
  "step": { el: "Βηματική Εκτέλεση (ένα μικροβήμα)", en: "Single step (one micro-step)" },
  "step-instruction": { el: "Εκτέλεση εντολής", en: "Step instruction" },
  "run": { el: "Συνεχής Εκτέλεση", en: "Run" },
  "run-fast": { el: "Γρήγορη εκτέλεση", en: "Fast run" },
  "run-to": { el: "Εκτέλεση ως τη γραμμή του κέρσορα", en: "Run to the cursor's line" },
  "stop": { el: "Διακοπή (Esc κλείνει πρώτα ένα παράθυρο)", en: "Stop (Esc first closes a dialog)" },
  "break": { el: "Σημείο διακοπής στη γραμμή του κέρσορα", en: "Breakpoint on the cursor's line" },
  "check": { el: "Έλεγχος της άσκησης", en: "Check the exercise" },
  "predict": { el: "Πρόβλεψη (το Ctrl+P είναι του φυλλομετρητή)", en: "Predict (Ctrl+P is the browser's)" },
  "back": { el: "Πίσω ένα μικροβήμα", en: "Back one micro-step" },
  "back-instruction": { el: "Πίσω μία εντολή", en: "Back one instruction" },
  "new": { el: "Δημιουργία (το Ctrl+N το κρατά ο φυλλομετρητής)", en: "New (the browser keeps Ctrl+N)" },
  "open": { el: "Άνοιγμα", en: "Open" },
  "save-current": { el: "Αποθήκευση (λήψη αρχείου)", en: "Save (downloads the file)" },
  "save": { el: "Αποθήκευση ως (λήψη με άλλο όνομα)", en: "Save as (downloads under a name)" },
  "reload": { el: "Επαναφόρτωση", en: "Reload" },
  "edit-program": { el: "Επεξεργασία προγράμματος", en: "Edit program" },
  "memory": { el: "Εμφάνιση Μνήμης", en: "Show memory" },
  "zoom-in": { el: "Μεγέθυνση (το Ctrl+plus είναι του φυλλομετρητή)", en: "Zoom in (Ctrl+plus is the browser's)" },
  "zoom-out": { el: "Σμίκρυνση", en: "Zoom out" },
  "zoom-fit": { el: "Μέγεθος παραθύρου", en: "Fit to window" },
  "full-screen": { el: "Πλήρης οθόνη (το F11 είναι του φυλλομετρητή)", en: "Full screen (F11 is the browser's)" },
  "help": { el: "Αυτή η βοήθεια", en: "This help" },
  "undo": { el: "Αναίρεση στον επεξεργαστή", en: "Undo in the editor" },
  "redo": { el: "Επανάληψη στον επεξεργαστή", en: "Redo in the editor" },
};

// "Ctrl+Shift+F5"-style name of a key event.
export function key_name(event) {
  let key = { Escape: "Esc", Enter: "Return" }[event.key] ?? event.key;
  if (key.length === 1) key = key.toUpperCase();
  // Alt on some layouts changes the character: fall back to the physical key.
  if ((event.altKey || event.ctrlKey) && event.code.startsWith("Key")) key = event.code.slice(3);
  if (event.altKey && event.code.startsWith("Digit")) key = event.code.slice(5);
  if (event.altKey && event.code === "Minus") key = "-";
  if (event.altKey && event.code === "Equal") key = event.shiftKey ? "+" : "=";
  const parts = [];
  if (event.ctrlKey || event.metaKey) parts.push("Ctrl");
  if (event.altKey) parts.push("Alt");
  if (event.shiftKey && (key.length > 1 || event.code.startsWith("Key"))) parts.push("Shift");
  parts.push(key);
  return parts.join("+");
}

// The command whose page keys include the event's key; `commands` is the core's table.
export function action_of(commands, event) {
  const name = key_name(event);
  return commands.find((command) => command.keys.includes(name))?.name ?? null;
}
