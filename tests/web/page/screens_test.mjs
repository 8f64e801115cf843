// The page on every screen class and for every student: at each viewport no page-wide
// sideways scroll, the menu bar whole, every text at least 12 px and every control a
// 24 px target in every pane, the program view with 20 lines and the run controls in
// view, names a person reads in the accessibility tree; the loading state; steps read
// out by the live region; menus and the memory grid by arrow keys; tooltips by tap; the
// page kept for use offline.
// Usage: node screens_test.mjs BUILD_WEB_PAGE_FOLDER NODE_MODULES_FOLDER
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { serve } from "../../../web/serve.mjs";
import { load_puppeteer, open_browser, open_page } from "./browser.mjs";

const [pageFolder, modulesFolder] = process.argv.slice(2);
const puppeteer = load_puppeteer(modulesFolder);
let session;
const errors = [];

const kScreens = [
  { name: "phone portrait", width: 390, height: 844, touch: true },
  { name: "phone landscape", width: 844, height: 390, touch: true },
  { name: "tablet portrait", width: 768, height: 1024, touch: true },
  { name: "tablet landscape", width: 1024, height: 768, touch: true },
  { name: "laptop", width: 1280, height: 800 },
  { name: "desktop", width: 1920, height: 1080 },
];

before(async () => {
  session = await open_browser(puppeteer, pageFolder);
});

after(async () => {
  await session?.close();
  assert.deepEqual(errors, [], "the page raised no script error");
});

function open_screen({ width, height, touch = false }) {
  return open_page(session, { width, height, touch, errors });
}

// What the page shows now that a reader or a finger would miss: texts under 12 px,
// controls under 24x24 px, a page wider than the window, a menu entry outside the window.
function faults_in_sight() {
  const faults = [];
  const visible = (node) => node.getClientRects().length > 0 &&
    getComputedStyle(node).visibility === "visible";
  const where = (node) => node.id || node.getAttribute("aria-label") ||
    node.textContent.trim().slice(0, 30) || node.tagName;
  const stage = document.getElementById("stage");
  const stageScale = stage.getBoundingClientRect().width / stage.offsetWidth;
  const pixels = (node) => {
    let size = parseFloat(getComputedStyle(node).fontSize);
    if (node instanceof SVGElement) size *= node.closest("svg").getScreenCTM().a;
    else if (stage.contains(node)) size *= stageScale;
    return size;
  };
  const root = document.documentElement;
  if (root.scrollWidth > root.clientWidth || document.body.scrollWidth > root.clientWidth)
    faults.push(`page scrolls sideways: ${root.scrollWidth} > ${root.clientWidth}`);
  for (const entry of document.querySelectorAll("#menus > details > summary, #menus > button")) {
    const box = entry.getBoundingClientRect();
    if (box.left < 0 || box.right > innerWidth || box.top < 0 || box.bottom > innerHeight)
      faults.push(`menu entry cut: ${where(entry)}`);
  }
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    const owner = node.parentElement;
    if (!node.textContent.trim() || owner.closest("#announcer, #loading")) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    if (range.getClientRects().length === 0 || !visible(owner)) continue;
    if (pixels(owner) < 11.95) faults.push(`text ${pixels(owner).toFixed(1)} px: ${where(owner)}`);
  }
  const controls = "button, input:not([type=hidden]), textarea, select, summary, " +
    "[tabindex]:not([tabindex='-1']), td[contenteditable]";
  for (const control of document.querySelectorAll(controls)) {
    if (!visible(control)) continue;
    const box = control.getBoundingClientRect();
    if (box.width < 23.95 || box.height < 23.95)
      faults.push(`target ${box.width.toFixed(1)}x${box.height.toFixed(1)}: ${where(control)}`);
    if (control.matches("input, textarea") && pixels(control) < 11.95)
      faults.push(`text ${pixels(control).toFixed(1)} px: ${where(control)}`);
  }
  return faults;
}

// Every pane in turn (the tabs of a small screen), then the memory window.
async function faults_everywhere(page) {
  const faults = [];
  const tabs = await page.$$eval("#panes [role=tab]", (all) =>
    all.filter((tab) => tab.getClientRects().length).map((tab) => tab.dataset.pane));
  for (const pane of tabs.length ? tabs : [null]) {
    if (pane) await page.click(`#panes [data-pane="${pane}"]`);
    faults.push(...(await page.evaluate(faults_in_sight)).map((fault) => `${pane}: ${fault}`));
  }
  await page.evaluate(() => window.emu8088.do("memory"));
  await page.waitForSelector("#memory-window[open]");
  faults.push(...(await page.evaluate(faults_in_sight)).map((fault) => `memory: ${fault}`));
  await page.click("#memory-close");
  return faults;
}

// A short program stepped into its first transfer, so every pane has something to show.
async function load_program(page) {
  await page.evaluate(() => window.emu8088.act(() => [
    ...window.emu8088.core.command("new"),
    ...window.emu8088.core.command("line MOV AL,[0010+BX]"),
    ...window.emu8088.core.command("line ADD AL,5"),
    ...window.emu8088.core.command("step 3"),
  ]));
}

// Names no person reads: the ids of the page's elements and of the core's fields, and
// names shaped like them.
async function internal_names(page) {
  const ids = new Set(await page.evaluate(() => [
    ...[...document.querySelectorAll("[id]")].map((node) => node.id),
    ...window.emu8088.scene.fields.map((field) => field.name)]));
  const client = await page.createCDPSession();
  const { nodes } = await client.send("Accessibility.getFullAXTree");
  await client.detach();
  const names = nodes.filter((node) => !node.ignored).map((node) => node.name?.value ?? "")
    .filter(Boolean);
  const internal = names.filter((name) => ids.has(name) ||
    /^(e_\w+|(Edit|Memo|Label|Image|TrackBar|StringGrid)\d+)$/.test(name));
  return { names, internal };
}

for (const screen of kScreens) {
  test(`${screen.name} (${screen.width}x${screen.height}): nothing too small, nothing cut, ` +
    "no sideways scroll", async () => {
    const page = await open_screen(screen);
    await load_program(page);
    assert.deepEqual(await faults_everywhere(page), []);
    await page.close();
  });
}

// How many program lines the program view shows, the run controls out of sight (outside
// the window or under something else) and the editor frames left in the figure.
function program_and_controls() {
  const area = document.getElementById("memo1");
  const lines = area.getClientRects().length
    ? area.clientHeight / parseFloat(getComputedStyle(area).lineHeight) : null;
  const hidden = ["im_single_step", "im_run", "instruction-step", "stop", "back",
    "back-instruction"].filter((id) => {
    const node = document.getElementById(id);
    const box = node.getBoundingClientRect();
    if (box.width === 0 || box.left < 0 || box.top < 0 || box.right > innerWidth ||
      box.bottom > innerHeight) return true;
    return !node.contains(document.elementFromPoint(box.left + box.width / 2,
      box.top + box.height / 2));
  });
  const [x, y, width, height] = window.emu8088.core.scene.controls.memo1;
  const frames = [...document.querySelectorAll("#datapath rect.panel, #datapath rect.frame")]
    .filter((rect) => {
      const [left, top, w, h] = ["x", "y", "width", "height"].map((key) =>
        Number(rect.getAttribute(key)));
      return left <= x && top <= y && left + w >= x + width && top + h >= y + height;
    }).length;
  return { lines, hidden, frames };
}

// Every pane in turn, the figure panned to its far corner too.
async function program_and_controls_everywhere(page) {
  const seen = [];
  const tabs = await page.$$eval("#panes [role=tab]", (all) =>
    all.filter((tab) => tab.getClientRects().length).map((tab) => tab.dataset.pane));
  for (const pane of tabs.length ? tabs : [null]) {
    if (pane) await page.click(`#panes [data-pane="${pane}"]`);
    seen.push({ pane, ...(await page.evaluate(program_and_controls)) });
    if (pane !== "figure") continue;
    await page.$eval("#viewport", (viewport) => viewport.scrollTo(1e5, 1e5));
    seen.push({ pane: "figure panned", ...(await page.evaluate(program_and_controls)) });
  }
  return seen;
}

for (const screen of kScreens) {
  test(`${screen.name}: the program view shows 20 lines, the run controls stay in view, ` +
    "the figure keeps no editor frame", async () => {
    const page = await open_screen(screen);
    await load_program(page);
    for (const seen of await program_and_controls_everywhere(page)) {
      const where = JSON.stringify(seen);
      assert.deepEqual(seen.hidden, [], where);
      assert.equal(seen.frames, 0, where);
      if (seen.lines !== null) assert.ok(seen.lines >= 20, where);
    }
    await page.close();
  });
}

test("a phone held sideways with an exercise's tab, in either language: still 20 lines",
  async () => {
    const page = await open_screen(kScreens[1]);
    await load_program(page);
    await page.evaluate(() => {
      const text = "title Ένα\ntext Ένα.\ncase α\nprogram\nrun-fast\nexpect e_a_l 03\n";
      window.emu8088.act(() => window.emu8088.open_exercise("one.emx",
        new TextEncoder().encode(text)));
    });
    for (const language of ["el", "en"]) {
      await page.evaluate((code) => window.emu8088.set_language(code), language);
      await page.waitForSelector('#panes [data-pane="exercise"]:not([hidden])');
      for (const seen of await program_and_controls_everywhere(page)) {
        assert.deepEqual(seen.hidden, [], `${language}: ${JSON.stringify(seen)}`);
        if (seen.lines !== null) assert.ok(seen.lines >= 20, `${language}: ${JSON.stringify(seen)}`);
      }
    }
    // The browser keeps the language: the next pages are Greek again.
    await page.evaluate(() => window.emu8088.set_language("el"));
    await page.close();
  });

test("zoomed in, the figure pans and its run controls move to the strip; the program keeps " +
  "20 lines", async () => {
  const page = await open_screen(kScreens[5]);
  await load_program(page);
  const home = () => page.$eval("#im_single_step", (node) => node.parentElement.id);
  assert.equal(await home(), "stage");
  for (let i = 0; i < 12; ++i) await page.evaluate(() => window.emu8088.do("zoom-in"));
  assert.equal(await home(), "run-bar");
  for (const seen of await program_and_controls_everywhere(page)) {
    assert.deepEqual(seen.hidden, [], JSON.stringify(seen));
    assert.ok(seen.lines >= 20, JSON.stringify(seen));
  }
  // The strip's step button steps, and leaves the keyboard in the editor.
  await page.focus("#memo1");
  await page.click("#im_single_step");
  assert.equal(await page.evaluate(() => window.emu8088.state.micro_step), 4);
  assert.equal(await page.evaluate(() => document.activeElement.id), "memo1");
  await page.evaluate(() => window.emu8088.do("zoom-fit"));
  assert.equal(await home(), "stage");
  await page.close();
});

test("on a phone the strip's buttons step the program while its pane shows the running line",
  async () => {
    const page = await open_screen(kScreens[0]);
    await load_program(page);
    await page.tap('#panes [data-pane="program"]');
    await page.tap("#instruction-step");
    const marked = await page.evaluate(() => {
      const row = document.querySelector("#gutter .running");
      const band = document.getElementById("running-band");
      return [row?.dataset.line, !band.hidden && Math.round(band.getBoundingClientRect().top) ===
        Math.round(row.getBoundingClientRect().top)];
    });
    assert.deepEqual(marked, ["1", true]);
    await page.close();
  });

test("a long program scrolls as one: each line's address and bytes stay beside its text",
  async () => {
    const page = await open_screen(kScreens[1]);
    await page.evaluate(() => window.emu8088.act(() => [
      ...window.emu8088.core.command("new"),
      ...Array.from({ length: 60 }, (_, i) =>
        window.emu8088.core.command(`line MOV AL,${i.toString(16).toUpperCase()}`)).flat(),
    ]));
    await page.click('#panes [data-pane="program"]');
    await page.$eval("#memo1", (area) => { area.scrollTop = area.scrollHeight; });
    await page.$eval("#memo1", (area) => area.dispatchEvent(new Event("scroll")));
    const rows = await page.evaluate(() => {
      const area = document.getElementById("memo1");
      const style = getComputedStyle(area);
      const top = (row) => Math.round(row.getBoundingClientRect().top);
      const line = 59;
      const text = Math.round(area.getBoundingClientRect().top + parseFloat(style.paddingTop) +
        line * parseFloat(style.lineHeight) - area.scrollTop);
      return [text, top(document.querySelector(`#gutter [data-line="${line}"]`)),
        top(document.querySelector(`#code-column [data-line="${line}"]`)),
        document.querySelector(`#code-column [data-line="${line}"]`).textContent];
    });
    assert.ok(Math.abs(rows[1] - rows[0]) <= 1 && Math.abs(rows[2] - rows[0]) <= 1,
      JSON.stringify(rows));
    assert.equal(rows[3], "B0 3B");
    await page.close();
  });

// The contrast of the program's text on the running line's band and on the view while it
// is read-only, as WCAG measures it.
function program_contrast() {
  const channels = (colour) => {
    const values = colour.match(/[\d.]+/g).map(Number).slice(0, 3);
    return colour.startsWith("color(") ? values.map((value) => value * 255) : values;
  };
  const luminance = (colour) => {
    const [r, g, b] = channels(colour).map((value) => {
      const c = value / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const ratio = (a, b) => {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
  };
  const text = getComputedStyle(document.getElementById("memo1")).color;
  const background = (id) => getComputedStyle(document.getElementById(id)).backgroundColor;
  return { band: ratio(text, background("running-band")),
    readOnly: ratio(text, background("program-box")) };
}

test("the program's text stays readable on the running line in every theme", async () => {
  const page = await open_screen(kScreens[5]);
  await load_program(page);
  assert.ok(await page.$eval("#memo1", (area) => area.readOnly));
  for (const [theme, least] of [["light", 4.5], ["dark", 4.5], ["contrast", 7]]) {
    await page.evaluate((name) => window.emu8088.do(`theme-${name}`), theme);
    const measured = await page.evaluate(program_contrast);
    assert.ok(measured.band >= least && measured.readOnly >= least,
      `${theme}: ${JSON.stringify(measured)}`);
  }
  // The browser keeps the theme: the next pages are light again.
  await page.evaluate(() => window.emu8088.do("theme-light"));
  await page.close();
});

test("the small screens show one pane at a time; the desktop shows them side by side",
  async () => {
    const page = await open_screen(kScreens[0]);
    const shown = () => page.evaluate(() => ["program-pane", "viewport", "narration-panel"]
      .filter((id) => document.getElementById(id).getClientRects().length));
    assert.deepEqual(await shown(), ["viewport"]);
    // New gives the editor the keyboard: its pane comes into sight.
    await page.evaluate(() => window.emu8088.do("new"));
    assert.deepEqual(await shown(), ["program-pane"]);
    await page.click('#panes [data-pane="figure"]');
    assert.deepEqual(await shown(), ["viewport"]);
    await page.click('#panes [data-pane="program"]');
    assert.deepEqual(await shown(), ["program-pane"]);
    // The editor is in its pane, at a size a finger can use, and takes the program.
    await page.tap("#memo1");
    await page.keyboard.type("MOV AL,5");
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval("#gutter [data-line]", (row) => row.textContent), "0100");
    assert.equal(await page.$eval("#code-column [data-line]", (row) => row.textContent), "B0 05");
    assert.ok(await page.$eval("#memo1", (area) => area.clientWidth > 200));
    // Arrow keys move between the tabs.
    await page.focus('#panes [data-pane="program"]');
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await shown(), ["narration-panel"]);
    await page.setViewport({ width: 1920, height: 1080 });
    await page.waitForFunction(() => document.body.dataset.layout === "wide");
    assert.deepEqual(await shown(), ["program-pane", "viewport", "narration-panel"]);
    // The program beside the figure, left of it, with its program; the run controls back on
    // the figure, which shows whole.
    const [program, figure] = await page.$$eval("#program-pane, #viewport", (nodes) =>
      nodes.map((node) => node.getBoundingClientRect().toJSON()));
    assert.ok(program.right <= figure.left + 1, JSON.stringify([program, figure]));
    assert.equal(await page.$eval("#memo1", (area) => area.value), "MOV AL,5\n");
    assert.ok(await page.$eval("#stage", (stage) =>
      stage.contains(document.getElementById("im_single_step"))));
    await page.close();
  });

// The names in the window, then in the memory window (a modal dialog hides the rest).
async function names_with_memory_window(page) {
  const window_ = await internal_names(page);
  await page.evaluate(() => window.emu8088.do("memory"));
  await page.waitForSelector("#memory-window[open]");
  await page.$eval("#Edit1", (input) => { input.value = ""; });
  await page.type("#Edit1", "0100");
  await page.keyboard.press("Enter");
  const memory = await internal_names(page);
  await page.click("#memory-close");
  return { names: [...window_.names, ...memory.names],
    internal: [...window_.internal, ...memory.internal] };
}

test("names a person reads in both languages; the dialogs named", async () => {
  const page = await open_screen(kScreens[5]);
  await load_program(page);
  let { names, internal } = await names_with_memory_window(page);
  assert.deepEqual(internal, []);
  for (const name of ["AX, υψηλό byte", "Σημαία κρατουμένου", "Πρόγραμμα",
    "Bit 14 του καταχωρητή σημαιών, αχρησιμοποίητο", "Μνήμη 0100", "Μνήμη 010F", "Μνήμη 0110",
    "Μνήμη"])
    assert.ok(names.includes(name), name);
  await page.evaluate(() => window.emu8088.set_language("en"));
  ({ names, internal } = await names_with_memory_window(page));
  assert.deepEqual(internal, []);
  for (const name of ["AX, high byte", "Carry flag", "Program", "Memory 0100", "Memory"])
    assert.ok(names.includes(name), name);
  // The browser keeps the language: the next pages are Greek again.
  await page.evaluate(() => window.emu8088.set_language("el"));
  await page.close();
});

test("a step, its sentence and the status line are read out by a polite live region",
  async () => {
    const page = await open_screen(kScreens[0]);
    await load_program(page);
    await page.click('#panes [data-pane="figure"]');
    const region = () => page.$eval("#announcer", (node) =>
      [node.getAttribute("aria-live"), node.textContent]);
    await page.click("#im_single_step");
    const [live, said] = await region();
    assert.equal(live, "polite");
    const last = await page.evaluate(() => window.emu8088.state.view.narration.steps.at(-1).text);
    assert.ok(said.includes(last) && last.length > 0, said);
    // A run's end: the status line is read out.
    await page.evaluate(() => window.emu8088.do("run-fast"));
    await page.waitForFunction(() => !window.emu8088.state.view.fast, { timeout: 10_000 });
    const status = await page.$eval("#status-text", (node) => node.textContent);
    assert.ok(status.length > 0);
    assert.ok((await region())[1].includes(status));
    await page.close();
  });

test("on a phone the narration's pane opens at the newest step", async () => {
  const page = await open_screen(kScreens[0]);
  await load_program(page);
  await page.evaluate(() => window.emu8088.act(() => window.emu8088.core.command("step 12")));
  await page.tap('#panes [data-pane="narration"]');
  await page.waitForFunction(() => {
    const scroller = document.querySelector("#narration-panel .scroll").getBoundingClientRect();
    const current = document.querySelector("#narration .current").getBoundingClientRect();
    return current.top >= scroller.top && current.bottom <= scroller.bottom + 1;
  }, { timeout: 2_000 });
  await page.close();
});

test("menus and the memory grid move by arrow keys; every focus is outlined", async () => {
  const page = await open_screen(kScreens[5]);
  const focused = () => page.evaluate(() => {
    const node = document.activeElement;
    return [node.dataset.do ?? node.textContent.trim(), getComputedStyle(node).outlineStyle];
  });
  await page.focus("#menus details summary");
  await page.keyboard.press("ArrowDown");
  assert.deepEqual(await focused(), ["new", "solid"]);
  await page.keyboard.press("ArrowDown");
  assert.equal((await focused())[0], "open");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowUp");
  // Up from the first entry goes round to the last.
  assert.equal((await focused())[0], "export-trace");
  await page.keyboard.press("ArrowRight");
  assert.equal((await focused())[0], "memory");
  assert.equal(await page.$$eval("details.menu[open]", (open) => open.length), 1);
  await page.keyboard.press("Escape");
  assert.deepEqual(await focused(), ["Εμφάνιση", "solid"]);
  assert.equal(await page.$$eval("details.menu[open]", (open) => open.length), 0);

  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#memory-window[open]");
  const cell = () => page.evaluate(() => {
    const node = document.activeElement;
    return [node.dataset.row, node.dataset.col, getComputedStyle(node).outlineStyle];
  });
  await page.focus('#StringGrid1 td[data-row="1"][data-col="1"]');
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  assert.deepEqual(await cell(), ["3", "2", "solid"]);
  // The grid's edges hold.
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowLeft");
  assert.deepEqual(await cell(), ["3", "1", "solid"]);
  await page.close();
});

test("a tap opens a machine-code explanation and a second tap closes it", async () => {
  const page = await open_screen(kScreens[0]);
  await load_program(page);
  await page.tap('#panes [data-pane="program"]');
  const row = '#code-column [data-line="0"]';
  await page.tap(row);
  const tip = () => page.$eval("#tip", (node) => node.hidden ? null : node.textContent);
  assert.equal(await tip(), await page.$eval(row, (node) => node.dataset.tip));
  assert.match(await tip(), /8A/);
  const inside = await page.$eval("#tip", (node) => {
    const box = node.getBoundingClientRect();
    return box.left >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
  });
  assert.ok(inside);
  await page.tap(row);
  assert.equal(await tip(), null);
  await page.close();
});

test("while the WebAssembly loads only the loading state shows", async () => {
  const page = await session.browser.newPage();
  page.on("pageerror", (error) => errors.push(error.message));
  // An earlier page's service worker would answer the module from its cache, past the hold.
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  page.on("request", async (request) => {
    if (request.url().endsWith(".wasm")) await held;
    request.continue();
  });
  await page.setViewport({ width: 390, height: 844 });
  await page.goto(session.url, { waitUntil: "domcontentloaded" });
  const seen = () => page.evaluate(() => ["loading", "bar", "stage", "status"].filter((id) =>
    getComputedStyle(document.getElementById(id)).visibility === "visible" &&
    document.getElementById(id).getClientRects().length));
  assert.deepEqual(await seen(), ["loading"]);
  release();
  await page.waitForSelector("body[data-ready]", { timeout: 15_000 });
  assert.deepEqual(await seen(), ["bar", "stage", "status"]);
  await page.close();
});

test("installable, and the service worker keeps the page: it loads with its server gone", async () => {
  // A server of its own, to be shut down.
  const server = await serve(pageFolder, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const page = await session.browser.newPage();
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector("body[data-ready]", { timeout: 15_000 });
  const scope = await page.evaluate(async () =>
    (await navigator.serviceWorker.ready).scope);
  assert.equal(scope, url);
  // Installable: the browser finds nothing missing in the manifest, its icon or the worker.
  const client = await page.createCDPSession();
  assert.deepEqual((await client.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  await client.detach();
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.reload();
  await page.waitForSelector("body[data-ready]", { timeout: 15_000 });
  // The core runs from the kept copy.
  await page.evaluate(() => window.emu8088.act(() => window.emu8088.core.command("line MOV AL,5")));
  assert.equal(await page.$eval("#gutter [data-line]", (row) => row.textContent), "0100");
  await page.close();
});
