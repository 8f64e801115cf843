// Replays every golden session script through the WebAssembly driver (emu8088-cli.js)
// under node and compares what it prints with the golden output the native driver matches.
// Usage: node cli_golden.mjs PATH/emu8088-cli.js PATH/sessions
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const [driver, sessions] = process.argv.slice(2).map((p) => path.resolve(p));
if (!driver || !sessions) {
  console.error("usage: node cli_golden.mjs EMU8088_CLI_JS SESSIONS_DIR");
  process.exit(2);
}

// Same shape as the native golden test: standard output, the exit status, standard error.
function replay(script) {
  // Scripts name their files relative to a scratch directory of their own.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-web-"));
  try {
    const run = spawnSync(process.execPath, [driver, script], {
      cwd: scratch,
      encoding: "utf8",
      timeout: 60_000,
    });
    if (run.error) throw run.error;
    return `${run.stdout}--- exit ${run.status}\n${run.stderr}`;
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

const names = fs
  .readdirSync(sessions)
  .filter((name) => name.endsWith(".emu"))
  .sort();

test("there are golden sessions to replay", () => assert.ok(names.length > 0));

for (const name of names) {
  test(name, () => {
    const script = path.join(sessions, name);
    const golden = script.replace(/\.emu$/, ".out");
    assert.equal(replay(script), fs.readFileSync(golden, "utf8"));
  });
}

test("a program saved by the driver under node can be read back", () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "emu8088-web-"));
  try {
    fs.writeFileSync(path.join(scratch, "save.emu"), "new\nline MOV AL,5\nsave p.txt\n");
    const run = spawnSync(process.execPath, [driver, "save.emu"], { cwd: scratch });
    assert.equal(run.status, 0);
    const mode = fs.statSync(path.join(scratch, "p.txt")).mode;
    assert.equal(mode & 0o600, 0o600, `mode ${mode.toString(8)}`);
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});
