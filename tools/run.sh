#!/usr/bin/env bash
# Builds emu8088 and opens it. Without a display it replays the demonstration
# session through the headless driver instead.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
emu8088_ensure_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DEMU8088_TESTS=OFF -DEMU8088_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"

if [ -x build/src/gui/emu8088 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/src/gui/emu8088 "$@"
fi
echo "No display (or no desktop program): replaying examples/demo.emu with emu8088-cli"
exec build/emu8088-cli examples/demo.emu
