# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages named as arguments that are not installed yet:
# as root with apt-get, otherwise through sudo, otherwise it prints the exact
# command and fails.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  # Another installer may hold the lock for a while; wait for it instead of failing.
  local apt=(apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${apt[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${apt[@]}"
  elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${apt[@]}"
  else
    echo "error: these Debian packages are missing and I cannot install them without root:" >&2
    echo "  sudo apt-get update && sudo ${apt[*]}" >&2
    return 1
  fi
}

# What building the program needs; lrelease (qt6-l10n-tools) compiles the
# English texts, and Qt's own German texts come with qt6-translations-l10n.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libxcb1-dev pkg-config fonts-liberation2 fonts-dejavu-core
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# What building the page for the browser needs besides (scripts/build-web):
# emscripten, Python for its table of texts, fontconfig to find the font it embeds
# and fontTools to cut it to the characters the page shows.
WEB_BUILD_PACKAGES=(emscripten python3 fontconfig fonttools)
# What the page's tests need: Debian's Chromium and Firefox ESR, Node.js for
# the harness (puppeteer-core drives the browsers installed here), WebKitGTK's
# WebDriver and Python's selenium for the tests in WebKit, ImageMagick's import
# for screenshots, and the desktop of the accessibility tests. npm comes
# with some builds of Node.js and is a package of its own in Debian, so
# ensure_npm asks for it only where the command is missing.
WEB_TEST_PACKAGES=(chromium firefox-esr webkit2gtk-driver python3-selenium nodejs imagemagick xvfb xdotool dbus at-spi2-core
                   python3-pyatspi openbox x11-utils)
ensure_npm() {
  command -v npm >/dev/null 2>&1 || ensure_packages npm
}
