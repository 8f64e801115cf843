// Measures the browser version against its goals: the module's size, page load to the
// first drawn datapath, a micro-step with its repaint in the page, a fast run in the page,
// the WebAssembly driver's speed against the native one on the same scripts, and the fast
// run alone (without node's start and the module's compile) under node and in the page.
// Usage: node bench/web/page_bench.mjs BUILD_WEB NODE_MODULES_FOLDER NATIVE_CLI
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

import { load_puppeteer, open_browser, open_page } from "../../tests/web/page/browser.mjs";

const [buildWeb, modulesFolder, nativeCli] = process.argv.slice(2).map((p) => path.resolve(p));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const wasm = fs.readFileSync(path.join(buildWeb, "web", "emu8088-web.wasm"));
const glue = fs.readFileSync(path.join(buildWeb, "web", "emu8088-web.js"));
console.log(`module: ${wasm.length} bytes (${zlib.gzipSync(wasm).length} gzipped); ` +
  `its JavaScript ${glue.length} bytes`);

let pageRun = [];
const session = await open_browser(load_puppeteer(modulesFolder), path.join(buildWeb, "web"));
try {
  // Load: navigation start to the first frame after the datapath was drawn, new tabs.
  const loads = [];
  for (let i = 0; i < 7; ++i) {
    const page = await open_page(session);
    await page.waitForFunction(() => window.emu8088.firstFrameAt !== undefined);
    loads.push(await page.evaluate(() => window.emu8088.firstFrameAt));
    await page.close();
  }
  console.log(`load to first drawn datapath: median ${median(loads).toFixed(0)} ms ` +
    `(of ${loads.map((ms) => ms.toFixed(0)).join(", ")})`);

  // A micro-step: the core's call, the new state shown in the fields, the editor and the
  // picture, and the browser's style and layout forced at once.
  const page = await open_page(session);
  const steps = await page.evaluate(() => {
    const emu = window.emu8088;
    emu.act(() => [...emu.core.command("new"), ...emu.core.command("line MOV AL,[0010]"),
      ...emu.core.command("line ADD AL,5"), ...emu.core.command("line JMP 0100")]);
    const times = [];
    for (let i = 0; i < 500; ++i) {
      const start = performance.now();
      emu.act(() => emu.core.command("step"));
      document.getElementById("stage").getBoundingClientRect();
      getComputedStyle(document.querySelector("#datapath g")).fill;
      times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    return { median: times[250], p95: times[475] };
  });
  console.log(`micro-step with repaint in the page: median ${steps.median.toFixed(2)} ms, ` +
    `95th percentile ${steps.p95.toFixed(2)} ms`);

  // A fast run in the page to its limit of 1,000,000 instructions (an endless loop), in
  // the slices the page makes, with a repaint after each.
  const fast = await page.evaluate(() => new Promise((resolve) => {
    const emu = window.emu8088;
    emu.act(() => [...emu.core.command("new"), ...emu.core.command("line JMP 0100")]);
    const start = performance.now();
    emu.fast_run("run-fast");
    const wait = () => {
      if (emu.state.view.fast) return setTimeout(wait, 5);
      resolve({ ms: performance.now() - start, instructions: emu.state.history });
    };
    wait();
  }));
  console.log(`fast run in the page, 1,000,000 instructions (JMP 0100): ${fast.ms.toFixed(0)} ms ` +
    `wall clock`);

  // The run alone in the page: the loop of the driver benchmark below, to the limit of
  // 1,000,000 instructions, in the page's slices with no repaint between them; five runs,
  // the first of which also pays the browser's optimising compile of the code it runs.
  const runs = await page.evaluate(() => {
    const core = window.emu8088.core;
    const times = [];
    for (let i = 0; i < 5; ++i) {
      for (const line of ["new", "line MOV AL,[0010]", "line ADD AL,5", "line JMP 0100"])
        core.command(line);
      const start = performance.now();
      core.fast_start("run-fast");
      while (core.fast_continue()[0]) {}
      times.push(performance.now() - start);
    }
    return times;
  });
  pageRun = runs;
  console.log(`the run alone in the page (MOV AL,[0010] / ADD AL,5 / JMP 0100 to the limit): ` +
    `${runs.map((ms) => ms.toFixed(0)).join(", ")} ms wall clock`);
} finally {
  await session.close();
}

// Speed of the WebAssembly core against the native one: the same scripts through both
// drivers, 2,000,000 micro-steps (a loop of memory reads, additions and a jump) and a fast
// run of 1,000,000 instructions.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-bench-"));
const scripts = {
  "2,000,000 micro-steps": "new\nline MOV AL,[0010]\nline ADD AL,5\nline JMP 0100\n" +
    "step 2000000\nprint e_ip\n",
  "fast run of 1,000,000 instructions": "new\nline MOV AL,[0010]\nline ADD AL,5\n" +
    "line JMP 0100\nrun-fast\nprint e_ip\n",
};
// CPU time (user and system) of the process, so that other load on the machine counts less.
const time = (command, args, count = 3) => {
  const runs = [];
  for (let i = 0; i < count; ++i) {
    const times = execFileSync("bash", ["-c", '"$0" "$@" >/dev/null; times', command, ...args],
      { encoding: "utf8" }).trim().split("\n")[1];
    const seconds = times.split(/\s+/).map((t) => {
      const [, minutes, secs] = /(\d+)m([\d.]+)s/.exec(t);
      return Number(minutes) * 60 + Number(secs);
    });
    runs.push((seconds[0] + seconds[1]) * 1000);
  }
  return median(runs);
};
const script = path.join(folder, "script.emu");
const drivers = {
  native: (count) => time(nativeCli, [script], count),
  web: (count) => time(process.execPath, [path.join(buildWeb, "emu8088-cli.js"), script], count),
};
for (const [name, text] of Object.entries(scripts)) {
  fs.writeFileSync(script, text);
  const native = drivers.native();
  const web = drivers.web();
  console.log(`${name}, CPU time: native ${native.toFixed(0)} ms, WebAssembly under node ` +
    `${web.toFixed(0)} ms: ${(native / web).toFixed(2)} of the native speed`);
}

// The fast run alone: the script of the fast run less the same script without it, so that
// node's start and the module's compile (which the page pays once, at load) do not count;
// medians of 5.
const runAlone = {};
for (const [driver, measure] of Object.entries(drivers)) {
  fs.writeFileSync(script, scripts["fast run of 1,000,000 instructions"]);
  const whole = measure(5);
  fs.writeFileSync(script, scripts["fast run of 1,000,000 instructions"].replace("run-fast\n", ""));
  runAlone[driver] = whole - measure(5);
}
console.log(`the fast run alone, CPU time less the same script without the run: native ` +
  `${runAlone.native.toFixed(0)} ms, WebAssembly under node ${runAlone.web.toFixed(0)} ms: ` +
  `${(runAlone.native / runAlone.web).toFixed(2)} of the native speed`);
if (pageRun.length > 0) {
  const inPage = median(pageRun);
  console.log(`the fast run alone in the page against the native one: median ` +
    `${inPage.toFixed(0)} ms: ${(runAlone.native / inPage).toFixed(2)} of the native speed ` +
    `(first run ${pageRun[0].toFixed(0)} ms: ${(runAlone.native / pageRun[0]).toFixed(2)})`);
}
fs.rmSync(folder, { recursive: true, force: true });
