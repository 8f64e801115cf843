# Sourced by run.sh and test.sh: makes sure the Debian packages the build needs are here.
# As root it installs what is missing; otherwise it prints the exact command and stops.

# nasm is the independent encoder the machine-code tests compare against.
# qt6-tools-dev and qt6-l10n-tools compile the window's translations; desktop-file-utils,
# appstream and dpkg-dev check the desktop metadata and build the Debian package.
EMU8088_PACKAGES="cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core nasm
  qt6-tools-dev qt6-l10n-tools desktop-file-utils appstream dpkg-dev"
# The browser version (tools/web.sh) and its tests in a real browser (tools/test.sh).
EMU8088_WEB_PACKAGES="emscripten nodejs"
EMU8088_BROWSER_PACKAGES="chromium"

emu8088_ensure_packages() {
  local missing=""
  for pkg in $EMU8088_PACKAGES "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $pkg"
    fi
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "emu8088 needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
    exit 1
  fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing >/dev/null ||
    { echo "apt-get install failed" >&2; exit 1; }
}

# puppeteer-core from the npm registry, as tests/web/page/package-lock.json pins it, into
# FOLDER/node_modules. It drives the system's chromium and downloads no browser.
emu8088_ensure_puppeteer() {
  local folder=$1
  [ -d "$folder/node_modules/puppeteer-core" ] &&
    cmp -s tests/web/page/package-lock.json "$folder/package-lock.json" && return 0
  if ! command -v npm >/dev/null; then
    emu8088_ensure_packages npm
  fi
  mkdir -p "$folder"
  cp tests/web/page/package.json tests/web/page/package-lock.json "$folder/"
  echo "Installing puppeteer-core into $folder"
  (cd "$folder" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) ||
    { echo "npm ci failed" >&2; exit 1; }
}
