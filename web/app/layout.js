// The page laid out for the screen it is on. A wide screen shows the program beside the
// figure and the narration below; anything smaller shows one pane at a time behind tabs.
// The figure never opens smaller than the scale at which its fields and labels keep
// 12 px text and 24 px targets: where its pane is smaller, it pans inside the pane, and
// the run controls leave it for the strip above the panes, so they stay in view.

const kTarget = 24;
const kText = 12;
// Room the program panel and the menu bar, narration and status line take on a wide screen.
const kSideWidth = 360;
const kBarsHeight = 220;
// The program shows at least this many lines; its letters shrink (never below 12 px)
// before it shows fewer.
const kProgramLines = 20;
// The program's letters and lines unzoomed: beside the figure, and in a pane of its own
// where a line is a finger's target (its address sets a breakpoint).
const kProgramText = { wide: [14, 19], tabs: [16, 24] };
// The run controls, moved between the figure and the strip.
const kRunControls = ["im_single_step", "im_run", "instruction-step", "stop", "back",
  "back-instruction"];

// The smallest scale at which every field is a 24 px target with 12 px text and every
// caption of the figure 12 px.
function smallest_scale(scene, svg) {
  let scale = 0;
  for (const { rect: [, , width, height], pixels } of scene.fields)
    scale = Math.max(scale, kTarget / width, kTarget / height, kText / pixels);
  for (const text of svg.querySelectorAll("text"))
    scale = Math.max(scale, kText / parseFloat(getComputedStyle(text).fontSize));
  return scale;
}

// The letters and the line height of the program for `room` px of height: as large as
// wanted, as long as `kProgramLines` lines fit.
function program_text(layout, zoom, room) {
  const [text, line] = kProgramText[layout] ?? kProgramText.wide;
  const fitting = Math.floor(room / kProgramLines);
  const lineHeight = Math.max(kText + 2, Math.min(Math.round(line * zoom), fitting));
  const pixels = Math.max(kText, Math.min(Math.round(text * zoom), Math.floor(lineHeight / 1.15)));
  return { pixels, line: lineHeight };
}

export class Layout {
  constructor(page) {
    this.page = page;
    this.scene = page.scene;
    this.stage = document.getElementById("stage");
    this.runBar = document.getElementById("run-bar");
    this.programBox = document.getElementById("program-box");
    this.workspace = document.getElementById("workspace");
    this.viewport = document.getElementById("viewport");
    this.runControls = kRunControls.map((id) => document.getElementById(id));
    this.tabs = [...document.querySelectorAll("#panes [role=tab]")];
    this.minimum = smallest_scale(this.scene, document.getElementById("datapath"));
    this.pane = "figure";
    for (const tab of this.tabs) {
      tab.id = `tab-${tab.dataset.pane}`;
      document.getElementById(tab.getAttribute("aria-controls"))
        .setAttribute("aria-labelledby", tab.id);
      tab.addEventListener("click", () => this.select(tab.dataset.pane));
    }
    // Arrow keys move between the tabs, as in any tab list.
    document.getElementById("panes").addEventListener("keydown", (event) => {
      const shown = this.tabs.filter((tab) => !tab.hidden);
      const at = shown.indexOf(event.target);
      const moves = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: shown.length - 1 };
      if (at < 0 || !(event.key in moves)) return;
      event.preventDefault();
      const next = shown[(moves[event.key] + shown.length) % shown.length];
      this.select(next.dataset.pane);
      next.focus();
    });
  }

  wide() {
    const [width, height] = this.scene.size;
    return window.innerWidth >= width * this.minimum + kSideWidth &&
      window.innerHeight >= height * this.minimum + kBarsHeight;
  }

  // Lays the page out again for the window's size.
  arrange() {
    document.body.dataset.layout = this.wide() ? "wide" : "tabs";
    this.show_tabs();
  }

  // A tab for each pane shown; a hidden pane's tab goes, and its pane gives way to the figure.
  show_tabs() {
    for (const tab of this.tabs)
      tab.hidden = document.getElementById(tab.getAttribute("aria-controls")).hidden;
    const current = this.tabs.find((tab) => tab.dataset.pane === this.pane);
    this.select(current && !current.hidden ? this.pane : "figure");
  }

  select(name) {
    this.pane = name;
    document.body.dataset.pane = name;
    for (const tab of this.tabs) {
      const on = tab.dataset.pane === name;
      tab.setAttribute("aria-selected", on ? "true" : "false");
      tab.tabIndex = on ? 0 : -1;
    }
    this.page.fit();
    if (name === "narration") this.page.narration?.follow();
  }

  // Brings the pane that holds `node` into sight before it takes the keyboard.
  reveal(node) {
    if (document.body.dataset.layout !== "tabs") return;
    const pane = node.closest("#program-pane") ? "program" : node.closest("#viewport") ? "figure"
      : null;
    if (pane && pane !== this.pane) this.select(pane);
  }

  // The figure's scale: the whole figure in its pane, never below the smallest readable
  // scale; zoom scales it further.
  figure_scale(zoom) {
    return Math.max(this.fit_scale(), this.minimum) * zoom;
  }

  fit_scale() {
    const [width, height] = this.scene.size;
    return Math.min(this.viewport.clientWidth / width, this.viewport.clientHeight / height);
  }

  // The run controls stay on the figure while it shows whole beside the program at the
  // zoom chosen; else they stand in the strip, in sight whichever pane is shown and however
  // the figure is panned. Judged by the room the figure has without the strip.
  place_run_controls(zoom) {
    let onFigure = false;
    if (document.body.dataset.layout === "wide") {
      const strip = document.getElementById("strip");
      const [width, height] = this.scene.size;
      const room = Math.min(this.viewport.clientWidth / width,
        (this.viewport.clientHeight + strip.offsetHeight) / height);
      onFigure = Math.max(room, this.minimum) * zoom <= room + 1e-6;
    }
    document.body.dataset.controls = onFigure ? "figure" : "strip";
    const home = onFigure ? this.stage : this.runBar;
    if (this.runControls[0].parentElement === home) return;
    const focused = document.activeElement;
    for (const control of this.runControls) home.appendChild(control);
    if (this.runControls.includes(focused)) focused.focus();
  }

  // The program's letters for the room its pane has.
  size_program(zoom) {
    const layout = document.body.dataset.layout;
    const room = layout === "wide" ? this.programBox.clientHeight : this.workspace.clientHeight;
    const { pixels, line } = program_text(layout, zoom, room - 6);
    const pane = document.getElementById("program-pane");
    pane.style.setProperty("--program-pixels", `${pixels}px`);
    pane.style.setProperty("--program-line", `${line}px`);
  }
}
