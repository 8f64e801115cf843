// The shared scenarios (tests/conformance) played on the page in chromium by keys and
// clicks, each from a fresh start with nothing stored; the state the page ends in must be
// the state the driver (under node) ends in after the same script.
// Usage: node conformance.mjs BUILD_WEB_PAGE_FOLDER NODE_MODULES_FOLDER SCENARIO_FOLDER
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { load_puppeteer, open_browser } from "./browser.mjs";

const [pageFolder, modulesFolder, scenarioFolder] = process.argv.slice(2);
const driver = path.resolve(pageFolder, "..", "emu8088-cli.js");
const puppeteer = load_puppeteer(modulesFolder);
let session;
const errors = [];

before(async () => {
  session = await open_browser(puppeteer, pageFolder);
});

after(async () => {
  await session?.close();
  assert.deepEqual(errors, [], "the page raised no script error");
});

// The driver's dump at the end of `script`, run in a scratch folder.
function driver_dump(script) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-conformance-"));
  try {
    const out = execFileSync(process.execPath, [driver], { input: script, cwd: folder });
    const dumps = out.toString("utf8").split("\n").filter((line) => line.startsWith("{"));
    return JSON.parse(dumps.at(-1));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// A page in a browser context of its own: nothing stored by an earlier scenario.
async function open_fresh_page() {
  const browser = session.browser;
  const context = await (browser.createBrowserContext?.() ?? browser.createIncognitoBrowserContext());
  const page = await context.newPage();
  page.on("pageerror", (error) => errors.push(error.message));
  await page.setViewport({ width: 1920, height: 1080 });
  await page.goto(session.url);
  await page.waitForSelector("body[data-ready]", { timeout: 15_000 });
  return { page, context };
}

class Player {
  constructor(page) {
    this.page = page;
  }

  async key(key, ...modifiers) {
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }

  // An alert is closed with a click on its hand, as the user does.
  async close_alerts() {
    if (await this.page.$("#alert[open]")) {
      await this.page.click("#alert-hand");
      await this.page.waitForSelector("#alert:not([open])");
    }
  }

  async still() {
    await this.page.waitForFunction(() => {
      const state = window.emu8088.core.state();
      return !state.timer1.enabled && !state.timer2.enabled && !state.view.fast;
    }, { timeout: 60_000 });
  }

  async play(line) {
    const page = this.page;
    const [word, ...words] = line.split(" ");
    const rest = words.join(" ");
    const count = rest === "" ? 1 : Number(rest);
    const times = async (key, ...modifiers) => {
      for (let i = 0; i < count; ++i) await this.key(key, ...modifiers);
    };
    switch (word) {
      case "new":
        await this.key("KeyN", "Alt");
        if (await page.$("#save-changes[open]")) {
          await page.click('#save-changes button[value="discard"]');
          await page.waitForSelector("#save-changes:not([open])");
        }
        break;
      case "line":
      case "type":
        await page.focus("#memo1");
        await page.keyboard.type(rest);
        if (word === "line") await page.keyboard.press("Enter");
        break;
      case "enter":
        await page.focus("#memo1");
        await page.keyboard.press("Enter");
        break;
      case "undo":
        await page.focus("#memo1");
        await this.key("KeyZ", "Control");
        break;
      case "redo":
        await page.focus("#memo1");
        await this.key("KeyZ", "Control", "Shift");
        break;
      case "set": {
        const [field, ...text] = words;
        await page.click(`#${field}`);
        await this.key("KeyA", "Control");
        await page.keyboard.type(text.join(" "));
        await page.keyboard.press("Tab");
        break;
      }
      case "step": await times("F7"); break;
      case "step-instruction": await times("F8"); break;
      case "back": await times("F7", "Control"); break;
      case "back-instruction": await times("F8", "Control"); break;
      case "break":
      case "unbreak":
        await page.click(`#gutter [data-line="${rest}"]`);
        break;
      case "run-fast": await this.key("F5", "Shift"); break;
      case "run": await this.key("KeyR", "Alt"); break;
      case "stop": await this.key("Escape"); break;
      case "run-to":
        // The caret at the end of the line, as a click there puts it.
        await page.$eval("#memo1", (area, line) => {
          const lines = area.value.split("\n");
          const end = lines.slice(0, line + 1).join("\n").length;
          area.focus();
          area.setSelectionRange(end, end);
          area.dispatchEvent(new MouseEvent("click", { bubbles: true }));
        }, Number(rest));
        await this.key("F4");
        break;
      case "speed":
        await page.$eval("#TrackBar1", (slider, value) => {
          slider.value = value;
          slider.dispatchEvent(new Event("input", { bubbles: true }));
          slider.dispatchEvent(new Event("change", { bubbles: true }));
        }, rest);
        break;
      case "wait":
      case "dump":
        await this.still();
        break;
      case "reset-data":
      case "clear-memory":
      case "clear-registers":
      case "unlock-registers":
        await page.evaluate((action) => document.querySelector(`[data-do="${action}"]`).click(),
          word);
        break;
      case "memory":
        await this.memory(words);
        break;
      // Execute > "Πρόβλεψη" turns the mode on or off; a choice's key, away from the fields.
      case "predict": await this.key("KeyP", "Alt"); break;
      case "answer":
        await page.evaluate(() => document.activeElement?.blur());
        await this.key(`Digit${rest}`);
        break;
      default:
        assert.fail(`the page runner cannot give: ${line}`);
    }
    await this.close_alerts();
  }

  async memory([action, ...args]) {
    const page = this.page;
    switch (action) {
      case undefined:
        await page.click("#Image4");
        await page.waitForSelector("#memory-window[open]");
        break;
      case "start":
        await page.click("#Edit1", { clickCount: 3 });
        await page.keyboard.type(args.join(" "));
        await page.keyboard.press("Enter");
        break;
      case "cell": {
        const [row, col, text] = args;
        await page.click(`#StringGrid1 tr:nth-child(${Number(row) + 1}) td:nth-child(${Number(col) + 1})`);
        await page.keyboard.type(text);
        break;
      }
      case "enter":
        await page.keyboard.press("Enter");
        break;
      case "close":
        await page.click("#memory-close");
        await page.waitForSelector("#memory-window:not([open])");
        break;
      default:
        assert.fail(`the page runner cannot give: memory ${action}`);
    }
  }
}

const scenarios = fs.readdirSync(scenarioFolder).filter((name) => name.endsWith(".txt")).sort();
assert.ok(scenarios.length > 0);

for (const name of scenarios) {
  test(`the page ends ${name} as the driver does`, async () => {
    const script = fs.readFileSync(path.join(scenarioFolder, name), "utf8");
    const expected = driver_dump(script);
    const { page, context } = await open_fresh_page();
    try {
      const player = new Player(page);
      let dump = null;
      for (const line of script.split("\n")) {
        if (line.trim() === "" || line.startsWith("#")) continue;
        await player.play(line);
        if (line === "dump") dump = JSON.parse(await page.evaluate(() => window.emu8088.core.api.dump()));
      }
      const differing = Object.keys({ ...expected, ...dump }).filter(
        (key) => JSON.stringify(expected[key]) !== JSON.stringify(dump[key]));
      assert.deepEqual(differing.map((key) => [key, dump[key]]),
        differing.map((key) => [key, expected[key]]));
    } finally {
      await context.close();
    }
  });
}
