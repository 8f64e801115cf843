#!/usr/bin/env bash
# Builds emu8088 and runs every test: the normal build, the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the WebAssembly build's tests
# (the driver under node, the page in headless chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
emu8088_ensure_packages $EMU8088_WEB_PACKAGES $EMU8088_BROWSER_PACKAGES

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

# Every build is configured with the options its tests need, whatever its cache holds
# (run.sh configures build/ without tests), and a test run that finds no test fails.
echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DEMU8088_TESTS=ON -DEMU8088_GUI=ON \
  -DEMU8088_BENCH=ON -DEMU8088_SANITIZE=OFF -DEMU8088_FUZZ=OFF >/dev/null
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs"

echo "== desktop metadata and the Debian package"
desktop-file-validate data/*.desktop
appstreamcli validate --no-net data/*.metainfo.xml
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/emu8088_*.deb)
dpkg-deb --field "$deb" Depends
# Read whole before grep: grep -q stops early, and pipefail would count the writer's
# broken pipe as a failure.
contents=$(dpkg-deb --contents "$deb")
grep -q ./usr/bin/emu8088-cli <<<"$contents"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEMU8088_SANITIZE=ON \
  -DEMU8088_TESTS=ON -DEMU8088_GUI=OFF -DEMU8088_BENCH=OFF -DEMU8088_FUZZ=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j "$jobs"

echo "== WebAssembly build, its tests under node and the page in chromium"
emu8088_ensure_puppeteer build-web/page-tests
bash tools/web.sh --build-only
ctest --test-dir build-web --no-tests=error --output-on-failure -j "$jobs"
