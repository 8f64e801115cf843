#!/usr/bin/env bash
# Builds the browser version into build-web/ (the page, its WebAssembly module, and the
# headless driver emu8088-cli.js for node) and serves it on 127.0.0.1 for a try.
# build-web/ holds static files only: copy it to any web server.
# Usage: bash tools/web.sh [PORT]   (default 8088; --build-only builds and stops)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
emu8088_ensure_packages $EMU8088_WEB_PACKAGES

# Debian's emscripten finds its JavaScript optimiser's parser (acorn) here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

echo "== build (WebAssembly)"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DEMU8088_TESTS=ON >/dev/null
cmake --build build-web -j 2

[ "${1:-}" = "--build-only" ] && exit 0
exec node web/serve.mjs build-web/web "${1:-8088}"
