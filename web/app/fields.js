// The register, flag and datapath fields: real inputs over the picture, each bound to
// its core field. An edit goes to the core at once (the flags' change handler refuses
// what is not 0 or 1); leaving a register field normalises or refuses its value.

export class Fields {
  constructor(parent, places, page) {
    this.inputs = new Map();
    // The register fields, as the core's scene marks them: leaving one enters its value.
    this.registers = new Set(places.filter((place) => place.register).map((place) => place.name));
    for (const { name, rect: [x, y, width, height], pixels, flag } of places) {
      const input = document.createElement("input");
      input.className = "field";
      if (flag) input.classList.add("flag");
      input.id = name;
      input.name = name;
      input.spellcheck = false;
      input.autocomplete = "off";
      Object.assign(input.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`,
        height: `${height}px`, fontSize: `${pixels}px` });
      input.addEventListener("input", () => page.act(() => page.core.field_edit(name,
        input.value)));
      input.addEventListener("change", () => this.leave(name, page));
      input.addEventListener("keydown", (event) => {
        if (event.key === "Enter") this.leave(name, page);
        // A locked field takes no text: the core says on the status line why.
        else if (input.readOnly && event.key.length === 1 && !event.ctrlKey && !event.altKey)
          page.act(() => page.core.field_edit(name, event.key));
      });
      parent.appendChild(input);
      this.inputs.set(name, input);
    }
  }

  // The names a screen reader reads, in the language shown.
  name(names) {
    for (const [name, input] of this.inputs) input.setAttribute("aria-label", names[name] ?? "");
  }

  leave(name, page) {
    if (this.registers.has(name)) page.act(() => page.core.field_leave(name));
  }

  // The field the user is typing in, if it is a register field.
  editing() {
    const name = document.activeElement?.name;
    return this.registers.has(name) ? name : null;
  }

  show(state) {
    const red = new Set(state.red);
    const redBackground = new Set(state.red_background);
    const readOnly = new Set(state.readonly);
    const bold = new Set(state.view.bold);
    const selected = new Set(state.view.selected);
    for (const [name, input] of this.inputs) {
      const text = state.fields[name];
      if (input.value !== text) input.value = text;
      input.readOnly = readOnly.has(name);
      input.classList.toggle("red-text", red.has(name));
      input.classList.toggle("red-background", redBackground.has(name));
      input.classList.toggle("bold", bold.has(name));
      if (selected.has(name) && document.activeElement === input) input.select();
    }
  }

  focus(name) {
    const input = this.inputs.get(name);
    if (!input) return;
    input.focus();
    input.select();
  }
}
