#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the page's node tests in a scratch folder of its own, with
# --xvfb on an Xvfb of its own (tests/support/xvfb.sh); everything it
# started ends with it.
#   run_web_test.sh [--xvfb[=WxH]] TEST.js [--engine=chromium|firefox|webkit] [test options...]
set -u
here=$(dirname "$0")
. "$here/../support/xvfb.sh"
xvfb=0
xvfb_screen=1024x768
case ${1:-} in
  --xvfb) xvfb=1; shift ;;
  --xvfb=*) xvfb=1; xvfb_screen=${1#--xvfb=}; shift ;;
esac
test_js=$1
shift
page=
browser=/usr/bin/chromium
for a in "$@"; do
  case $a in
    --page=*) page=${a#--page=} ;;
    --engine=firefox) browser=/usr/bin/firefox-esr ;;
    --engine=webkit) browser=/usr/bin/WebKitWebDriver ;;
  esac
done
if [ -n "$page" ] && [ ! -f "$page" ]; then
  echo "web: $page is not built (scripts/build-web builds it); skipping" >&2
  exit 77
fi
for tool in node "$browser"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "web: $tool is not installed (apt-get install chromium firefox-esr webkit2gtk-driver nodejs); skipping" >&2
    exit 77
  fi
done
for module in puppeteer-core axe-core lighthouse; do
  if [ ! -d "$here/node_modules/$module" ]; then
    echo "web: $module is not installed (cd tests/web && npm ci); skipping" >&2
    exit 77
  fi
done
if [ "$xvfb" = 1 ] && ! command -v Xvfb >/dev/null 2>&1; then
  echo "web: Xvfb is not installed; skipping" >&2
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-web.XXXXXX")
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if [ "$xvfb" = 1 ]; then
  if ! start_xvfb "$work" "${xvfb_screen}x24" 700; then
    echo "web: could not start Xvfb on a free display" >&2
    cat "$work/xvfb.log" >&2 2>/dev/null
    exit 1
  fi
  pids+=("$xvfb_pid")
  set -- "--display=:$xvfb_display" "$@"
fi
mkdir -p "$work/test"
node "$test_js" "--work=$work/test" "$@" &
pids+=("$!")
wait "$!"
status=$?
pids=("${pids[@]:0:${#pids[@]}-1}")
exit "$status"
