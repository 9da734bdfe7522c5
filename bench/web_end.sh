#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's figures in Debian's Chromium, Firefox ESR and WebKitGTK beside
# the desktop's in one run (WebKit's MiniBrowser on an X server of its own,
# through tests/web/run_web_test.sh --xvfb, as large as the 4K screen):
# builds the page (scripts/build-web) and the native model benchmark, then
# prints the native End sweep (bench/model_speed, x87) and the native End from
# the key press to the screen (bench/end_to_end.sh), and the page's first
# frame and End sweep in WebAssembly (bench/web_end.js), and the program's
# page: its first frame and End from the key press to the frame that shows
# it (bench/web_program_end.js).
#   bench/web_end.sh [--rounds N]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=11
if [ "${1:-}" = --rounds ]; then rounds=$2; fi
INTERFERENZ_JOBS=${INTERFERENZ_JOBS:-6} scripts/build-web >/dev/null
cmake build -DINTERFERENZ_BENCH=ON >/dev/null
cmake --build build --target model_speed end_to_end interferenz >/dev/null
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund >/dev/null)
fi
echo "native (build/bench/model_speed):"
build/bench/model_speed --path x87 | grep "End sweep"
echo "native End from the key press to the screen (bench/end_to_end.sh, multiple slit, 3 slits at 40 %):"
bench/end_to_end.sh --rounds "$rounds" --screens "1024x768 3840x2160" --setup multi3
echo "Chromium ($(/usr/bin/chromium --version 2>/dev/null | head -n 1)):"
node bench/web_end.js --page=build-web/interferenz_proof.html --rounds="$rounds"
node bench/web_program_end.js --page=build-web/interferenz.html --rounds="$rounds"
echo "Firefox ($(/usr/bin/firefox-esr --version 2>/dev/null | head -n 1)):"
node bench/web_end.js --engine=firefox --page=build-web/interferenz_proof.html --rounds="$rounds"
node bench/web_program_end.js --engine=firefox --page=build-web/interferenz.html --rounds="$rounds"
echo "WebKit (WebKitGTK $(dpkg-query -W -f '${Version}' libwebkit2gtk-4.1-0 2>/dev/null), MiniBrowser on its own Xvfb of 3840 x 2200):"
bash tests/web/run_web_test.sh --xvfb=3840x2200 bench/web_end.js --engine=webkit --page="$PWD/build-web/interferenz_proof.html" \
  --rounds="$rounds"
bash tests/web/run_web_test.sh --xvfb=3840x2200 bench/web_program_end.js --engine=webkit --page="$PWD/build-web/interferenz.html" \
  --rounds="$rounds"
