// What the page keeps in the browser between visits: the program's lines, the theme and
// the zoom. Storage that is full or switched off only means nothing is kept.
const kPrefix = "emu8088.";

export class Storage {
  get(key, fallback) {
    try {
      const value = localStorage.getItem(kPrefix + key);
      return value === null ? fallback : JSON.parse(value);
    } catch {
      return fallback;
    }
  }

  set(key, value) {
    try {
      localStorage.setItem(kPrefix + key, JSON.stringify(value));
    } catch {
      // Not kept.
    }
  }

  program() {
    const lines = this.get("program", null);
    return Array.isArray(lines) && lines.every((line) => typeof line === "string") ? lines
      : null;
  }

  keep_program(lines) {
    const text = JSON.stringify(lines);
    if (text === this.keptProgram) return;
    this.keptProgram = text;
    this.set("program", lines);
  }
}
