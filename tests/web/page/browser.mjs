// Starts the page's server and the system's chromium, headless, with a fresh profile
// and nothing that reaches the network.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

import { serve } from "../../../web/serve.mjs";

export const kChromium = process.env.EMU8088_CHROMIUM ?? "/usr/bin/chromium";

// puppeteer-core comes from the folder tools/test.sh installed it into.
export function load_puppeteer(modulesFolder) {
  return createRequire(path.join(path.resolve(modulesFolder), "package.json"))("puppeteer-core");
}

export async function open_browser(puppeteer, pageFolder) {
  const server = await serve(pageFolder, 0);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      `--user-data-dir=${profile}`],
  });
  return {
    browser,
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new tab with the page loaded and its core started; by default on a screen wide enough
// for the figure, the code column and the narration side by side. `touch` makes it a
// phone's or a tablet's screen.
export async function open_page(session,
  { width = 1920, height = 1080, touch = false, errors = [] } = {}) {
  const page = await session.browser.newPage();
  page.on("pageerror", (error) => errors.push(error.message));
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  await page.goto(session.url);
  await page.waitForSelector("body[data-ready]", { timeout: 15_000 });
  return page;
}
