#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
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
# Waits up to a minute for the program started as $program_pid to end and
# checks that it ended well; one that does not end is stopped.
await_end() {
  local name=$1 code=
  for _ in $(seq 600); do
    if ! kill -0 "$program_pid" 2>/dev/null; then wait "$program_pid"; code=$?; break; fi
    sleep 0.1
  done
  [ -z "$code" ] && { fail "$name: did not end"; kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; }
  program_pid=
  [ -n "$code" ] && [ "$code" != 0 ] && fail "$name: exit code $code"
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

# Peak memory of the running program [kB].
peak() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
# Small and scaled screens: the window appears, nothing is said, Esc ends it.
# The tiny screen's window is laid out as 640 x 480, and so must be one that
# a window manager grants far more than the screen: its memory stays that of
# the tiny screen's (plus some slack for the window manager's frame).
# name | screen | environment | window manager
screens=(
  "tiny screen|320x200x24||"
  "low screen|1024x100x24||"
  "scale factor 3|1024x768x24|QT_SCALE_FACTOR=3|"
  "openbox on a 16 x 16 screen|16x16x24||openbox"
)
tiny_peak=
wm_pid=
for c in "${screens[@]}"; do
  IFS='|' read -r name screen environment wm <<<"$c"
  if [ -n "$wm" ] && ! command -v "$wm" >/dev/null 2>&1; then echo "skipped: $name ($wm is not installed)"; continue; fi
  if ! start_xvfb "$work" "$screen" 7; then fail "$name: no Xvfb"; continue; fi
  display=$xvfb_display
  if [ -n "$wm" ]; then
    env -i PATH="$PATH" HOME="$work" DISPLAY=":$display" "$wm" --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 600); do
      DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
  fi
  # shellcheck disable=SC2086
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb $environment "$program" >"$work/out" 2>"$work/err" &
  program_pid=$!
  window=$(DISPLAY=":$display" timeout 60 xdotool search --sync --onlyvisible --name "Interferenz an Gitter" | head -1)
  if [ -z "$window" ]; then
    fail "$name: no window"
  else
    # Until everything queued has been handled: a round trip through the window.
    sleep 1
    used=$(peak "$program_pid")
    [ "$name" = "tiny screen" ] && tiny_peak=$used
    if [ -n "$wm" ] && [ -n "$tiny_peak" ] && [ -n "$used" ] && [ "$used" -gt $((tiny_peak + 65536)) ]; then
      fail "$name: peak memory $used kB, the tiny screen's $tiny_peak kB"
    fi
    DISPLAY=":$display" xdotool windowfocus --sync "$window" key Escape
  fi
  code=
  for _ in $(seq 300); do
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
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null; wm_pid=
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
  echo "ok: $name"
done
# Without a session bus (bare X, a kiosk) the program starts none of its own,
# and after it has ended nothing it started runs on and HOME holds nothing it
# wrote: the window ended with Esc, and an export on a live display (which
# leaves its picture only). subreaper.py is the parent of every process the
# program starts, a daemon that detaches itself included. Without the font
# the texts are laid out for, the window still opens, and says so.
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
no_font="interferenz: die Schrift Liberation Sans fehlt, alle Texte erscheinen als Kästchen; bitte das Debian-Paket fonts-liberation2 installieren"
# name | environment | arguments | what HOME holds afterwards | the whole stderr
no_bus=(
  "window without a session bus|||"
  "export without a session bus||--export \$HOME/bild.png|bild.png|"
  "window without Liberation Sans|FONTCONFIG_FILE=$work/no-fonts.conf|||$no_font"
)
if start_xvfb "$work" 1024x768x24 11; then
  for c in "${no_bus[@]}"; do
    IFS='|' read -r name environment arguments want_home want_err <<<"$c"
    home="$work/home"
    rm -rf "$home" && mkdir "$home"
    : >"$work/left"
    # shellcheck disable=SC2086
    python3 "$(dirname "$0")/../support/subreaper.py" "$work/left" env -i PATH="$PATH" HOME="$home" \
      XDG_RUNTIME_DIR="$work/runtime" DISPLAY=":$xvfb_display" $environment \
      sh -c "exec \"\$0\" $arguments" "$program" >"$work/out" 2>"$work/err" &
    program_pid=$!
    if [ -z "$arguments" ]; then
      window=$(DISPLAY=":$xvfb_display" timeout 60 xdotool search --sync --onlyvisible --name "Interferenz an Gitter" | head -1)
      if [ -z "$window" ]; then fail "$name: no window"; else DISPLAY=":$xvfb_display" xdotool windowfocus --sync "$window" key Escape; fi
    fi
    await_end "$name"
    [ "$(cat "$work/err")" = "$want_err" ] || fail "$name: said \"$(head -3 "$work/err")\", want \"$want_err\""
    [ -s "$work/left" ] && fail "$name: left running: $(cat "$work/left")"
    got_home=$(cd "$home" && find . -mindepth 1 | sed 's|^\./||' | sort | tr '\n' ' ' | sed 's/ $//')
    [ "$got_home" = "$want_home" ] || fail "$name: HOME holds \"$got_home\", want \"$want_home\""
    echo "ok: $name"
  done
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
else
  fail "no Xvfb for the cases without a session bus"
fi

# A bus that dbus-launch autolaunched for this display at an earlier start,
# which still runs, is used rather than none: the program's connection is
# on it (a screen reader started so finds it), and it starts nothing itself.
name="window beside an autolaunched bus"
machine=$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id 2>/dev/null)
if ! command -v dbus-daemon >/dev/null 2>&1 || ! command -v dbus-send >/dev/null 2>&1 || [ -z "$machine" ]; then
  echo "skipped: $name (no dbus-daemon, dbus-send or machine id)"
elif start_xvfb "$work" 1024x768x24 13; then
  home="$work/home"
  rm -rf "$home" && mkdir -p "$home/.dbus/session-bus"
  bus="unix:path=$work/session-bus"
  dbus-daemon --session --nofork --address="$bus" >/dev/null 2>&1 &
  bus_pid=$!
  for _ in $(seq 300); do [ -S "$work/session-bus" ] && break; sleep 0.1; done
  printf "DBUS_SESSION_BUS_ADDRESS='%s'\nDBUS_SESSION_BUS_PID=%s\n" "$bus" "$bus_pid" \
    >"$home/.dbus/session-bus/$machine-$xvfb_display"
  : >"$work/left"
  python3 "$(dirname "$0")/../support/subreaper.py" "$work/left" env -i PATH="$PATH" HOME="$home" \
    XDG_RUNTIME_DIR="$work/runtime" DISPLAY=":$xvfb_display" "$program" >"$work/out" 2>"$work/err" &
  program_pid=$!
  window=$(DISPLAY=":$xvfb_display" timeout 60 xdotool search --sync --onlyvisible --name "Interferenz an Gitter" | head -1)
  [ -z "$window" ] && fail "$name: no window"
  # The program is the reaper's one child.
  child=$(cat /proc/"$program_pid"/task/*/children 2>/dev/null | tr -s ' ' '\n' | head -1)
  connected=
  for _ in $(seq 300); do
    for unique in $(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                      org.freedesktop.DBus.ListNames 2>/dev/null | tr -s ' ' '\n' | grep '^:'); do
      pid=$(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
              org.freedesktop.DBus.GetConnectionUnixProcessID "string:$unique" 2>/dev/null | awk '{ print $2 }')
      [ -n "$child" ] && [ "$pid" = "$child" ] && connected=yes
    done
    [ -n "$connected" ] && break
    sleep 0.1
  done
  [ -n "$connected" ] || fail "$name: the program is not on the bus"
  [ -n "$window" ] && DISPLAY=":$xvfb_display" xdotool windowfocus --sync "$window" key Escape
  await_end "$name"
  [ -s "$work/err" ] && fail "$name: said: $(head -3 "$work/err")"
  [ -s "$work/left" ] && fail "$name: left running: $(cat "$work/left")"
  kill "$bus_pid" 2>/dev/null; wait "$bus_pid" 2>/dev/null; bus_pid=
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
  echo "ok: $name"
else
  fail "$name: no Xvfb"
fi

[ "$failures" = 0 ] || exit 1
echo "all start-up cases passed"
