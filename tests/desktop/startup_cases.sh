#!/usr/bin/env bash
# Start-up without a reachable window system, and on screens too small for
# the layout: each case with the exit code and what the program says.
#   startup_cases.sh PROGRAM PROGRAM_WITHOUT_WAYLAND_PLATFORM
set -u
. "$(dirname "$0")/../support/xvfb.sh"
program=$1
no_wayland=$2
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "startup: $tool is not installed; skipping" >&2
    exit 77
  fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-startup.XXXXXX")
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
mkdir -m 700 "$work/runtime"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A display number that no server holds.
dead=
for attempt in $(seq 0 63); do
  n=$((100 + ($$ + attempt * 41) % 900))
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then dead=$n; break; fi
done

# name | environment | program | exit code | the one line on stderr
cases=(
  "dead DISPLAY|DISPLAY=:$dead|$program|1|interferenz: no window system can be reached; tried xcb (no X server on DISPLAY=:$dead)"
  "dead DISPLAY, X11 asked for|DISPLAY=:$dead QT_QPA_PLATFORM=xcb|$program|1|interferenz: no window system can be reached; tried xcb (no X server on DISPLAY=:$dead)"
  "no compositor on WAYLAND_DISPLAY|WAYLAND_DISPLAY=wayland-none|$program|1|interferenz: no window system can be reached; tried wayland (no compositor on WAYLAND_DISPLAY=wayland-none), xcb (DISPLAY is not set)"
  "Wayland without its platform plugin|WAYLAND_DISPLAY=wayland-none|$no_wayland|1|interferenz: no window system can be reached; tried wayland (Qt's platform plugin is not installed), xcb (DISPLAY is not set)"
  "both dead|WAYLAND_DISPLAY=wayland-none DISPLAY=:$dead|$program|1|interferenz: no window system can be reached; tried wayland (no compositor on WAYLAND_DISPLAY=wayland-none), xcb (no X server on DISPLAY=:$dead)"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name environment exe want_code want_line <<<"$c"
  # shellcheck disable=SC2086
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" $environment "$exe" >"$work/out" 2>"$work/err"
  code=$?
  got=$(cat "$work/err")
  [ "$code" = "$want_code" ] || fail "$name: exit code $code, want $want_code"
  [ "$got" = "$want_line" ] || fail "$name: said \"$got\", want \"$want_line\""
  [ -s "$work/out" ] && fail "$name: wrote to stdout"
  echo "ok: $name"
done

# Small and scaled screens: the window appears, nothing is said, Esc ends it.
# name | screen | environment
screens=(
  "tiny screen|320x200x24|"
  "low screen|1024x100x24|"
  "scale factor 3|1024x768x24|QT_SCALE_FACTOR=3"
)
for c in "${screens[@]}"; do
  IFS='|' read -r name screen environment <<<"$c"
  if ! start_xvfb "$work" "$screen" 7; then fail "$name: no Xvfb"; continue; fi
  display=$xvfb_display
  # shellcheck disable=SC2086
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb $environment "$program" >"$work/out" 2>"$work/err" &
  program_pid=$!
  window=$(DISPLAY=":$display" timeout 20 xdotool search --sync --onlyvisible --name "Interferenz an Gitter" | head -1)
  if [ -z "$window" ]; then
    fail "$name: no window"
  else
    # Until everything queued has been handled: a round trip through the window.
    sleep 1
    DISPLAY=":$display" xdotool windowfocus --sync "$window" key Escape
  fi
  code=
  for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then wait "$program_pid"; code=$?; break; fi
    sleep 0.1
  done
  if [ -z "$code" ]; then
    fail "$name: Esc did not end it"
    kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null
  elif [ "$code" != 0 ]; then
    fail "$name: exit code $code"
  fi
  program_pid=
  [ -s "$work/err" ] && fail "$name: said: $(head -3 "$work/err")"
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
  echo "ok: $name"
done
[ "$failures" = 0 ] || exit 1
echo "all start-up cases passed"
