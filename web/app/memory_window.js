// The memory window as a dialog: the start address, the grid of 15 rows of 16 bytes
// with their characters, Page Up and Page Down, and Enter to write the grid back.
export class MemoryWindow {
  constructor(page) {
    this.page = page;
    this.dialog = document.getElementById("memory-window");
    this.table = document.getElementById("StringGrid1");
    this.edit1 = document.getElementById("Edit1");
    const command = (line) => page.act(() => page.core.command(line));
    this.edit1.addEventListener("input", () => command(`memory edit ${this.edit1.value}`));
    this.edit1.addEventListener("keydown", (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      command(`memory start ${this.edit1.value}`);
    });
    document.getElementById("memory-go").addEventListener("click",
      () => command(`memory start ${this.edit1.value}`));
    document.getElementById("memory-up").addEventListener("click",
      () => command("memory pageup"));
    document.getElementById("memory-down").addEventListener("click",
      () => command("memory pagedown"));
    document.getElementById("memory-write").addEventListener("click",
      () => command("memory enter"));
    this.dialog.addEventListener("close", () => {
      if (page.state?.memory_window.open) command("memory close");
    });
    this.dialog.addEventListener("keydown", (event) => {
      if (event.key === "PageDown" || event.key === "PageUp") {
        event.preventDefault();
        command(event.key === "PageDown" ? "memory pagedown" : "memory pageup");
      } else if (event.key === "Enter" && event.target.closest("#StringGrid1")) {
        event.preventDefault();
        command("memory enter");
      } else if (event.key.startsWith("Arrow") && event.target.closest("td[contenteditable]")) {
        event.preventDefault();
        this.move(event.target.closest("td"), event.key);
      }
    });
    this.table.addEventListener("input", (event) => {
      const cell = event.target.closest("td");
      if (!cell) return;
      const text = cell.textContent.replace(/\s/g, "");
      page.core.command(`memory cell ${cell.dataset.row} ${cell.dataset.col} ${text}`);
    });
    // Typing into a cell replaces its byte, as in the desktop grid.
    this.table.addEventListener("focusin", (event) => {
      const cell = event.target.closest("td[contenteditable]");
      if (cell) getSelection().selectAllChildren(cell);
    });
    this.build();
  }

  // The arrow keys move from byte to byte, as in the desktop grid; they stop at its edges.
  move(cell, key) {
    const [dr, dc] = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1],
      ArrowRight: [0, 1] }[key] ?? [0, 0];
    const r = Math.min(15, Math.max(1, Number(cell.dataset.row) + dr));
    const c = Math.min(16, Math.max(1, Number(cell.dataset.col) + dc));
    this.table.rows[r].cells[c].focus();
  }

  // Each byte's cell named by its address, in the language shown ("Μνήμη 0010").
  name_cells(grid) {
    const first = parseInt(grid[1][0], 16);
    const key = `${first} ${document.documentElement.lang}`;
    if (Number.isNaN(first) || key === this.named) return;
    this.named = key;
    const names = this.page.core.accessible_names(first, 15 * 16).memory;
    for (let r = 1; r < 16; ++r)
      for (let c = 1; c < 17; ++c)
        this.table.rows[r].cells[c].setAttribute("aria-label", names[(r - 1) * 16 + c - 1]);
  }

  build() {
    for (let r = 0; r < 16; ++r) {
      const row = this.table.insertRow();
      for (let c = 0; c < 18; ++c) {
        const cell = row.insertCell();
        if (r > 0 && c > 0 && c < 17) {
          cell.contentEditable = "true";
          cell.spellcheck = false;
          cell.dataset.row = r;
          cell.dataset.col = c;
        }
      }
    }
  }

  show(state) {
    const window = state.memory_window;
    if (!window.open) {
      if (this.dialog.open) this.dialog.close();
      return;
    }
    const opening = !this.dialog.open;
    // Opening gives the address field the keyboard: its text is shown before that.
    if ((opening || document.activeElement !== this.edit1) && this.edit1.value !== window.Edit1)
      this.edit1.value = window.Edit1;
    if (opening) {
      this.dialog.showModal();
      this.edit1.select();
    }
    this.name_cells(window.grid);
    window.grid.forEach((cells, r) => cells.forEach((text, c) => {
      const cell = this.table.rows[r].cells[c];
      if (cell.textContent !== text && document.activeElement !== cell) cell.textContent = text;
    }));
  }
}
