// Takes the README's pictures of the page: 1280x800 and 1920x1080, light and dark, with
// a short program part-way through a transfer, a breakpoint, the code column and the
// narration.
// Usage: node screenshots.mjs BUILD_WEB_PAGE_FOLDER NODE_MODULES_FOLDER OUTPUT_FOLDER
import path from "node:path";

import { load_puppeteer, open_browser, open_page } from "./browser.mjs";

const [pageFolder, modulesFolder, output] = process.argv.slice(2);
const session = await open_browser(load_puppeteer(modulesFolder), pageFolder);
try {
  for (const [width, height] of [[1280, 800], [1920, 1080]]) {
    for (const theme of ["light", "dark"]) {
      const page = await open_page(session, { width, height });
      await page.evaluate((name) => window.emu8088.set_theme(name), theme);
      await page.evaluate(() => window.emu8088.act(() => [
        ...window.emu8088.core.command("new"),
        ...window.emu8088.core.command("line MOV AL,[0010+BX]"),
        ...window.emu8088.core.command("line ADD AL,5"),
        ...window.emu8088.core.command("line MOV [0011],AL"),
        ...window.emu8088.core.command("poke 0010 41"),
        ...window.emu8088.core.command("break 2"),
        ...window.emu8088.core.command("step 12"),
      ]));
      // A transfer at a tick that lights a bus and its arrow.
      await page.click("#im_single_step");
      await page.waitForFunction(() => window.emu8088.state.highlighted.length >= 2,
        { timeout: 5_000 });
      await page.evaluate(() => { window.emu8088.clock = null; });
      const file = path.join(output, `web-${width}x${height}-${theme}.png`);
      await page.screenshot({ path: file });
      console.log(file);
      await page.close();
    }
  }
} finally {
  await session.close();
}
