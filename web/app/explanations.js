// The machine-code column and the narration panel: what each line's bytes are and what
// the last steps did, as the core reports them.
import { tr } from "./texts.js";

const bits = (value, width) => value.toString(2).padStart(width, "0");
const two_digits = (bus) => bus.padStart(2, "0");

function addressing_byte(bus) {
  const b = parseInt(bus, 16);
  const mod = b >> 6, reg = (b >> 3) & 7, rm = b & 7;
  const meaning = mod === 3 ? "r/m είναι καταχωρητής"
    : mod === 0 && rm === 6 ? "άμεση διεύθυνση 16 bit"
      : mod === 2 ? "βάση συν μετατόπιση 16 bit" : "βάση χωρίς μετατόπιση";
  return tr("Byte διευθυνσιοδότησης: %1 = mod %2, reg %3, r/m %4 (%5)", two_digits(bus),
    bits(mod, 2), bits(reg, 3), bits(rm, 3), tr(meaning));
}

// A line's bytes explained part by part: `bytes` is [[bus text, role], ...].
export function explain_code(bytes) {
  const lines = [];
  for (let i = 0; i < bytes.length;) {
    const role = bytes[i][1];
    let end = i;
    const group = [];  // the part's bytes, low byte first as in memory
    while (end < bytes.length && bytes[end][1] === role) group.push(two_digits(bytes[end++][0]));
    const both = group.length > 1 ? `${group.join(" ")} (${[...group].reverse().join("")})`
      : group[0];
    if (role === "opcode") lines.push(tr("Κωδικός λειτουργίας: %1", both));
    else if (role === "addressing") lines.push(addressing_byte(bytes[i][0]));
    else if (role === "displacement") lines.push(tr("Μετατόπιση: %1", both));
    else lines.push(tr("Άμεση τιμή: %1", both));
    i = end;
  }
  return lines.join("\n");
}

function row(body, cells) {
  const tr_ = body.insertRow();
  for (const text of cells) tr_.insertCell().textContent = text;
  return tr_;
}

export class CodePanel {
  constructor() {
    this.body = document.querySelector("#code tbody");
    this.shown = null;
  }

  show(state) {
    const key = JSON.stringify([state.memo2, state.memo1, state.code, state.current_line,
      state.view.code_bytes, document.documentElement.lang]);
    if (key === this.shown) return;
    this.shown = key;
    this.body.replaceChildren();
    state.memo1.forEach((text, line) => {
      const tr_ = row(this.body, [state.memo2[line] ?? "", state.code[line] ?? "", text]);
      tr_.dataset.line = line;
      const bytes = state.view.code_bytes[line] ?? [];
      if (bytes.length) tr_.title = explain_code(bytes);
      if (line === state.current_line && state.code[line]) tr_.classList.add("current");
    });
  }
}

export class NarrationPanel {
  constructor() {
    this.instruction = document.getElementById("narration-instruction");
    this.body = document.querySelector("#narration tbody");
    this.scroller = document.querySelector("#narration-panel .scroll");
    this.shown = null;
  }

  show(state) {
    const log = state.view.narration;
    const key = JSON.stringify(log);
    if (key === this.shown) return;
    this.shown = key;
    this.instruction.textContent = log.instruction;
    this.body.replaceChildren();
    for (const step of log.steps) {
      const tr_ = row(this.body, [step.step, step.phase, step.transfer, step.text]);
      if (step.current) tr_.classList.add("current");
    }
    this.scroller.scrollTop = this.scroller.scrollHeight;
  }
}
