// The page's key map: the desktop program's keys where the browser lets a page have
// them, an Alt alternative where it keeps them (Ctrl+N, F11, Ctrl+plus/minus, ...).
// The help shows this table as it is.
export const kKeys = [
  { keys: ["F7"], action: "step", text: "Βηματική Εκτέλεση (ένα μικροβήμα)" },
  { keys: ["F8"], action: "step-instruction", text: "Εκτέλεση εντολής" },
  { keys: ["F5", "Alt+R"], action: "run", text: "Συνεχής Εκτέλεση" },
  { keys: ["Shift+F5"], action: "run-fast", text: "Γρήγορη εκτέλεση" },
  { keys: ["F4"], action: "run-to", text: "Εκτέλεση ως τη γραμμή του κέρσορα" },
  { keys: ["Escape", "Alt+S"], action: "stop", text: "Διακοπή (Esc κλείνει πρώτα ένα παράθυρο)" },
  { keys: ["F9"], action: "break", text: "Σημείο διακοπής στη γραμμή του κέρσορα" },
  { keys: ["Ctrl+F7"], action: "back", text: "Πίσω ένα μικροβήμα" },
  { keys: ["Ctrl+F8"], action: "back-instruction", text: "Πίσω μία εντολή" },
  { keys: ["Alt+N"], action: "new", text: "Δημιουργία (το Ctrl+N το κρατά ο φυλλομετρητής)" },
  { keys: ["Ctrl+O"], action: "open", text: "Άνοιγμα" },
  { keys: ["Ctrl+S"], action: "save", text: "Αποθήκευση (λήψη αρχείου)" },
  { keys: ["Ctrl+R", "Alt+L"], action: "reload", text: "Επαναφόρτωση" },
  { keys: ["Ctrl+E"], action: "edit-program", text: "Επεξεργασία προγράμματος" },
  { keys: ["Ctrl+M"], action: "memory", text: "Εμφάνιση Μνήμης" },
  { keys: ["Alt+=", "Alt++"], action: "zoom-in", text: "Μεγέθυνση (το Ctrl+plus είναι του φυλλομετρητή)" },
  { keys: ["Alt+-"], action: "zoom-out", text: "Σμίκρυνση" },
  { keys: ["Alt+0"], action: "zoom-fit", text: "Μέγεθος παραθύρου" },
  { keys: ["Alt+Enter"], action: "full-screen", text: "Πλήρης οθόνη (το F11 είναι του φυλλομετρητή)" },
  { keys: ["F1", "Alt+H"], action: "help", text: "Αυτή η βοήθεια" },
];

// "Ctrl+Shift+F5"-style name of a key event.
export function key_name(event) {
  let key = event.key;
  if (key.length === 1) key = key.toUpperCase();
  // Alt on some layouts changes the character: fall back to the physical key.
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
