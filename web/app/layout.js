// The page laid out for the screen it is on. A wide screen shows the figure with the
// program in its corner, the code column beside it and the narration below; anything
// smaller shows one pane at a time behind tabs, the program editor in a pane of its own.
// The figure never opens smaller than the scale at which its fields and labels keep
// 12 px text and 24 px targets: where its pane is smaller, it pans inside the pane.

const kTarget = 24;
const kText = 12;
// Room the code column and the menu bar, narration and status line take on a wide screen.
const kSideWidth = 340;
const kBarsHeight = 220;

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

export class Layout {
  constructor(page) {
    this.page = page;
    this.scene = page.scene;
    this.box = document.getElementById("program-box");
    this.stage = document.getElementById("stage");
    this.programPane = document.getElementById("program-pane");
    this.viewport = document.getElementById("viewport");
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

  // Lays the page out again for the window's size: the editor in the figure's corner or in
  // its own pane.
  arrange() {
    const layout = this.wide() ? "wide" : "tabs";
    document.body.dataset.layout = layout;
    const home = layout === "wide" ? this.stage : this.programPane;
    if (this.box.parentElement !== home) {
      const focused = document.activeElement;
      if (home === this.stage)
        this.stage.insertBefore(this.box, document.getElementById("fields").nextSibling);
      else home.appendChild(this.box);
      if (this.box.contains(focused)) focused.focus();
    }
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
    this.page.editor?.follow_scroll();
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
    const [width, height] = this.scene.size;
    const fit = Math.min(this.viewport.clientWidth / width, this.viewport.clientHeight / height);
    return Math.max(fit, this.minimum) * zoom;
  }
}
