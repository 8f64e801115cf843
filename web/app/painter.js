// Draws the datapath from the core's scene as one SVG, as the desktop program draws it.
// Each picture is a group holding its normal and its highlighted drawing; the state
// switches the group's "lit" class, so a repaint touches only what changed. Colours are
// the theme's, set as CSS variables (see themes.js).
const kSvg = "http://www.w3.org/2000/svg";
// The hatch over a highlighted fill: lines rising to the right, 8 units apart across.
const kHatchStep = 8 / Math.SQRT2;

function element(name, attributes = {}, parent = null) {
  const node = document.createElementNS(kSvg, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (parent) parent.appendChild(node);
  return node;
}

const points = (list) => list.map(([x, y]) => `${x},${y}`).join(" ");

// Draws `shape(parent, attributes)` as a normal or a highlighted picture: the normal
// fill and outline, or the amber fill with its hatch and a thicker outline.
function filled(parent, lit, shape, normal) {
  if (!lit) {
    shape(parent, { class: normal });
    return;
  }
  shape(parent, { class: "lit-fill" });
  shape(parent, { class: "lit-hatch" });
  shape(parent, { class: "lit-outline" });
}

function rounded_rect([x, y, w, h], inset, radius) {
  return (parent, attributes) => element("rect", { x: x + inset, y: y + inset,
    width: w - 2 * inset, height: h - 2 * inset, rx: radius, ...attributes }, parent);
}

function polygon(corners) {
  return (parent, attributes) => element("polygon", { points: points(corners), ...attributes },
    parent);
}

function label(parent, { text, rect: [x, y, w, h], pixels, bold, align }, lit, translate) {
  const left = align === "left";
  const node = element("text", {
    x: left ? x : x + w / 2, y: y + h / 2, "font-size": pixels,
    class: `label${bold ? " bold" : ""}${left ? " left" : ""}${lit ? " lit-text" : ""}`,
  }, parent);
  node.dataset.source = text;
  node.textContent = translate(text);
  if (lit) {
    // The name stays readable over the hatch: an amber box behind it, sized once drawn.
    const back = element("rect", { class: "label-back", rx: 3 });
    parent.insertBefore(back, node);
    node.backBox = back;
  }
  return node;
}

function unit(parent, picture, lit) {
  filled(parent, lit, rounded_rect(picture.rect, 2.5, 8), "unit");
}

function alu(parent, picture, lit) {
  filled(parent, lit, polygon(picture.outline), "unit");
}

// A mark beside + and −: its label is its symbol. It is shown only while lit, so its
// amber is plain (a hatch and a thick outline would cover so small a symbol).
function alu_symbol(parent, { rect: [mx, my, mw], labels: [symbol] }, lit) {
  element("circle", { cx: mx + mw / 2, cy: my + mw / 2, r: mw / 2 - 1,
    class: lit ? "symbol-mark lit" : "symbol-mark" }, parent);
  const { text, rect: [x, y, w, h], pixels } = symbol;
  element("text", { x: x + w / 2, y: y + h / 2, "font-size": pixels,
    class: lit ? "sign-text lit" : "sign-text" }, parent).textContent = text;
}

function alu_sign(parent, { rect: [x, y, w, h] }, lit, plus) {
  const r = w / 2 - 1.5, cx = x + w / 2, cy = y + h / 2;
  filled(parent, lit, (p, a) => element("circle", { cx, cy, r, ...a }, p), "sign");
  const ink = lit ? "sign-ink lit" : "sign-ink";
  element("line", { x1: cx - 5, y1: cy, x2: cx + 5, y2: cy, class: ink }, parent);
  if (plus) element("line", { x1: cx, y1: cy - 5, x2: cx, y2: cy + 5, class: ink }, parent);
}

// Bars that meet draw as one band: their outlines first, their fills over them.
function internal_bus(parent, { bars }, lit) {
  const shapes = bars.map((bar) => rounded_rect(bar, 1.5, 4));
  if (!lit) {
    for (const shape of shapes) shape(parent, { class: "bus-edge" });
    for (const shape of shapes) shape(parent, { class: "bus" });
    return;
  }
  for (const shape of shapes) shape(parent, { class: "lit-edge" });
  for (const shape of shapes) shape(parent, { class: "lit-fill" });
  for (const shape of shapes) shape(parent, { class: "lit-hatch" });
}

function external_bus(parent, { rect: [x0, y0, w0, h0] }, lit) {
  const l = x0 + 1.5, t = y0 + 1.5, r = x0 + w0 - 1.5, b = y0 + h0 - 1.5;
  const head = 14, inset = 7, mid = (t + b) / 2;
  filled(parent, lit, polygon([[l, mid], [l + head, t], [l + head, t + inset],
    [r - head, t + inset], [r - head, t], [r, mid], [r - head, b], [r - head, b - inset],
    [l + head, b - inset], [l + head, b]]), "external-bus");
}

// Each leg: a shaft that stops inside the head, and the head at the last point. A lit
// arrow is wider, with an outline drawn as a wider stroke under its fill.
function arrow(parent, { legs }, lit) {
  const width = lit ? 7 : 5, length = lit ? 15 : 13, half = lit ? 10 : 8;
  const pieces = legs.map((leg) => {
    const [fx, fy] = leg[leg.length - 2];
    const [tx, ty] = leg[leg.length - 1];
    const n = Math.hypot(tx - fx, ty - fy) || 1;
    const ux = (tx - fx) / n, uy = (ty - fy) / n;
    const shaft = leg.slice(0, -1).concat([[tx - ux * (length - 2), ty - uy * (length - 2)]]);
    const bx = tx - ux * length, by = ty - uy * length;
    const head = [[tx, ty], [bx - uy * half, by + ux * half], [bx + uy * half, by - ux * half]];
    return { shaft: points(shaft), head: points(head) };
  });
  const draw = (shaftClass, headClass, strokeWidth) => {
    for (const { shaft, head } of pieces) {
      element("polyline", { points: shaft, class: shaftClass, "stroke-width": strokeWidth },
        parent);
      element("polygon", { points: head, class: headClass }, parent);
    }
  };
  if (!lit) {
    draw("shaft", "head", width);
    return;
  }
  draw("shaft lit-edge", "head lit-edge", width + 4);
  draw("shaft lit", "head lit", width);
}

const kShapes = {
  unit, alu, flag_register: unit, internal_bus, external_bus, arrow,
  alu_plus: (p, picture, lit) => alu_sign(p, picture, lit, true),
  alu_minus: (p, picture, lit) => alu_sign(p, picture, lit, false),
  alu_operation: alu_symbol,
};

export class Painter {
  // `translate` gives a caption in the page's language.
  constructor(svg, scene, translate) {
    this.svg = svg;
    this.translate = translate;
    this.groups = new Map();
    this.lit = new Set();
    this.texts = [];
    const [width, height] = scene.size;
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    const defs = element("defs", {}, svg);
    const hatch = element("pattern", { id: "hatch", patternUnits: "userSpaceOnUse",
      width: kHatchStep, height: kHatchStep, patternTransform: "rotate(45)" }, defs);
    element("line", { x1: 0, y1: 0, x2: 0, y2: kHatchStep, class: "hatch-line" }, hatch);

    for (const panel of scene.panels) {
      const [x, y, w, h] = panel.rect;
      if (panel.kind === "panel")
        element("rect", { x: x + 0.75, y: y + 0.75, width: w - 1.5, height: h - 1.5, rx: 8,
          class: "panel" }, svg);
      else
        element("rect", { x: x + 1, y: y + 1, width: w - 2, height: h - 2, class: "frame",
          "stroke-width": scene.fonts.frame_width }, svg);
    }
    for (const picture of scene.pictures) {
      const group = element("g", { class: "picture", "data-name": picture.name },
        svg);
      for (const lit of [false, true]) {
        // A mark that shares its place with others has no unlit look.
        if (picture.only_lit && !lit) continue;
        const look = element("g", { class: lit ? "on" : "off" }, group);
        kShapes[picture.shape](look, picture, lit);
        if (picture.shape === "alu_operation") continue;  // its label is its drawn symbol
        for (const text of picture.labels) this.texts.push(label(look, text, lit, translate));
      }
      this.groups.set(picture.name, group);
    }
    // The captions lie over the units they name (the flag register's bits).
    for (const caption of scene.captions) this.texts.push(label(svg, caption, false, translate));
    this.size_label_backs();
  }

  // The boxes behind the lit units' names follow their texts' measured size.
  size_label_backs() {
    for (const node of this.texts) {
      if (!node.backBox) continue;
      const box = node.getBBox();
      Object.entries({ x: box.x - 3, y: box.y, width: box.width + 6, height: box.height })
        .forEach(([key, value]) => node.backBox.setAttribute(key, value));
    }
  }

  // The captions again in the page's language.
  retranslate(translate) {
    this.translate = translate;
    for (const node of this.texts) node.textContent = translate(node.dataset.source);
    this.size_label_backs();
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
