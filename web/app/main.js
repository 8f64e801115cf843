// The page: loads the core, draws the datapath and its fields from the core's scene, and
// turns clicks, keys and the page's timers into the core's actions. It holds no behaviour
// of its own.
import { load_core } from "./core.js";
import { Editor } from "./editor.js";
import { ExercisePanel, PredictPanel } from "./exercise.js";
import { CodeColumn, NarrationPanel } from "./explanations.js";
import { Fields } from "./fields.js";
import { Announcer, bind_menu_keys } from "./access.js";
import { Layout } from "./layout.js";
import { action_of, kKeyHelp } from "./keys.js";
import { MemoryWindow } from "./memory_window.js";
import { Painter } from "./painter.js";
import { Storage } from "./storage.js";
import { current_language, set_language, tr, translate_page } from "./texts.js";
import { apply_theme } from "./themes.js";
import { bind_tips } from "./tips.js";


// A name the page's files may take in the core's file system: letters, digits, dot, dash
// and space, at most 100 of them; `fallback` when nothing is left.
function file_name(name, fallback) {
  return name.replace(/[^\w.\- ]/g, "_").slice(0, 100) || fallback;
}

// The scene without the editor's card and frames: the page shows the program beside the
// figure, never in its corner.
function scene_without_editor(scene) {
  return { ...scene, panels: scene.panels.filter((panel) => !panel.editor) };
}

class Page {
  constructor(core) {
    this.core = core;
    this.scene = scene_without_editor(core.scene);
    // Every command with its page keys, as the core defines them.
    this.commands = core.commands;
    this.state = null;
    this.storage = new Storage();
    // Read before the first refresh keeps the start-up's empty editor.
    this.keptProgram = this.storage.program();
    set_language(this.storage.get("language", "el"));
    this.painter = new Painter(document.getElementById("datapath"), this.scene, tr);
    this.fields = new Fields(document.getElementById("fields"), this.scene.fields, this);
    this.place_controls();
    this.editor = new Editor(this);
    this.memory = new MemoryWindow(this);
    this.code = new CodeColumn(core, this.editor);
    this.narration = new NarrationPanel();
    this.exercise = new ExercisePanel();
    this.predict = new PredictPanel((k) => this.do(`answer-${k}`),
      (text) => {
        this.act(() => [...this.leave_field(), ...this.core.answer_value(text)]);
        return this.state;
      });
    this.pendingFocus = null;
    this.queue = [];
    this.clock = null;
    this.fastTimer = null;
    this.zoom = this.storage.get("zoom", 1);
    this.set_theme(this.storage.get("theme", "light"));
    this.panels = { code: this.storage.get("code", true),
      narration: this.storage.get("narration", true) };
    this.announcer = new Announcer();
    this.layout = new Layout(this);
    this.show_panels();
    this.bind_controls();
    if (current_language() === "en") this.core.command("language en");
    const speed = this.storage.get("speed", null);
    if (Number.isInteger(speed)) this.core.command(`speed ${speed}`);
    this.retranslate();
    window.addEventListener("resize", () => this.layout.arrange());
    this.layout.arrange();
  }

  // The controls lie over the figure where the scene puts them (the run controls move to
  // the strip when the figure does not show whole).
  place_controls() {
    const fonts = this.scene.fonts;
    for (const node of document.querySelectorAll("[data-control]")) {
      const [x, y, width, height] = this.scene.controls[node.dataset.control];
      Object.assign(node.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`,
        height: `${height}px` });
    }
    const style = document.documentElement.style;
    style.setProperty("--label1-pixels", `${fonts.label1}px`);
    style.setProperty("--button-pixels", `${fonts.button}px`);
    const [width, height] = this.scene.size;
    style.setProperty("--scene-width", `${width}px`);
    style.setProperty("--scene-height", `${height}px`);
  }

  // Runs an action on the core, then shows the new state and what the core showed.
  act(action) {
    const printed = action() ?? [];
    const shown = this.exercise.take_checks(printed);
    this.refresh();
    for (const line of shown) this.queue.push(line);
    this.show_next_box();
  }

  refresh() {
    const state = this.core.state();
    this.state = state;
    if (state.predict !== this.shownPredict) {
      this.shownPredict = state.predict;
      this.show_checks();
    }
    this.painter.paint(state.highlighted);
    this.fields.show(state);
    this.editor.show(state);
    this.memory.show(state);
    if (this.panels.code) this.code.show(state);
    if (this.panels.narration) this.narration.show(state);
    this.predict.show(state);
    this.exercise.show(state);
    const exercising = !document.getElementById("exercise-panel").hidden;
    if (exercising !== this.exercising) {
      this.exercising = exercising;
      this.layout.show_tabs();
    }
    this.announcer.show(state);
    document.getElementById("Label1").textContent = state.fields.Label1;
    const track = document.getElementById("TrackBar1");
    if (Number(track.value) !== state.speed) track.value = state.speed;
    this.show_run_state(state);
    document.getElementById("status-text").textContent = state.status;
    // The program's name and its unsaved mark, as the core titles every window.
    if (document.title !== state.view.title) document.title = state.view.title;
    if (state.view.focus) this.pendingFocus = state.view.focus;
    this.storage.keep_program(state.memo1);
    this.run_clock();
  }

  // Which commands can be given now, as the core says.
  enabled(action) {
    return !this.state || this.state.view.enabled.includes(action);
  }

  show_run_state(state) {
    const fast = state.view.fast;
    const running = state.view.run_on;
    document.body.classList.toggle("fast-run", fast);
    document.getElementById("im_run").classList.toggle("running", running);
    for (const button of document.querySelectorAll("[data-do]"))
      button.disabled = !this.enabled(button.dataset.do);
    const pictures = { im_single_step: "step", im_run: "run", Image4: "memory" };
    for (const [id, action] of Object.entries(pictures))
      document.getElementById(id).disabled = !this.enabled(action);
    document.getElementById("TrackBar1").disabled = !this.enabled("speed");
  }

  // Alerts, error and message boxes, one at a time, in the order the core showed them.
  show_next_box() {
    if (document.querySelector("dialog.box[open]")) return;
    const line = this.queue.shift();
    if (line === undefined) {
      const target = this.pendingFocus === "Memo1" ? this.editor.area
        : this.fields.inputs.get(this.pendingFocus);
      // The start-up's request leaves a small screen on the figure.
      if (target && this.started) this.layout.reveal(target);
      if (this.pendingFocus === "Memo1") this.editor.focus();
      else if (this.pendingFocus) this.fields.focus(this.pendingFocus);
      this.pendingFocus = null;
      return;
    }
    const [kind, ...rest] = line.split(" ");
    const dialog = document.getElementById(kind === "alert" ? "alert" : "message");
    const text = kind === "alert" ? rest.slice(1).join(" ") : rest.join(" ");
    document.getElementById(kind === "alert" ? "alert-text" : "message-text").textContent = text;
    // A syntax alert says why the line was refused.
    if (kind === "alert")
      document.getElementById("alert-reason").textContent =
        rest[0] === "TForm2" ? this.core.state().refusal ?? "" : "";
    dialog.classList.add("box");
    dialog.dataset.kind = kind;
    // The keyboard goes back where it was (the editor, a field) when the box closes.
    const before = document.activeElement;
    dialog.showModal();
    dialog.addEventListener("close", () => {
      // Chromium may mark the element focused again without giving it the keys, so it is
      // focused afresh.
      if (before?.isConnected) {
        before.blur();
        before.focus();
      }
      this.show_next_box();
    }, { once: true });
  }

  // The page's timers drive the core's: each frame lets the real time that passed go by.
  run_clock() {
    const ticking = this.state.timer1.enabled || this.state.timer2.enabled;
    if (!ticking) {
      this.clock = null;
      return;
    }
    if (this.clock) return;
    this.clock = { last: performance.now(), spare: 0 };
    const frame = (now) => {
      if (!this.clock) return;
      // A hidden tab gets no frames: do not catch up more than a second at once.
      this.clock.spare += Math.min(now - this.clock.last, 1000);
      this.clock.last = now;
      const ms = Math.floor(this.clock.spare);
      this.clock.spare -= ms;
      const clock = this.clock;
      if (ms > 0) this.act(() => this.core.command(`wait ${ms}`));
      if (this.clock === clock) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }

  // The command table's "run-fast" or "run-to": slices of calls, each followed by a
  // repaint, so the page shows the state as it goes and Stop works at once.
  fast_run(command) {
    // Run to the caret: the caret's line as the editor has it.
    const caret = command === "run-to" ? this.editor.mirror() : [];
    this.act(() => [...this.leave_field(), ...caret, ...this.core.fast_start(command)]);
    const slice = () => {
      this.fastTimer = null;
      if (!this.state.view.fast) return;
      let on = false;
      this.act(() => {
        const [going, shown] = this.core.fast_continue();
        on = going;
        return shown;
      });
      if (on) this.fastTimer = setTimeout(slice, 0);
    };
    this.fastTimer = setTimeout(slice, 0);
  }

  // A register value being typed is entered before the machine moves.
  leave_field() {
    const name = this.fields.editing();
    return name ? this.core.field_leave(name) : [];
  }

  do(action) {
    for (const menu of document.querySelectorAll("details.menu[open]"))
      menu.removeAttribute("open");
    if (!this.enabled(action)) return;
    const core = this.core;
    const command = (line) => () => core.command(line);
    const machine = (line) => () => [...this.leave_field(), ...core.command(line)];
    const table = {
      step: machine("step"),
      "step-instruction": machine("step-instruction"),
      run: machine("run"),
      stop: command("stop"),
      back: machine("back"),
      "back-instruction": machine("back-instruction"),
      break: () => core.toggle_breakpoint(this.editor.caret_line()),
      reload: command("reload"),
      "edit-program": command("edit-program"),
      memory: command("memory"),
      "clear-memory": command("clear-memory"),
      "clear-registers": command("clear-registers"),
      "unlock-registers": command("unlock-registers"),
      check: machine("check"),
    };
    // The core's own actions: predict on and off, the answers 1 to 4.
    const core_action = () => [...this.leave_field(), ...core.do_command(action)];
    for (const name of ["predict", "answer-1", "answer-2", "answer-3", "answer-4"])
      table[name] = core_action;
    if (table[action]) {
      this.act(table[action]);
      return;
    }
    const local = {
      "run-fast": () => this.fast_run("run-fast"),
      "run-to": () => this.fast_run("run-to"),
      new: () => this.after_asking("new", () => this.act(command("new"))),
      open: () => this.after_asking("open", () => this.open_file()),
      "open-exercise": () => this.pick("exercise-picker"),
      "save-current": () => this.save_file(),
      save: () => this.save_file_as(),
      undo: () => this.act(() => [...this.editor.mirror(), ...core.command("undo")]),
      redo: () => this.act(() => [...this.editor.mirror(), ...core.command("redo")]),
      "export-trace": () => this.export_trace(),
      "zoom-in": () => this.set_zoom(this.zoom * 1.15),
      "zoom-out": () => this.set_zoom(this.zoom / 1.15),
      "zoom-fit": () => this.set_zoom(1),
      "full-screen": () => document.fullscreenElement ? document.exitFullscreen()
        : document.documentElement.requestFullscreen(),
      "theme-light": () => this.set_theme("light"),
      "theme-dark": () => this.set_theme("dark"),
      "theme-contrast": () => this.set_theme("contrast"),
      "language-el": () => this.set_language("el"),
      "language-en": () => this.set_language("en"),
      "toggle-code": () => this.toggle_panel("code"),
      "toggle-narration": () => this.toggle_panel("narration"),
      help: () => document.getElementById("help").showModal(),
      "reset-data": () => this.act(() => this.core.command("reset-data")),
    };
    local[action]?.();
  }

  // A command that throws the program away asks first when the core says so; the core
  // settles the answer (Save saves, as a download, and the command goes on only when it
  // did; Cancel keeps the program). Save for a program without a file asks for the name
  // first, as Save does.
  after_asking(name, then) {
    if (!this.core.asks_before(name)) {
      then();
      return;
    }
    const dialog = document.getElementById("save-changes");
    dialog.returnValue = "";
    dialog.addEventListener("close", () => {
      const answer = dialog.returnValue || "cancel";
      if (answer === "save" && this.state.view.save_asks)
        this.ask_file_name((chosen) => this.settle_unsaved(answer, chosen, then));
      else
        this.settle_unsaved(answer, null, then);
    }, { once: true });
    dialog.showModal();
  }

  // The answer handed to the core; `chosen` names the download of a program without a
  // file. `then` gives the command when the core lets it go on.
  settle_unsaved(answer, chosen, then) {
    const name = this.state.view.file ?? chosen ?? "program.txt";
    let going = false;
    this.act(() => {
      const [go, shown] = this.prepare_files(() =>
        this.core.settle_unsaved(answer, `/files/${name}`));
      going = go;
      this.hand_over(name);
      return shown;
    });
    if (going) then();
  }

  toggle_breakpoint(line) {
    if (!this.enabled("break")) return;
    this.act(() => this.core.toggle_breakpoint(line));
  }

  bind_controls() {
    for (const button of document.querySelectorAll("[data-do]")) {
      button.addEventListener("click", () => {
        button.closest("details")?.removeAttribute("open");
        this.do(button.dataset.do);
      });
    }
    // Buttons over the figure and in the strip leave the keyboard where it was (an edit in
    // progress).
    for (const button of document.querySelectorAll("#stage button, #run-bar button"))
      button.addEventListener("mousedown", (event) => event.preventDefault());
    document.getElementById("im_single_step").addEventListener("click", () => this.do("step"));
    document.getElementById("im_run").addEventListener("click", () => this.do("run"));
    document.getElementById("Image4").addEventListener("click", () => this.do("memory"));
    document.getElementById("TrackBar1").addEventListener("input", (event) => {
      this.storage.set("speed", Number(event.target.value));
      this.act(() => this.core.command(`speed ${event.target.value}`));
    });
    document.getElementById("file-picker").addEventListener("change", (event) =>
      this.opened(event.target));
    document.getElementById("exercise-picker").addEventListener("change", (event) =>
      this.exercise_opened(event.target));
    document.addEventListener("keydown", (event) => {
      const action = action_of(this.commands, event);
      if (!action) return;
      // A character (predict's answer keys) is the command's only while the core has it
      // enabled and nothing that takes typing has the keyboard: a field, the editor, the
      // memory window's grid.
      const plain = !event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1;
      if (plain && (!this.enabled(action) || event.target.closest?.("input, textarea, dialog")))
        return;
      // Undo and redo are the program editor's keys; elsewhere the browser's.
      if ((action === "undo" || action === "redo") && event.target !== this.editor.area) return;
      // Esc closes an open dialog first, as the browser does.
      if (event.key === "Escape" && document.querySelector("dialog[open]")) return;
      event.preventDefault();
      this.do(action);
    });
    bind_menu_keys(document.getElementById("menus"));
    bind_tips();
    // A menu closes when the user clicks elsewhere.
    document.addEventListener("click", (event) => {
      for (const menu of document.querySelectorAll("details.menu[open]"))
        if (!menu.contains(event.target)) menu.removeAttribute("open");
    });
  }

  // The help's key map and the menus' keys, from the command table.
  build_help() {
    const table = document.getElementById("key-map");
    table.replaceChildren();
    for (const command of this.commands) {
      const help = kKeyHelp[command.name];
      if (!help || command.keys.length === 0) continue;
      const row = table.insertRow();
      row.insertCell().textContent = command.keys.join(" / ");
      row.insertCell().textContent = help[current_language()];
    }
    for (const kbd of document.querySelectorAll("[data-do] kbd")) {
      const command = this.commands.find((c) => c.name === kbd.parentElement.dataset.do);
      kbd.textContent = command ? command.keys.join(" / ") : "";
    }
  }

  // The page's texts, the figure's captions and the help in the chosen language.
  retranslate() {
    translate_page();
    this.fields.name(this.core.accessible_names().fields);
    this.memory.named = null;
    this.painter.retranslate(tr);
    this.build_help();
    this.show_checks();
  }

  set_language(code) {
    set_language(code);
    this.storage.set("language", code);
    this.act(() => this.core.command(`language ${code}`));
    this.retranslate();
    this.code.shown = null;
    this.refresh();
  }

  // The menus' check marks: theme, language, panels, predict mode.
  show_checks() {
    const on = new Set([`theme-${document.body.dataset.theme}`, `language-${current_language()}`,
      ...(this.state?.view.checked ?? []),
      ...Object.entries(this.panels ?? {}).filter(([, shown]) => shown).map(([name]) => name)]);
    for (const node of document.querySelectorAll("[data-check]"))
      node.classList.toggle("checked", on.has(node.dataset.check));
  }

  toggle_panel(name) {
    this.panels[name] = !this.panels[name];
    this.storage.set(name, this.panels[name]);
    this.show_panels();
    if (this.state) this.refresh();
    this.fit();
  }

  show_panels() {
    document.getElementById("code-column").hidden = !this.panels.code;
    document.getElementById("narration-panel").hidden = !this.panels.narration;
    this.code.shown = null;
    this.narration.shown = null;
    this.show_checks();
    this.layout?.show_tabs();
  }

  open_file() {
    const picker = document.getElementById("file-picker");
    picker.value = "";
    picker.click();
  }

  pick(id) {
    const picker = document.getElementById(id);
    picker.value = "";
    picker.click();
  }

  // File > "Άνοιγμα άσκησης": the exercise beside the program, as the core opens it.
  async exercise_opened(picker) {
    const file = picker.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    this.act(() => this.open_exercise(file.name, bytes));
  }

  open_exercise(name, bytes) {
    const safe = file_name(name, "exercise.emx");
    const path = `/files/${safe}`;
    this.core.write_file(path, bytes);
    this.exercise.forget_results();
    const shown = this.core.command(`exercise ${path}`);
    this.core.remove_file(path);
    return shown;
  }

  async opened(picker) {
    const file = picker.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    this.act(() => this.open_bytes(file.name, bytes));
  }

  // Opens a program from its bytes, as the core opens a file.
  open_bytes(name, bytes) {
    const safe = file_name(name, "program.txt");
    const path = `/files/${safe}`;
    this.core.write_file(path, bytes);
    const shown = this.core.command(`open ${path}`);
    this.core.remove_file(path);
    return shown;
  }

  // "Αποθήκευση" (Ctrl+S), as the core's "save-current": the program's file (the name it
  // was opened or last saved as) downloads again without a question; a program without
  // one asks for the name, as "Αποθήκευση ως".
  save_file() {
    if (this.state.view.save_asks) {
      this.save_file_as();
      return;
    }
    const name = this.state.view.file;
    this.act(() => {
      const shown = this.prepare_files(() => this.core.do_command("save-current"));
      this.hand_over(name);
      return shown;
    });
  }

  // "Αποθήκευση ως": the download under a name the user gives.
  save_file_as() {
    this.ask_file_name((name) => this.act(() => this.download(name, "save")));
  }

  // Asks for the program's file name in a dialog of the page's own, offering the one it
  // has; `then(name)` after Enter, nothing after Esc or Άκυρο.
  ask_file_name(then) {
    const dialog = document.getElementById("save-as");
    const input = document.getElementById("save-as-name");
    input.value = this.state.view.file ?? "program.txt";
    dialog.returnValue = "";
    dialog.addEventListener("close", () => {
      const name = input.value.trim();
      if (dialog.returnValue !== "save" || !name) return;
      then(file_name(name, "program.txt"));
    }, { once: true });
    dialog.showModal();
    input.focus();
    input.select();
  }

  // The recorded steps as CSV, as File > "Εξαγωγή ίχνους" writes them.
  export_trace() {
    this.act(() => this.download("trace.csv", "export-trace"));
  }

  // Has the core write a file the way its command does, then hands it to the browser as a
  // download.
  download(name, command) {
    const shown = this.prepare_files(() => this.core.command(`${command} /files/${name}`));
    this.hand_over(name);
    return shown;
  }

  // Runs `write` with the folder the core writes the page's files in made.
  prepare_files(write) {
    this.core.write_file("/files/.keep", new Uint8Array());
    return write();
  }

  // The file the core wrote under `name` (Save may add ".TXT" to a name without it), handed
  // to the browser as a download and removed; nothing when none was written.
  hand_over(name) {
    const path = `/files/${name}`;
    for (const written of [path, `${path}.TXT`]) {
      const bytes = this.core.read_file(written);
      if (!bytes) continue;
      this.core.remove_file(written);
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
      link.download = written.slice("/files/".length);
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10_000);
      break;
    }
  }

  set_theme(name) {
    this.storage.set("theme", apply_theme(this.scene, name));
    this.show_checks();
  }

  set_zoom(zoom) {
    this.zoom = Math.min(4, Math.max(0.25, zoom));
    this.storage.set("zoom", this.zoom);
    this.fit();
  }

  // The whole datapath fits its pane, as far as its smallest text allows; zoom scales it
  // further. The run controls and the program's letters follow.
  fit() {
    document.documentElement.style.setProperty("--ui-zoom", this.zoom);
    if (!this.layout) return;
    const viewport = document.getElementById("viewport");
    this.layout.place_run_controls(this.zoom);
    if (viewport.clientWidth > 0) {
      const [width] = this.scene.size;
      const scale = this.layout.figure_scale(this.zoom);
      const stage = document.getElementById("stage");
      stage.style.transform = `scale(${scale})`;
      stage.style.left = `${Math.max(0, (viewport.clientWidth - width * scale) / 2)}px`;
    }
    this.layout.size_program(this.zoom);
    this.editor?.follow_scroll();
  }

  restore_program() {
    const lines = this.keptProgram;
    if (!lines || lines.length === 0) return;
    const bytes = new TextEncoder().encode(lines.join("\r\n") + "\r\n");
    this.act(() => this.open_bytes("program.txt", bytes));
  }
}

let core;
try {
  core = await load_core();
} catch (error) {
  // The loading state says so: the half-built page stays out of sight.
  const message = document.createElement("p");
  message.textContent = tr("Το emu8088 δεν φόρτωσε (%1). Η σελίδα χρειάζεται WebAssembly.",
    error.message ?? error);
  document.getElementById("loading").replaceChildren(message);
  throw error;
}
const page = new Page(core);
page.refresh();
page.restore_program();
page.started = true;
window.emu8088 = page;
document.body.dataset.ready = "true";
// Kept for a class without a network, where the browser allows it (https or localhost);
// elsewhere the page works online as it is.
if ("serviceWorker" in navigator && window.isSecureContext)
  navigator.serviceWorker.register("sw.js").catch(() => {});
// When the first frame with the datapath was drawn, for the load-time measurement.
requestAnimationFrame(() => { page.firstFrameAt = performance.now(); });
