// Draws the datapath from the scene data as one SVG: each picture is a group whose
// "lit" class the state switches, so a repaint touches only what changed.
const kSvg = "http://www.w3.org/2000/svg";

function element(name, attributes = {}, parent = null) {
  const node = document.createElementNS(kSvg, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (parent) parent.appendChild(node);
  return node;
}

function text(parent, x, y, content, className) {
  const node = element("text", { x, y, class: className }, parent);
  node.textContent = content;
  return node;
}

function unit(group, { rect: [x, y, w, h], label, name }) {
  element("rect", { x: x + 2.5, y: y + 2.5, width: w - 5, height: h - 5, rx: 8, class: "shape" },
    group);
  if (name === "im_mdr") {
    // The memory data register below, the scratch register halves above it.
    text(group, 714, 568, "MDR", "label");
    text(group, 756, 540, "SCR", "label small");
    return;
  }
  text(group, x + w / 2, y + 19, label, "label");
}

function alu(group, { label }) {
  const outline = [[458, 138], [531, 138], [549, 152], [567, 138], [643, 138], [606, 217],
    [494, 217]];
  element("polygon", { points: outline.join(" "), class: "shape" }, group);
  text(group, 591, 203, label, "label");
}

function alu_sign(group, { rect: [x, y, w] }, plus) {
  const r = w / 2 - 1.5, cx = x + w / 2, cy = y + w / 2;
  element("circle", { cx, cy, r, class: "shape sign" }, group);
  element("line", { x1: cx - 5, y1: cy, x2: cx + 5, y2: cy, class: "stroke" }, group);
  if (plus) element("line", { x1: cx, y1: cy - 5, x2: cx, y2: cy + 5, class: "stroke" }, group);
}

function flag_register(group, { rect: [x, y, w, h], label }, flagLabels) {
  element("rect", { x: x + 2.5, y: y + 2.5, width: w - 5, height: h - 5, rx: 8, class: "shape" },
    group);
  text(group, x + w / 2, y + 22, label, "label");
  for (const [bit, name] of flagLabels)
    text(group, 264 + 24 * (14 - bit) + 10, 579, name, "label tiny");
}

function internal_bus(group, { rect: [x, y, w, h] }) {
  element("rect", { x: x + 1.5, y: y + 1.5, width: w - 3, height: h - 3, rx: 4,
    class: "shape bus" }, group);
}

function external_bus(group, { rect: [x0, y0, w0, h0], label }) {
  const l = x0 + 1.5, t = y0 + 1.5, r = x0 + w0 - 1.5, b = y0 + h0 - 1.5;
  const head = 14, inset = 7, mid = (t + b) / 2;
  const points = [[l, mid], [l + head, t], [l + head, t + inset], [r - head, t + inset],
    [r - head, t], [r, mid], [r - head, b], [r - head, b - inset], [l + head, b - inset],
    [l + head, b]];
  element("polygon", { points: points.join(" "), class: "shape bus" }, group);
  text(group, (l + r) / 2, t + inset + 16, label, "label small");
}

// Each leg: a shaft that stops inside the head, and the head at the last point.
function arrow(group, { legs }) {
  for (const points of legs) {
    const [fx, fy] = points[points.length - 2];
    const [tx, ty] = points[points.length - 1];
    const n = Math.hypot(tx - fx, ty - fy) || 1;
    const ux = (tx - fx) / n, uy = (ty - fy) / n;
    const shaft = points.slice(0, -1).concat([[tx - ux * 11, ty - uy * 11]]);
    element("polyline", { points: shaft.join(" "), class: "shaft" }, group);
    const bx = tx - ux * 13, by = ty - uy * 13;
    element("polygon", {
      points: [[tx, ty], [bx - uy * 8, by + ux * 8], [bx + uy * 8, by - ux * 8]].join(" "),
      class: "head",
    }, group);
  }
}

const kPainters = {
  unit, alu, flag_register, internal_bus, external_bus, arrow,
  alu_plus: (g, p) => alu_sign(g, p, true),
  alu_minus: (g, p) => alu_sign(g, p, false),
};

export class Painter {
  constructor(svg, scene) {
    this.svg = svg;
    this.groups = new Map();
    this.lit = new Set();
    const [width, height] = scene.size;
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    for (const place of scene.pictures) {
      const group = element("g", { class: `picture ${place.shape}`, "data-name": place.name },
        svg);
      kPainters[place.shape](group, place, scene.flag_labels);
      this.groups.set(place.name, group);
    }
  }

  // `highlighted`: the names of the pictures that show their highlighted drawing.
  paint(highlighted) {
    const now = new Set(highlighted);
    for (const name of this.lit)
      if (!now.has(name)) this.groups.get(name)?.classList.remove("lit");
    for (const name of now)
      if (!this.lit.has(name)) this.groups.get(name)?.classList.add("lit");
    this.lit = now;
  }
}
