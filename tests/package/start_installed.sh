#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under an X server: starts the installed program from its own prefix, waits for
# its window, presses Esc in it and expects the program to end with code 0.
set -u
program=
for arg in "$@"; do
  case "$arg" in
    --program=*) program=${arg#--program=} ;;
  esac
done
[ -x "$program" ] || { echo "usage: $0 --program=PATH" >&2; exit 2; }

prefix="$(cd "$(dirname "$program")/.." && pwd)"
PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/share}" interferenz &
pid=$!

window=
for _ in $(seq 200); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; echo "the installed program ended before showing its window (code $?)" >&2; exit 1
  fi
  window=$(xdotool search --onlyvisible --pid "$pid" --name "Interferenz an Gitter" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.05
done
if [ -z "$window" ]; then
  kill "$pid" 2>/dev/null; echo "the installed program shows no window" >&2; exit 1
fi
echo "window $window: $(xdotool getwindowname "$window")"

xdotool windowfocus --sync "$window" && xdotool key Escape
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"; echo "Esc did not end the installed program" >&2; exit 1
fi
wait "$pid"
code=$?
[ "$code" = 0 ] || { echo "the installed program ended with code $code" >&2; exit 1; }
echo "Esc ended the installed program with code 0"
