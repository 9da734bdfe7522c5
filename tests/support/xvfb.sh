# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that need an X server of their own.
#   start_xvfb WORK SCREEN SPREAD
# starts Xvfb with SCREEN (1024x768x24, say) on a free display number and sets
# xvfb_display and xvfb_pid; returns 1 when no number could be had. Display
# numbers below 100 are left to people and other tools. The first number tried
# depends on our pid and SPREAD, so that parallel runs (and the scripts among
# themselves) rarely try the same one; a number that another server holds
# makes Xvfb exit at once, and the next one is tried. WORK holds the pipe on
# which Xvfb says it is ready, and its log (WORK/xvfb.log).
start_xvfb() {
  local work=$1 screen=$2 spread=$3 attempt n reply
  xvfb_display=
  xvfb_pid=
  [ -p "$work/xvfb-ready" ] || mkfifo "$work/xvfb-ready"
  for attempt in $(seq 0 63); do
    n=$((100 + ($$ + spread + attempt * 37) % 900))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
      3>"$work/xvfb-ready" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # Xvfb writes its display number once it accepts clients, or closes the
    # pipe unwritten when it gives up.
    reply=
    read -r -t 20 reply <"$work/xvfb-ready" || true
    if [ "$reply" = "$n" ]; then
      xvfb_display=$n
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  return 1
}
