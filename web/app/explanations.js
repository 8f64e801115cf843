// The machine-code column and the narration panel: what each line's bytes are and what
// the last steps did, as the core reports them.

export class CodePanel {
  // `core` explains the bytes when the program changed.
  constructor(core) {
    this.core = core;
    this.body = document.querySelector("#code tbody");
    this.shown = null;
    this.current = null;
  }

  show(state) {
    const key = JSON.stringify([state.memo2, state.memo1, state.code,
      document.documentElement.lang]);
    if (key !== this.shown) {
      this.shown = key;
      this.current = null;
      this.body.replaceChildren();
      const explanations = this.core.code_explanations();
      state.memo1.forEach((text, line) => {
        const tr_ = this.body.insertRow();
        for (const cell of [state.memo2[line] ?? "", state.code[line] ?? "", text])
          tr_.insertCell().textContent = cell;
        // A finger opens the explanation by a tap, the keyboard by Enter.
        if (explanations[line]) {
          tr_.title = explanations[line];
          tr_.dataset.tip = explanations[line];
          tr_.tabIndex = 0;
        }
      });
    }
    // The running line, marked as the desktop program marks it.
    const current = state.code[state.current_line] ? state.current_line : null;
    if (current === this.current) return;
    this.body.rows[this.current]?.classList.remove("current");
    this.body.rows[current]?.classList.add("current");
    this.current = current;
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
    // The newest step in sight, at the next frame, when the browser lays the page out anyway.
    if (this.scrollPending) return;
    this.scrollPending = true;
    requestAnimationFrame(() => {
      this.scrollPending = false;
      this.scroller.scrollTop = this.scroller.scrollHeight;
    });
  }
}
