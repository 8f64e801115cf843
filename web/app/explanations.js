// The machine-code column and the narration panel: what each line's bytes are and what
// the last steps did, as the core reports them.

// The machine-code column of the program view: beside each line the bytes of its
// instruction; a line's explanation opens by a tap, or by Enter on the line chosen with
// the arrow keys (the column is one stop for the keyboard, its lines its options).
export class CodeColumn {
  // `core` explains the bytes when the program changed; the rows scroll with `editor`.
  constructor(core, editor) {
    this.core = core;
    this.editor = editor;
    this.column = document.getElementById("code-column");
    this.rows = document.createElement("div");
    this.column.appendChild(this.rows);
    editor.scroll_with(this.rows);
    this.shown = null;
    this.active = null;
    this.column.addEventListener("focus", () => {
      if (this.active === null) this.choose(this.lines_with_bytes()[0] ?? null, false);
    });
    // A tapped line is the chosen one.
    this.column.addEventListener("click", (event) => {
      const row = event.target.closest?.("[data-tip]");
      if (row) this.choose(Number(row.dataset.line), false);
    });
    this.column.addEventListener("keydown", (event) => this.move(event));
  }

  lines_with_bytes() {
    return [...this.rows.children].filter((row) => row.dataset.tip)
      .map((row) => Number(row.dataset.line));
  }

  // Up and Down go from line to line with bytes; Home and End to the first and the last.
  move(event) {
    const lines = this.lines_with_bytes();
    if (lines.length === 0) return;
    const at = lines.indexOf(this.active);
    const moves = { ArrowDown: Math.min(at + 1, lines.length - 1), ArrowUp: Math.max(at - 1, 0),
      Home: 0, End: lines.length - 1 };
    if (!(event.key in moves)) return;
    event.preventDefault();
    this.choose(lines[moves[event.key]]);
  }

  // `scroll`: bring the line into sight (a key chose it).
  choose(line, scroll = true) {
    const before = this.rows.children[this.active];
    before?.classList.remove("active");
    before?.removeAttribute("aria-selected");
    this.active = line;
    const row = this.rows.children[line];
    if (!row) {
      this.column.removeAttribute("aria-activedescendant");
      return;
    }
    row.classList.add("active");
    row.setAttribute("aria-selected", "true");
    this.column.setAttribute("aria-activedescendant", row.id);
    if (scroll) this.editor.show_line(line);
  }

  show(state) {
    const key = JSON.stringify([state.memo1.length, state.code, document.documentElement.lang]);
    if (key !== this.shown) {
      this.shown = key;
      const explanations = this.core.code_explanations();
      const rows = Math.max(state.memo1.length, state.memo2.length);
      this.rows.replaceChildren();
      for (let line = 0; line < rows; ++line) {
        const row = document.createElement("div");
        row.dataset.line = line;
        row.id = `code-line-${line}`;
        row.textContent = state.code[line] ?? "";
        if (explanations[line]) {
          row.setAttribute("role", "option");
          row.title = explanations[line];
          row.dataset.tip = explanations[line];
        }
        this.rows.appendChild(row);
      }
      // As wide as the longest bytes of the program, never narrower than three bytes.
      const widest = Math.max(8, ...state.code.map((text) => text.length));
      this.column.style.setProperty("--code-characters", widest);
      if (this.active !== null && !this.rows.children[this.active]?.dataset.tip) this.active = null;
      this.choose(this.active, false);
    }
  }
}

export class NarrationPanel {
  constructor() {
    this.instruction = document.getElementById("narration-instruction");
    // Rows of blocks, not a table: a new step lays out its own row only.
    this.body = document.getElementById("narration");
    this.shown = null;  // the steps shown, as JSON texts
    this.scroller = document.querySelector("#narration-panel .scroll");
    this.scrollPending = false;
  }

  // Rows are added as the instruction goes on; the list is redrawn only when another
  // instruction starts, a back undoes steps, or the language changes.
  show(state) {
    const log = state.view.narration;
    if (this.instruction.textContent !== log.instruction)
      this.instruction.textContent = log.instruction;
    const steps = log.steps.map((step) => JSON.stringify(step));
    const shown = this.shown ?? [];
    let same = 0;
    while (same < shown.length && same < steps.length && shown[same] === steps[same]) ++same;
    if (same === steps.length && same === shown.length) return;
    while (this.body.children.length > same) this.body.lastElementChild.remove();
    for (const step of log.steps.slice(same)) {
      const line = document.createElement("div");
      line.className = step.current ? "row current" : "row";
      for (const text of [step.step, step.phase, step.transfer, step.text]) {
        const cell = document.createElement("span");
        cell.textContent = text;
        line.appendChild(cell);
      }
      this.body.appendChild(line);
    }
    // A step that stopped being the last call's lost its mark: its JSON differs, so it
    // was drawn again above.
    this.shown = steps;
    this.follow();
  }

  // The newest step in sight, at the next frame, when the browser lays the page out anyway
  // (a pane out of sight scrolls when it comes into sight).
  follow() {
    if (this.scrollPending) return;
    this.scrollPending = true;
    requestAnimationFrame(() => {
      this.scrollPending = false;
      this.scroller.scrollTop = this.scroller.scrollHeight;
    });
  }
}
