// The core in WebAssembly, behind a few calls. Every action returns what the core showed
// (alert, error and message lines, as the headless driver prints them).
import createEmu8088 from "../emu8088-web.js";

export async function load_core() {
  const module = await createEmu8088();
  const call = (name, returns, args) => module.cwrap(name, returns, args);
  const api = {
    start: call("emu_start", null, []),
    command: call("emu_command", "string", ["string"]),
    take_output: call("emu_take_output", "string", []),
    dump: call("emu_dump", "string", []),
    view: call("emu_view", "string", []),
    editor_lines: call("emu_editor_lines", null, ["string", "number"]),
    editor_key: call("emu_editor_key", "number", ["number"]),
    field_edit: call("emu_field_edit", "number", ["string", "string"]),
    field_leave: call("emu_field_leave", null, ["string"]),
    scene: call("emu_scene", "string", []),
    commands: call("emu_commands", "string", []),
    code_explanations: call("emu_code_explanations", "string", []),
    accessible_names: call("emu_accessible_names", "string", ["number", "number"]),
    do_command: call("emu_do_command", null, ["string"]),
    answer_value: call("emu_answer_value", null, ["string"]),
    toggle_breakpoint: call("emu_toggle_breakpoint", null, ["number"]),
    fast_start: call("emu_fast_start", null, ["string"]),
    asks_before: call("emu_asks_before", "number", ["string"]),
    settle_unsaved: call("emu_settle_unsaved", "number", ["string", "string"]),
    fast_continue: call("emu_fast_continue", "number", []),
  };
  api.start();
  return new Core(module, api);
}

export class Core {
  constructor(module, api) {
    this.module = module;
    this.api = api;
    this.scene = JSON.parse(api.scene());
    this.commands = JSON.parse(api.commands());
  }

  // One line of the driver's language; throws on a line that is not a valid command.
  command(line) {
    const error = this.api.command(line);
    if (error) throw new Error(`${line}: ${error}`);
    return this.output();
  }

  output() {
    return this.api.take_output().split("\n").filter(Boolean);
  }

  state() {
    return { ...JSON.parse(this.api.dump()), view: JSON.parse(this.api.view()) };
  }

  // What each line's bytes are, one text a line, for the code column's tooltips.
  code_explanations() {
    return JSON.parse(this.api.code_explanations());
  }

  // The names a screen reader reads in the language shown: {fields: {name: text}, memory:
  // [the names of `count` cells from address `first`]}.
  accessible_names(first = 0, count = 0) {
    return JSON.parse(this.api.accessible_names(first, count));
  }

  editor_lines(lines, caret) {
    this.api.editor_lines(lines.join("\n"), caret);
    return this.output();
  }

  // Returns whether the core swallowed the key.
  editor_key(character) {
    return this.api.editor_key(character.codePointAt(0)) === 1;
  }

  field_edit(name, value) {
    this.api.field_edit(name, value);
    return this.output();
  }

  // A command of the core's table that needs nothing more ("predict", "answer-1", ...),
  // given only while the core has it enabled.
  do_command(name) {
    this.api.do_command(name);
    return this.output();
  }

  // The line's breakpoint set or taken away.
  toggle_breakpoint(line) {
    this.api.toggle_breakpoint(line);
    return this.output();
  }

  // Predict's value question answered with the typed text; the core checks it.
  answer_value(text) {
    this.api.answer_value(text);
    return this.output();
  }

  // The command table's "run-fast" or "run-to" (to the caret's line): a fast run whose calls
  // the page makes in slices.
  fast_start(command) {
    this.api.fast_start(command);
    return this.output();
  }

  // Whether `command` must first ask about unsaved edits, as the core says.
  asks_before(command) {
    return this.api.asks_before(command) === 1;
  }

  // The answer to that question, settled by the core (Save writes the program's file, or
  // `save_path` when it has none); returns whether the command may go on, and what the
  // core showed.
  settle_unsaved(answer, save_path) {
    const going = this.api.settle_unsaved(answer, save_path) === 1;
    return [going, this.output()];
  }

  // One slice of calls; returns whether the fast run goes on, and what the core showed.
  fast_continue() {
    const on = this.api.fast_continue() === 1;
    return [on, this.output()];
  }

  field_leave(name) {
    this.api.field_leave(name);
    return this.output();
  }

  // A file in the module's memory file system, for Open and Save.
  write_file(path, bytes) {
    const folder = path.slice(0, path.lastIndexOf("/"));
    if (folder) this.module.FS.mkdirTree(folder);
    this.module.FS.writeFile(path, bytes);
  }

  read_file(path) {
    try {
      return this.module.FS.readFile(path);
    } catch {
      return null;
    }
  }

  remove_file(path) {
    try {
      this.module.FS.unlink(path);
    } catch {
      // Nothing to remove.
    }
  }
}
