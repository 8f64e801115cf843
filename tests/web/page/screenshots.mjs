// Takes the pictures of the page: at each screen class (a phone and a tablet either way
// up, a laptop, a desktop), with a short program part-way through a transfer and a
// breakpoint; on the small screens the figure's pane, and the program's and the
// narration's on the phone (the program's either way up). Then, on the desktop screen, the
// ALU at an AND step, at a shift by CL (dark theme) and CALL's arrow from IP.
// Usage: node screenshots.mjs BUILD_WEB_PAGE_FOLDER NODE_MODULES_FOLDER OUTPUT_FOLDER
import path from "node:path";

import { load_puppeteer, open_browser, open_page } from "./browser.mjs";

const kScreens = [[390, 844, true], [844, 390, true], [768, 1024, true], [1024, 768, true],
  [1280, 800, false], [1920, 1080, false]];

const [pageFolder, modulesFolder, output] = process.argv.slice(2);
const session = await open_browser(load_puppeteer(modulesFolder), pageFolder);
try {
  for (const [width, height, touch] of kScreens) {
    const page = await open_page(session, { width, height, touch });
    await page.evaluate(() => window.emu8088.act(() => [
      ...window.emu8088.core.command("new"),
      ...window.emu8088.core.command("line MOV AL,[0010+BX]"),
      ...window.emu8088.core.command("line ADD AL,5"),
      ...window.emu8088.core.command("line MOV [0011],AL"),
      ...window.emu8088.core.command("poke 0010 41"),
      ...window.emu8088.core.command("break 2"),
      ...window.emu8088.core.command("step 12"),
    ]));
    if (await page.$eval("body", (body) => body.dataset.layout === "tabs"))
      await page.click('#panes [data-pane="figure"]');
    // A transfer at a tick that lights a bus and its arrow.
    await page.click("#im_single_step");
    await page.waitForFunction(() => window.emu8088.state.highlighted.length >= 2,
      { timeout: 5_000 });
    await page.evaluate(() => { window.emu8088.clock = null; });
    const shoot = async (name) => {
      const file = path.join(output, `page-${width}x${height}${name}.png`);
      await page.screenshot({ path: file });
      console.log(file);
    };
    await shoot("");
    for (const pane of { 390: ["program", "narration"], 844: ["program"] }[width] ?? []) {
      await page.click(`#panes [data-pane="${pane}"]`);
      await shoot(`-${pane}`);
    }
    await page.close();
  }

  const kAluMoments = [
    ["and-light", "light", ["MOV AL,3C", "AND AL,0F"], "alu_and"],
    ["shl-by-cl-dark", "dark", ["MOV CL,3", "MOV AX,11", "SHL AX,CL"], "alu_shl"],
    ["call-light", "light", ["CALL 0100"], "im_from_ip_data"],
  ];
  for (const [name, theme, lines, picture] of kAluMoments) {
    const page = await open_page(session, { width: 1920, height: 1080, touch: false });
    await page.evaluate((theme, lines) => {
      window.emu8088.set_theme(theme);
      window.emu8088.act(() => [
        ...window.emu8088.core.command("new"),
        ...lines.flatMap((line) => window.emu8088.core.command(`line ${line}`)),
      ]);
    }, theme, lines);
    // Steps until the picture lights, then holds the moment while it is drawn lit.
    const lit = `#datapath g.picture[data-name="${picture}"].lit`;
    for (let i = 0; i < 60 && !(await page.$(lit)); ++i) {
      await page.click("#im_single_step");
      await page.waitForSelector(lit, { timeout: 400 }).catch(() => {});
    }
    await page.evaluate(() => { window.emu8088.clock = null; });
    const file = path.join(output, `page-alu-${name}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    await page.close();
  }
} finally {
  await session.close();
}
