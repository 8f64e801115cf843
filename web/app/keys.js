// The page's key map: the desktop program's keys where the browser lets a page have
// them, an Alt alternative where it keeps them (Ctrl+N, F11, Ctrl+plus/minus, ...).
// The help shows this table as it is, in the page's language.
export const kKeys = [
  { keys: ["F7"], action: "step", el: "Βηματική Εκτέλεση (ένα μικροβήμα)",
    en: "Single step (one micro-step)" },
  { keys: ["F8"], action: "step-instruction", el: "Εκτέλεση εντολής", en: "Step instruction" },
  { keys: ["F5", "Alt+R"], action: "run", el: "Συνεχής Εκτέλεση", en: "Run" },
  { keys: ["Shift+F5"], action: "run-fast", el: "Γρήγορη εκτέλεση", en: "Fast run" },
  { keys: ["F4"], action: "run-to", el: "Εκτέλεση ως τη γραμμή του κέρσορα",
    en: "Run to the cursor's line" },
  { keys: ["Escape", "Alt+S"], action: "stop", el: "Διακοπή (Esc κλείνει πρώτα ένα παράθυρο)",
    en: "Stop (Esc first closes a dialog)" },
  { keys: ["F9"], action: "break", el: "Σημείο διακοπής στη γραμμή του κέρσορα",
    en: "Breakpoint on the cursor's line" },
  { keys: ["F6"], action: "check", el: "Έλεγχος της άσκησης", en: "Check the exercise" },
  { keys: ["Alt+P"], action: "predict", el: "Πρόβλεψη (το Ctrl+P είναι του φυλλομετρητή)",
    en: "Predict (Ctrl+P is the browser's)" },
  { keys: ["Ctrl+F7"], action: "back", el: "Πίσω ένα μικροβήμα", en: "Back one micro-step" },
  { keys: ["Ctrl+F8"], action: "back-instruction", el: "Πίσω μία εντολή",
    en: "Back one instruction" },
  { keys: ["Alt+N"], action: "new", el: "Δημιουργία (το Ctrl+N το κρατά ο φυλλομετρητής)",
    en: "New (the browser keeps Ctrl+N)" },
  { keys: ["Ctrl+O"], action: "open", el: "Άνοιγμα", en: "Open" },
  { keys: ["Ctrl+S"], action: "save", el: "Αποθήκευση (λήψη αρχείου)",
    en: "Save (downloads the file)" },
  { keys: ["Ctrl+R", "Alt+L"], action: "reload", el: "Επαναφόρτωση", en: "Reload" },
  { keys: ["Ctrl+E"], action: "edit-program", el: "Επεξεργασία προγράμματος",
    en: "Edit program" },
  { keys: ["Ctrl+M"], action: "memory", el: "Εμφάνιση Μνήμης", en: "Show memory" },
  { keys: ["Alt+=", "Alt++"], action: "zoom-in",
    el: "Μεγέθυνση (το Ctrl+plus είναι του φυλλομετρητή)",
    en: "Zoom in (Ctrl+plus is the browser's)" },
  { keys: ["Alt+-"], action: "zoom-out", el: "Σμίκρυνση", en: "Zoom out" },
  { keys: ["Alt+0"], action: "zoom-fit", el: "Μέγεθος παραθύρου", en: "Fit to window" },
  { keys: ["Alt+Enter"], action: "full-screen", el: "Πλήρης οθόνη (το F11 είναι του φυλλομετρητή)",
    en: "Full screen (F11 is the browser's)" },
  { keys: ["F1", "Alt+H"], action: "help", el: "Αυτή η βοήθεια", en: "This help" },
];

// "Ctrl+Shift+F5"-style name of a key event.
export function key_name(event) {
  let key = event.key;
  if (key.length === 1) key = key.toUpperCase();
  // Alt on some layouts changes the character: fall back to the physical key.
  if ((event.altKey || event.ctrlKey) && event.code.startsWith("Key")) key = event.code.slice(3);
  if (event.altKey && event.code.startsWith("Digit")) key = event.code.slice(5);
  if (event.altKey && event.code === "Minus") key = "-";
  if (event.altKey && event.code === "Equal") key = event.shiftKey ? "+" : "=";
  const parts = [];
  if (event.ctrlKey || event.metaKey) parts.push("Ctrl");
  if (event.altKey) parts.push("Alt");
  if (event.shiftKey && key.length > 1) parts.push("Shift");
  parts.push(key);
  return parts.join("+");
}

export function action_of(event) {
  const name = key_name(event);
  return kKeys.find((entry) => entry.keys.includes(name))?.action ?? null;
}
