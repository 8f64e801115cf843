// The page: loads the core, draws the datapath and its fields, and turns clicks, keys
// and the page's timers into the core's actions. It holds no behaviour of its own.
import { load_core } from "./core.js";
import { Editor } from "./editor.js";
import { Fields } from "./fields.js";
import { action_of, kKeys } from "./keys.js";
import { MemoryWindow } from "./memory_window.js";
import { Painter } from "./painter.js";
import { kScene } from "./scene_data.js";
import { Storage } from "./storage.js";

class Page {
  constructor(core) {
    this.core = core;
    this.state = null;
    this.storage = new Storage();
    // Read before the first refresh keeps the start-up's empty editor.
    this.keptProgram = this.storage.program();
    this.painter = new Painter(document.getElementById("datapath"), kScene);
    this.fields = new Fields(document.getElementById("fields"), kScene.fields, this);
    this.editor = new Editor(this);
    this.memory = new MemoryWindow(this);
    this.pendingFocus = null;
    this.queue = [];
    this.clock = null;
    this.zoom = this.storage.get("zoom", 1);
    this.set_theme(this.storage.get("theme", "light"));
    this.bind_controls();
    this.build_help();
    window.addEventListener("resize", () => this.fit());
    this.fit();
  }

  // Runs an action on the core, then shows the new state and what the core showed.
  act(action) {
    const shown = action() ?? [];
    this.refresh();
    for (const line of shown) this.queue.push(line);
    this.show_next_box();
  }

  refresh() {
    const state = this.core.state();
    this.state = state;
    this.painter.paint(state.highlighted);
    this.fields.show(state);
    this.editor.show(state);
    this.memory.show(state);
    document.getElementById("Label1").textContent = state.fields.Label1;
    const track = document.getElementById("TrackBar1");
    if (Number(track.value) !== state.speed) track.value = state.speed;
    const running = state.running ?? state.timer2.enabled;
    document.getElementById("im_run").classList.toggle("running", running);
    for (const button of document.querySelectorAll('[data-do="stop"]'))
      button.disabled = !running;
    document.getElementById("status-text").textContent = state.status ?? "";
    document.getElementById("narration").textContent =
      (state.narration ?? []).map((step) => `${step.phase}: ${step.transfer} — ${step.text}`)
        .join("   ");
    if (state.view.focus) this.pendingFocus = state.view.focus;
    this.storage.keep_program(state.memo1);
    this.run_clock();
  }

  // Alerts, error and message boxes, one at a time, in the order the core showed them.
  show_next_box() {
    if (document.querySelector("dialog.box[open]")) return;
    const line = this.queue.shift();
    if (line === undefined) {
      if (this.pendingFocus) this.fields.focus(this.pendingFocus);
      this.pendingFocus = null;
      return;
    }
    const [kind, ...rest] = line.split(" ");
    const dialog = document.getElementById(kind === "alert" ? "alert" : "message");
    const text = kind === "alert" ? rest.slice(1).join(" ") : rest.join(" ");
    document.getElementById(kind === "alert" ? "alert-text" : "message-text").textContent = text;
    dialog.classList.add("box");
    dialog.dataset.kind = kind;
    dialog.showModal();
    dialog.addEventListener("close", () => this.show_next_box(), { once: true });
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

  do(action) {
    for (const menu of document.querySelectorAll("details.menu[open]"))
      menu.removeAttribute("open");
    const core = this.core;
    const command = (line) => () => core.command(line);
    // A register value being typed is entered before the machine moves.
    const leave = () => {
      const name = this.fields.editing();
      return name ? core.field_leave(name) : [];
    };
    const machine = (line) => () => [...leave(), ...core.command(line)];
    const table = {
      step: machine("step"),
      "step-instruction": machine("step-instruction"),
      run: machine("run"),
      "run-fast": machine("run-fast"),
      "run-to": machine(`run-to ${this.editor.caret_line()}`),
      stop: command("stop"),
      back: machine("back"),
      "back-instruction": machine("back-instruction"),
      break: () => this.toggle_breakpoint(this.editor.caret_line(), true),
      new: command("new"),
      reload: command("reload"),
      "edit-program": command("edit-program"),
      memory: command("memory"),
      "clear-memory": command("clear-memory"),
      "clear-registers": command("clear-registers"),
      "unlock-registers": command("unlock-registers"),
      "language-el": command("language el"),
      "language-en": command("language en"),
    };
    const words = action === "run-to" ? "run-to" : action.replace(/^language-.*/, "language");
    if (table[action]) {
      if (words in table && !core.has(words) && !action.startsWith("language")) return;
      if (action.startsWith("language") && !core.has("language")) return;
      this.act(table[action]);
      return;
    }
    const local = {
      open: () => this.open_file(),
      save: () => this.save_file(),
      "zoom-in": () => this.set_zoom(this.zoom * 1.15),
      "zoom-out": () => this.set_zoom(this.zoom / 1.15),
      "zoom-fit": () => this.set_zoom(1),
      "full-screen": () => document.fullscreenElement ? document.exitFullscreen()
        : document.documentElement.requestFullscreen(),
      "theme-light": () => this.set_theme("light"),
      "theme-dark": () => this.set_theme("dark"),
      "theme-contrast": () => this.set_theme("contrast"),
      help: () => document.getElementById("help").showModal(),
    };
    local[action]?.();
  }

  toggle_breakpoint(line, fromKey = false) {
    if (!this.core.has("break")) return fromKey ? [] : undefined;
    const on = (this.state.breakpoints ?? []).includes(line);
    const result = this.core.command(`${on ? "unbreak" : "break"} ${line}`);
    if (fromKey) return result;
    this.act(() => result);
  }

  bind_controls() {
    for (const node of document.querySelectorAll("[data-needs]"))
      node.hidden = !this.core.has(node.dataset.needs);
    for (const button of document.querySelectorAll("[data-do]")) {
      button.addEventListener("click", () => {
        button.closest("details")?.removeAttribute("open");
        this.do(button.dataset.do);
      });
    }
    document.getElementById("im_single_step").addEventListener("click", () => this.do("step"));
    document.getElementById("im_run").addEventListener("click", () => this.do("run"));
    document.getElementById("Image4").addEventListener("click", () => this.do("memory"));
    document.getElementById("TrackBar1").addEventListener("input", (event) =>
      this.act(() => this.core.command(`speed ${event.target.value}`)));
    document.getElementById("file-picker").addEventListener("change", (event) =>
      this.opened(event.target));
    document.addEventListener("keydown", (event) => {
      const action = action_of(event);
      if (!action) return;
      // Esc closes an open dialog first, as the browser does.
      if (event.key === "Escape" && document.querySelector("dialog[open]")) return;
      event.preventDefault();
      this.do(action);
    });
    // A menu closes when the user clicks elsewhere.
    document.addEventListener("click", (event) => {
      for (const menu of document.querySelectorAll("details.menu[open]"))
        if (!menu.contains(event.target)) menu.removeAttribute("open");
    });
  }

  build_help() {
    const table = document.getElementById("key-map");
    for (const { keys, action, text } of kKeys) {
      if (["step-instruction", "run-fast", "run-to", "stop", "break", "back",
        "back-instruction", "edit-program"].includes(action) && !this.core.has(action)) continue;
      const row = table.insertRow();
      row.insertCell().textContent = keys.join(" / ").replace("Escape", "Esc");
      row.insertCell().textContent = text;
    }
  }

  open_file() {
    const picker = document.getElementById("file-picker");
    picker.value = "";
    picker.click();
  }

  async opened(picker) {
    const file = picker.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    this.act(() => this.open_bytes(file.name, bytes));
  }

  // Opens a program from its bytes, as the core opens a file.
  open_bytes(name, bytes) {
    const safe = name.replace(/[^\w.\- ]/g, "_").slice(0, 100) || "program.txt";
    const path = `/files/${safe}`;
    this.core.write_file(path, bytes);
    const shown = this.core.command(`open ${path}`);
    this.core.remove_file(path);
    this.fileName = safe;
    return shown;
  }

  save_file() {
    const name = this.fileName ?? "program.txt";
    const path = `/files/${name}`;
    this.act(() => {
      this.core.write_file("/files/.keep", new Uint8Array());
      const shown = this.core.command(`save ${path}`);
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
      return shown;
    });
  }

  set_theme(name) {
    document.body.className = `theme-${name}`;
    this.storage.set("theme", name);
  }

  set_zoom(zoom) {
    this.zoom = Math.min(4, Math.max(0.25, zoom));
    this.storage.set("zoom", this.zoom);
    this.fit();
  }

  // The whole datapath fits the window; zoom scales it further.
  fit() {
    const viewport = document.getElementById("viewport");
    const [width, height] = kScene.size;
    const fit = Math.min(viewport.clientWidth / width, viewport.clientHeight / height);
    const scale = fit * this.zoom;
    const stage = document.getElementById("stage");
    stage.style.transform = `scale(${scale})`;
    const left = Math.max(0, (viewport.clientWidth - width * scale) / 2);
    stage.style.left = `${left}px`;
    document.documentElement.style.setProperty("--scale", scale);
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
  document.getElementById("status-text").textContent =
    `Το emu8088 δεν φόρτωσε (${error.message ?? error}). The page needs WebAssembly.`;
  throw error;
}
const page = new Page(core);
page.refresh();
page.restore_program();
window.emu8088 = page;
document.body.dataset.ready = "true";
// When the first frame with the datapath was drawn, for the load-time measurement.
requestAnimationFrame(() => { page.firstFrameAt = performance.now(); });
