// The page in a real browser: a program typed, stepped and checked in the fields, an
// alert, the memory window, a screenshot, instruction steps and steps back, the program
// view, the narration, a breakpoint and Stop in a fast run, Save and Open, the program
// kept between visits, and the page in English. Usage: node page_test.mjs BUILD_WEB_PAGE_FOLDER NODE_MODULES_FOLDER
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { load_puppeteer, open_browser, open_page } from "./browser.mjs";

const [pageFolder, modulesFolder] = process.argv.slice(2);
const puppeteer = load_puppeteer(modulesFolder);
let session;
let page;
const errors = [];

const value = (id) => page.$eval(`#${id}`, (input) => input.value);
const gutter = () => page.$$eval("#gutter [data-line]", (rows) => rows.map((row) => row.textContent));
const text = (selector) => page.$eval(selector, (node) => node.textContent);
const state = (key) => page.evaluate((name) => window.emu8088.state[name], key);
const fast_run_ends = () => page.waitForFunction(() => !window.emu8088.state.view.fast,
  { timeout: 10_000 });
const lines = () => page.$eval("#memo1", (area) => area.value);

async function press(key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

async function type_line(text) {
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
}

// File > New; a question about unsaved edits is answered with Discard.
async function new_program() {
  await press("KeyN", "Alt");
  if (await page.$("#save-changes[open]"))
    await page.click('#save-changes button[value="discard"]');
  await page.waitForSelector("#save-changes:not([open])");
}

const focused = () => page.evaluate(() => document.activeElement?.id);

async function step(times) {
  for (let i = 0; i < times; ++i) await page.click("#im_single_step");
}

before(async () => {
  session = await open_browser(puppeteer, pageFolder);
  page = await open_page(session, { errors });
});

after(async () => {
  await session?.close();
  assert.deepEqual(errors, [], "the page raised no script error");
});

test("a typed program gets its addresses, a wrong line an alert", async () => {
  await press("KeyN", "Alt");
  await page.click("#memo1");
  await type_line("MOV AL,[0010]");
  await type_line("MOV CL,[0200+BX]");
  assert.deepEqual((await gutter()).slice(0, 3), ["0100", "0103", "0107"]);

  await type_line("MOV AL,");
  await page.waitForSelector("#alert[open]");
  assert.equal(await page.$eval("#alert-text", (p) => p.textContent),
    "Η σύνταξη της εντολής είναι λάθος.");
  await page.click("#alert-hand");
  await page.waitForSelector("#alert:not([open])");
  assert.equal(await lines(), "MOV AL,[0010]\nMOV CL,[0200+BX]\n");
});

test("memory written in the memory window and a register typed in its field", async () => {
  await page.click("#Image4");
  await page.waitForSelector("#memory-window[open]");
  await page.$eval("#Edit1", (input) => { input.value = ""; });
  await page.type("#Edit1", "0010");
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#StringGrid1", (t) => t.rows[1].cells[0].textContent), "0010");
  await page.click("#StringGrid1 tr:nth-child(2) td:nth-child(2)");
  await page.keyboard.type("41");
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#StringGrid1", (t) => t.rows[1].cells[17].textContent[0]), "A");
  await page.click("#memory-close");
  await page.waitForSelector("#memory-window:not([open])");

  await page.click("#e_b_l", { clickCount: 2 });
  await page.keyboard.type("10");
  await page.keyboard.press("Tab");
  assert.equal(await value("e_b_l"), "10");
});

test("micro-steps move the values as the driver's golden session shows", async () => {
  await step(9);
  assert.deepEqual([await value("e_ab"), await value("e_db"), await value("e_ip")],
    ["0101", "A0", "0102"]);
  await step(14);
  assert.deepEqual([await value("e_a_l"), await value("e_ip")], ["41", "0103"]);
  await step(1);
  // The step's transfer blinks: its pictures are drawn lit within one animation tick.
  await page.waitForSelector("#datapath g.lit", { timeout: 2_000 });
});

test("a screenshot shows the datapath with a lit transfer in amber", async () => {
  await page.waitForSelector("#datapath g.lit");
  const shot = await page.screenshot({ encoding: "base64" });
  // Count amber pixels of the screenshot in the page itself (it decodes PNG).
  const amber = await page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`))
      .blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let count = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i] > 240 && pixels[i + 1] > 160 && pixels[i + 1] < 190 && pixels[i + 2] < 30)
        ++count;
    return count;
  }, shot);
  assert.ok(amber > 200, `amber pixels: ${amber}`);
});

test("an instruction step with its narration; back one step and back one instruction",
  async () => {
    await press("KeyL", "Alt");
    await press("F8");
    assert.deepEqual([await value("e_a_l"), await value("e_ip"), await state("micro_step")],
      ["41", "0103", 0]);
    assert.match(await text("#narration-instruction"), /^MOV AL,\[0010\]: /);
    assert.deepEqual(await page.$$eval("#narration .current span:nth-child(3)",
      (cells) => cells.map((cell) => cell.textContent)), ["AL ← MDR"]);

    await press("F7", "Control");
    assert.equal(await state("micro_step"), 32);
    await press("F8", "Control");
    assert.deepEqual([await value("e_ip"), await state("micro_step")], ["0100", 0]);
  });

// Each column's rows of the program view, as [top on the screen, text].
const program_rows = () => page.evaluate(() => {
  const area = document.getElementById("memo1");
  const style = getComputedStyle(area);
  const line = parseFloat(style.lineHeight);
  const top = area.getBoundingClientRect().top + parseFloat(style.paddingTop) - area.scrollTop;
  const rows = (id) => [...document.querySelectorAll(`#${id} [data-line]`)].map((row) =>
    [Math.round(row.getBoundingClientRect().top), row.textContent]);
  return { gutter: rows("gutter"), code: rows("code-column"),
    text: area.value.split("\n").map((text, i) => [Math.round(top + i * line), text]) };
});

test("the program view shows each line's address, bytes and text side by side; the bytes " +
  "are explained by hover, tap and keyboard", async () => {
  const { gutter: addresses, code, text: program } = await program_rows();
  const zipped = [0, 1].map((i) => [addresses[i], code[i], program[i]]);
  assert.deepEqual(zipped.map((row) => row.map(([, cell]) => cell)),
    [["0100", "A0 10 00", "MOV AL,[0010]"], ["0103", "8A 8F 00 02", "MOV CL,[0200+BX]"]]);
  // Side by side: a line's address, bytes and text on one row.
  for (const row of zipped)
    assert.ok(row.every(([top]) => Math.abs(top - row[0][0]) <= 1), JSON.stringify(row));
  const explanation = "Κωδικός λειτουργίας: A0\nΜετατόπιση: 10 00 (0010)";
  assert.equal(await page.$eval('#code-column [data-line="0"]', (row) => row.title),
    explanation);
  // The column is one stop for the keyboard: the arrows choose a line, Enter explains it.
  const tip = () => page.$eval("#tip", (node) => node.hidden ? null : node.textContent);
  await page.focus("#code-column");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
  assert.match(await tip(), /^Κωδικός λειτουργίας: 8A\n/);
  await page.keyboard.press("ArrowUp");
  assert.equal(await tip(), null);
  await page.keyboard.press("Enter");
  assert.equal(await tip(), explanation);
  await page.keyboard.press("Escape");
  assert.equal(await tip(), null);
  // View > "Κώδικας μηχανής" hides the column and shows it again.
  const shown = () => page.$eval("#code-column", (node) => node.getClientRects().length > 0);
  await page.evaluate(() => window.emu8088.do("toggle-code"));
  assert.equal(await shown(), false);
  await page.evaluate(() => window.emu8088.do("toggle-code"));
  assert.equal(await shown(), true);
});

test("a breakpoint set in the address column stops a fast run there", async () => {
  await page.click('#gutter [data-line="1"]');
  await page.waitForSelector('#gutter [data-line="1"].break');
  await press("KeyL", "Alt");
  await press("F5", "Shift");
  await fast_run_ends();
  assert.equal(await text("#status-text"), "Σημείο διακοπής: 0103");
  assert.deepEqual([await value("e_a_l"), await value("e_ip")], ["41", "0103"]);
  await page.click('#gutter [data-line="1"]');
  assert.deepEqual(await state("breakpoints"), []);
});

test("a saved program and the trace download, the program opens again; the browser keeps it",
  async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-downloads-"));
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    // A program without a file: Save asks for the name, as "Αποθήκευση ως" does.
    assert.equal(await page.title(), "*Χωρίς όνομα — Emulator 8088");
    await press("KeyS", "Control");
    await page.waitForSelector("#save-as[open]");
    assert.equal(await value("save-as-name"), "program.txt");
    await page.keyboard.press("Enter");
    const file = path.join(downloads, "program.txt");
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i)
      await new Promise((resolve) => setTimeout(resolve, 50));
    const program = await lines();
    const saved = fs.readFileSync(file, "latin1");
    assert.match(saved, /^0100 MOV AL,\[0010\]\r\n0103 MOV CL,\[0200\+BX\]\r\n/);
    assert.equal(await page.title(), "program.txt — Emulator 8088");

    await page.evaluate(() => document.querySelector('[data-do="export-trace"]').click());
    const trace = path.join(downloads, "trace.csv");
    for (let i = 0; i < 100 && !fs.existsSync(trace); ++i)
      await new Promise((resolve) => setTimeout(resolve, 50));
    assert.match(fs.readFileSync(trace, "utf8"), /^\ufeffcall,line,address,instruction,/);

    await press("KeyN", "Alt");
    assert.equal(await lines(), "");
    const press_open = press("KeyO", "Control");
    const [chooser] = await Promise.all([page.waitForFileChooser(), press_open]);
    await chooser.accept([file]);
    await page.waitForFunction(() => document.getElementById("memo1").value !== "");
    assert.equal(await lines(), program);
    assert.equal(await focused(), "memo1");
    assert.deepEqual((await gutter()).slice(0, 2), ["0100", "0103"]);

    await page.reload();
    await page.waitForSelector("body[data-ready]");
    assert.equal(await lines(), program);
    fs.rmSync(downloads, { recursive: true, force: true });
  });

test("«Αποθήκευση ως» asks for the name in a dialog of the page; Cancel saves nothing",
  async () => {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-save-as-"));
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    const open_dialog = async () => {
      await page.keyboard.down("Control");
      await press("KeyS", "Shift");
      await page.keyboard.up("Control");
      await page.waitForSelector("#save-as[open]");
    };
    await open_dialog();
    await page.click('#save-as button[value="cancel"]');
    await page.waitForSelector("#save-as:not([open])");
    await open_dialog();
    await page.keyboard.press("Escape");
    await page.waitForSelector("#save-as:not([open])");
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.deepEqual(fs.readdirSync(downloads), []);

    await open_dialog();
    assert.equal(await focused(), "save-as-name");
    await page.keyboard.type("lesson.txt");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#save-as:not([open])");
    const file = path.join(downloads, "lesson.txt");
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i)
      await new Promise((resolve) => setTimeout(resolve, 50));
    assert.match(fs.readFileSync(file, "latin1"), /^0100 MOV AL,\[0010\]\r\n/);

    // Now the program's file is lesson.txt: an edit marks the title, and Save downloads
    // under that name again without a question, clearing the mark.
    assert.equal(await page.title(), "lesson.txt — Emulator 8088");
    await page.evaluate(() => window.emu8088.do("edit-program"));
    await page.click("#memo1");
    await page.keyboard.down("Control");
    await page.keyboard.press("End");
    await page.keyboard.up("Control");
    await type_line("CLC");
    assert.equal(await page.title(), "*lesson.txt — Emulator 8088");
    await press("KeyS", "Control");
    // This browser writes the download over the first one of that name.
    const saved_again = () => /\r\n[0-9A-F]{4} CLC\r\n/.test(fs.readFileSync(file, "latin1"));
    for (let i = 0; i < 100 && !saved_again(); ++i)
      await new Promise((resolve) => setTimeout(resolve, 50));
    assert.equal(await page.$("#save-as[open]"), null, "Save asked nothing");
    assert.ok(saved_again());
    assert.deepEqual(fs.readdirSync(downloads), ["lesson.txt"]);
    assert.equal(await state("modified"), false);
    assert.equal(await page.title(), "lesson.txt — Emulator 8088");

    // After New the program has no file again: Save asks.
    await press("KeyN", "Alt");
    assert.equal(await page.title(), "Emulator 8088");
    await press("KeyS", "Control");
    await page.waitForSelector("#save-as[open]");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#save-as:not([open])");
    fs.rmSync(downloads, { recursive: true, force: true });
  });

test("Stop ends an endless fast run at once", async () => {
  await press("KeyN", "Alt");
  await page.click("#memo1");
  // A jump to its own label: a fast run makes a row with a label call by call, so it is still
  // going when Esc comes (JMP 0100 reaches the instruction limit within a few slices).
  await type_line("AGAIN: JMP AGAIN");
  await press("F5", "Shift");
  await page.waitForFunction(() => window.emu8088.state.history > 1000);
  assert.equal(await page.$eval("#stop", (button) => button.disabled), false);
  await press("Escape");
  await fast_run_ends();
  assert.equal(await page.$("dialog[open]"), null, "no limit message: the run was stopped");
});

test("a flag typed after steps clears the history: back never undoes past it", async () => {
  await new_program();
  await page.click("#memo1");
  await type_line("MOV AL,5");
  await step(2);
  assert.ok(await state("history") > 0);
  await page.click("#carry", { clickCount: 2 });
  await page.keyboard.type("1");
  assert.equal(await state("history"), 0);
  await press("F7", "Control");
  assert.equal(await value("carry"), "1");

  // A locked register takes nothing and the status line says how to unlock it.
  await page.click("#e_a_h");
  await page.keyboard.type("5");
  assert.equal(await value("e_a_h"), "00");
  assert.match(await text("#status-text"), /Επαναπροσδιορισμός Καταχωρητών/);
});

test("New and Open ask before dropping unsaved edits: Cancel keeps them", async () => {
  await new_program();
  await page.click("#memo1");
  await type_line("CLC");
  await press("KeyN", "Alt");
  await page.waitForSelector("#save-changes[open]");
  await page.click('#save-changes button[value="cancel"]');
  assert.equal(await lines(), "CLC\n");
  await press("KeyO", "Control");
  await page.waitForSelector("#save-changes[open]");
  await page.keyboard.press("Escape");
  await page.waitForSelector("#save-changes:not([open])");
  assert.equal(await lines(), "CLC\n");
  assert.equal(await state("modified"), true);
  await press("KeyN", "Alt");
  await page.click('#save-changes button[value="discard"]');
  assert.equal(await lines(), "");
});

// The core settles the answer: Save downloads the program, and New goes on only then.
test("Save in the question downloads the program, then New goes on", async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-downloads-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await new_program();
  await page.click("#memo1");
  await type_line("CMC");
  await press("KeyN", "Alt");
  await page.waitForSelector("#save-changes[open]");
  await page.click('#save-changes button[value="save"]');
  // The program has no file: its name is asked first.
  await page.waitForSelector("#save-as[open]");
  await page.keyboard.press("Enter");
  const saved = () => fs.readdirSync(downloads).filter((name) => !name.endsWith(".crdownload"));
  for (let i = 0; i < 100 && saved().length === 0; ++i)
    await new Promise((resolve) => setTimeout(resolve, 50));
  assert.equal(saved().length, 1);
  assert.match(fs.readFileSync(path.join(downloads, saved()[0]), "latin1"), /^0100 CMC\r\n/);
  assert.equal(await lines(), "");
  assert.equal(await state("modified"), false);
  fs.rmSync(downloads, { recursive: true, force: true });
});

test("undo and redo in the editor go through the core", async () => {
  await new_program();
  await page.click("#memo1");
  await type_line("CLC");
  await type_line("STC");
  const typed = await lines();
  await press("KeyZ", "Control");
  const undone = await lines();
  assert.notEqual(undone, typed);
  assert.equal((await state("memo1")).join("\n"), undone);
  await page.keyboard.down("Control");
  await press("KeyZ", "Shift");
  await page.keyboard.up("Control");
  assert.equal(await lines(), typed);
});

test("the editor takes the keyboard after New and Edit program; the memory window shows its address",
  async () => {
    await page.click("#e_a_h");
    await new_program();
    assert.equal(await focused(), "memo1");
    await type_line("CLC");
    await press("F7");
    await page.click("#e_a_h");
    await press("KeyE", "Control");
    assert.equal(await focused(), "memo1");

    await press("KeyM", "Control");
    await page.waitForSelector("#memory-window[open]");
    assert.equal(await value("Edit1"), await page.evaluate(() =>
      window.emu8088.state.memory_window.Edit1));
    assert.notEqual(await value("Edit1"), "");
    await page.click("#memory-close");
    await page.waitForSelector("#memory-window:not([open])");
  });

test("an exercise opens beside the program, F6 checks it without touching it; predict asks",
  async () => {
    await new_program();
    await page.click("#memo1");
    await type_line("MOV AL,[0200]");
    await type_line("ADD AL,[0201]");
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-exercise-"));
    const file = path.join(folder, "sum.emx");
    fs.writeFileSync(file, "title Άθροισμα\ntext Πρόσθεσε τα bytes 0200 και 0201.\n" +
      "case μικρά\npoke 0200 01 02\nprogram\nrun-fast\nexpect e_a_l 03\n" +
      "case άλλο\npoke 0200 01 02\nprogram\nrun-fast\nexpect e_a_l 04\n");
    const [chooser] = await Promise.all([page.waitForFileChooser(),
      page.evaluate(() => document.querySelector('[data-do="open-exercise"]').click())]);
    await chooser.accept([file]);
    await page.waitForSelector("#exercise-panel:not([hidden])");
    assert.equal(await text("#exercise-title"), "Άθροισμα");
    assert.equal(await text("#exercise-text"), "Πρόσθεσε τα bytes 0200 και 0201.");
    assert.equal(await lines(), "MOV AL,[0200]\nADD AL,[0201]\n");

    await step(3);
    // What the student sees of the machine; the animation may still be playing.
    const machine = () => page.evaluate(() => {
      const dump = JSON.parse(window.emu8088.core.api.dump());
      return JSON.stringify([dump.fields, dump.memo1, dump.micro_step, dump.current_line,
        dump.history, dump.memory_window.grid]);
    });
    const before = await machine();
    await press("F6");
    assert.deepEqual(await page.$$eval("#exercise-results li", (items) =>
      items.map((item) => item.textContent)),
    ["μικρά: σωστό", "άλλο: λάθος: expect failed: e_a_l=03 (expected 04)"]);
    assert.equal(await machine(), before);

    // Predict's check mark is the core's; keys 1 to 4 are the table's answer rows.
    const checked = () => page.$eval('[data-check="predict"]', (node) =>
      node.classList.contains("checked"));
    assert.equal(await checked(), false);
    await press("KeyP", "Alt");
    await page.waitForSelector("#predict:not([hidden])");
    assert.equal(await checked(), true);
    assert.ok((await state("view")).enabled.includes("answer-1"));
    const choices = await state("prediction");
    assert.equal(choices.length, 4);
    assert.match(await text("#prediction-choice-1"), /^1 /);
    await page.click("#stage");
    await press("Digit1");
    await page.waitForFunction(() => window.emu8088.state.score.endsWith("/1"));
    assert.match(await text("#prediction-verdict"), /^(Σωστά!|Λάθος: σωστό ήταν το .+)$/);
    assert.match(await text("#prediction-score"), /^σωστές [01] από 1$/);
    await page.click("#prediction-value");
    // The core checks the typed value; one that is no hex number stays to be mended.
    await page.keyboard.type("zz");
    await page.keyboard.press("Enter");
    assert.equal(await text("#prediction-verdict"), "Λάθος δεκαεξαδικός αριθμός.");
    assert.equal(await value("prediction-value"), "zz");
    assert.match(await text("#prediction-value-question"), /^Ποια τιμή θα έχει το .+ μετά την εντολή; \(F8\)$/);
    await page.keyboard.press("Backspace");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("01");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.emu8088.state.score.endsWith("/2"));
    assert.equal(await state("micro_step"), 0);
    await press("KeyP", "Alt");
    await page.waitForSelector("#predict", { hidden: true });
    assert.equal(await checked(), false);
    assert.equal(await text("#prediction-verdict"), "");
    assert.ok(!(await state("view")).enabled.includes("answer-1"));
    fs.rmSync(folder, { recursive: true, force: true });
  });

test("after switching to English the page's and the core's texts are English", async () => {
  await page.click("details.menu:nth-of-type(4) summary");
  await page.click('[data-do="language-en"]');
  assert.deepEqual(await page.$$eval("details.menu summary", (nodes) =>
    nodes.map((node) => node.textContent)), ["File", "View", "Run", "Γλώσσα / Language"]);
  assert.equal(await text("#instruction-step"), "Instruction");
  assert.equal(await page.$eval("#datapath", (svg) =>
    [...svg.querySelectorAll("text")].some((node) => node.textContent === "step duration:")),
  true);
  await press("KeyH", "Alt");
  assert.match(await text("#key-map"), /Single step \(one micro-step\)/);
  await page.click("#help button");

  await new_program();
  await page.click("#memo1");
  await type_line("MOV AL,");
  await page.waitForSelector("#alert[open]");
  assert.deepEqual([await text("#alert .title"), await text("#alert-text")],
    ["Warning!", "This instruction has a syntax error."]);
  await page.click("#alert-hand");
  // The keyboard is back in the editor.
  await page.waitForSelector("#alert:not([open])");
  await type_line("MOV AL,[0010]");
  await press("F7");
  assert.equal(await page.$eval("#narration .current span:nth-child(2)",
    (cell) => cell.textContent), "fetch");
});

test("the ALU shows the symbol of a logic step; the marks that share its place are hidden",
  async () => {
    await new_program();
    await page.click("#memo1");
    await type_line("AND AL,BL");
    for (let i = 0; i < 40 && (await state("anim_slots"))[0] !== "alu_and"; ++i)
      await page.click("#im_single_step");
    assert.equal((await state("anim_slots"))[0], "alu_and");
    const mark = '#datapath g.picture[data-name="alu_and"]';
    // Read in the same frame that finds it lit: under load the next frame may end the step.
    const lit = await page.waitForFunction((selector) => {
      const group = document.querySelector(selector);
      if (!group?.classList.contains("lit")) return null;
      const symbol = [...group.querySelectorAll("text")]
        .find((node) => getComputedStyle(node).visibility === "visible");
      const circle = [...group.querySelectorAll("circle")]
        .find((node) => getComputedStyle(node).visibility === "visible");
      if (!symbol || !circle) return { text: symbol?.textContent ?? null, inside: false };
      // The symbol stands at the mark's centre, no wider than the mark (its box's height is
      // the font's line, taller than the glyph).
      const a = symbol.getBBox(), b = circle.getBBox();
      const inside = Math.abs(a.x + a.width / 2 - (b.x + b.width / 2)) < 2 &&
        Math.abs(a.y + a.height / 2 - (b.y + b.height / 2)) < 3 && a.width <= b.width;
      return { text: symbol.textContent, inside };
    }, { timeout: 2_000, polling: "raf" }, mark);
    const shown = await lit.jsonValue();
    assert.deepEqual(shown, { text: "∧", inside: true });
    // Unlit, the other operations' marks draw nothing at all.
    const unlit = await page.$$eval('#datapath g.picture:not(.lit)',
      (groups) => groups.filter((g) => ["alu_or", "alu_shl", "alu_div"].includes(g.dataset.name))
        .map((g) => [...g.querySelectorAll("*")]
          .filter((node) => getComputedStyle(node).visibility === "visible").length));
    assert.deepEqual(unlit, [0, 0, 0]);
  });
