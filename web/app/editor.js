// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, as in the desktop program's editor.
function history_command(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  const key = event.key.toLowerCase();
  if (key === "z") return event.shiftKey ? "redo" : "undo";
  if (key === "y" && !event.shiftKey) return "redo";
  return null;
}

// The program editor: a real text area for Memo1 with the address column (Memo2) and the
// machine-code column beside it, their rows scrolled with its lines. The line assembler
// sees each key first; Enter belongs to the core; whatever the text area changed by
// itself (typing, Backspace, paste) is copied into the core.
export class Editor {
  constructor(page) {
    this.page = page;
    this.area = document.getElementById("memo1");
    this.gutter = document.getElementById("gutter");
    // The rows move with the editor's scrolling; the column itself stays put, so the
    // breakpoints' dots can stand left of it.
    this.rows = document.createElement("div");
    this.gutter.appendChild(this.rows);
    // Rows of other columns that scroll with the text (the machine code).
    this.scrolled = [this.rows];
    // The running line's band across the program's columns.
    this.band = document.createElement("div");
    this.band.id = "running-band";
    this.area.parentElement.prepend(this.band);
    this.breakpoints = new Set();
    this.area.addEventListener("keydown", (event) => {
      const history = history_command(event);
      if (history) {
        event.preventDefault();
        event.stopPropagation();
        page.act(() => [...this.mirror(), ...page.core.command(history)]);
        return;
      }
      if (event.key !== "Enter" || event.ctrlKey || event.altKey) return;
      event.preventDefault();
      page.act(() => [...this.mirror(), ...page.core.command("enter")]);
    });
    this.area.addEventListener("beforeinput", (event) => {
      // Undo belongs to the core, which knows what an Enter classified.
      if (event.inputType === "historyUndo" || event.inputType === "historyRedo") {
        event.preventDefault();
        const command = event.inputType === "historyUndo" ? "undo" : "redo";
        page.act(() => [...this.mirror(), ...page.core.command(command)]);
        return;
      }
      if (event.inputType !== "insertText" || !event.data) return;
      this.mirror();
      for (const character of event.data) {
        if (page.core.editor_key(character)) {
          event.preventDefault();
          page.act(() => []);
          return;
        }
      }
    });
    // A paste enters its lines as Enter does, in the core (the driver's `paste`).
    this.area.addEventListener("paste", (event) => {
      event.preventDefault();
      if (this.area.readOnly) return;
      const text = event.clipboardData?.getData("text/plain") ?? "";
      const escaped = text.replaceAll("\\", "\\\\").replace(/\r\n|\r|\n/g, "\\n");
      page.act(() => [...this.mirror(), ...page.core.command(`paste ${escaped}`)]);
    });
    this.area.addEventListener("input", () => page.act(() => this.mirror()));
    this.area.addEventListener("click", () => page.act(() => this.mirror()));
    this.area.addEventListener("keyup", (event) => {
      if (event.key.startsWith("Arrow") || event.key === "Home" || event.key === "End")
        page.act(() => this.mirror());
    });
    this.area.addEventListener("scroll", () => this.follow_scroll());
    this.gutter.addEventListener("click", (event) => {
      const row = event.target.closest("[data-line]");
      if (row) page.toggle_breakpoint(Number(row.dataset.line));
    });
  }

  focus() {
    this.area.focus();
  }

  lines() {
    return this.area.value === "" ? [] : this.area.value.split("\n");
  }

  caret_line() {
    return this.area.value.slice(0, this.area.selectionStart).split("\n").length - 1;
  }

  // Copies the text area's lines and caret line into the core.
  mirror() {
    const lines = this.lines();
    const caret = this.caret_line();
    return this.page.core.editor_lines(lines, caret);
  }

  show(state) {
    const text = state.memo1.join("\n");
    if (this.area.value !== text) {
      this.area.value = text;
      this.place_caret(state.caret);
    } else if (this.caret_line() !== state.caret && document.activeElement !== this.area) {
      this.place_caret(state.caret);
    } else if (this.caret_line() !== state.caret) {
      this.place_caret(state.caret);
    }
    this.area.readOnly = state.readonly.includes("Memo1");
    this.show_gutter(state);
  }

  place_caret(line) {
    const lines = this.lines();
    let offset = 0;
    for (let i = 0; i < Math.min(line, lines.length - 1); ++i) offset += lines[i].length + 1;
    if (lines.length) offset += lines[Math.min(line, lines.length - 1)].length;
    this.area.setSelectionRange(offset, offset);
  }

  show_gutter(state) {
    const breaks = new Set(state.breakpoints);
    const refused = new Set(state.refused_lines);
    const rows = Math.max(state.memo2.length, state.memo1.length);
    const running = state.view?.running_line ?? -1;
    this.running = running;
    this.place_band();
    const key = JSON.stringify([state.memo2, [...breaks], [...refused], rows, running]);
    if (key === this.shownGutter) return;
    this.shownGutter = key;
    this.rows.replaceChildren();
    for (let i = 0; i < rows; ++i) {
      const row = document.createElement("div");
      row.dataset.line = i;
      row.textContent = state.memo2[i] ?? "";
      if (breaks.has(i)) row.classList.add("break");
      if (refused.has(i)) row.classList.add("refused");
      if (i === running) row.classList.add("running");
      this.rows.appendChild(row);
    }
    this.follow_scroll();
  }

  // `rows` scroll with the program's lines from now on.
  scroll_with(rows) {
    this.scrolled.push(rows);
    this.follow_scroll();
  }

  follow_scroll() {
    for (const rows of this.scrolled)
      rows.style.transform = `translateY(${-this.area.scrollTop}px)`;
    this.place_band();
  }

  line_height() {
    return parseFloat(getComputedStyle(this.area).lineHeight) || 16;
  }

  // Scrolls the text so that `line` is in sight.
  show_line(line) {
    const height = this.line_height();
    const top = line * height;
    const room = this.area.clientHeight - 2 * parseFloat(getComputedStyle(this.area).paddingTop);
    if (top < this.area.scrollTop) this.area.scrollTop = top;
    else if (top + height > this.area.scrollTop + room) this.area.scrollTop = top + height - room;
    this.follow_scroll();
  }

  // The band over the running line's row across every column, scrolled with it.
  place_band() {
    if (this.running === undefined || this.running < 0) {
      this.band.hidden = true;
      return;
    }
    const line = this.line_height();
    this.band.hidden = false;
    this.band.style.top = `${this.area.offsetTop + parseFloat(getComputedStyle(this.area).paddingTop) +
      this.running * line - this.area.scrollTop}px`;
    this.band.style.height = `${line}px`;
  }
}
