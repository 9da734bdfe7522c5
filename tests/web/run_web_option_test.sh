#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./run --web: it builds the page (scripts/build-web, here a stand-in in a
# copy of the script's folder) and opens it with xdg-open where there is a
# display; without one it says where the file is.
#   run_web_option_test.sh RUN_SCRIPT
set -u
run_script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-run-web.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/copy/scripts" "$work/bin"
cp "$run_script" "$work/copy/run"
cat > "$work/copy/scripts/build-web" <<'STUB'
#!/usr/bin/env bash
mkdir -p "$(dirname "$0")/../build-web" && echo page > "$(dirname "$0")/../build-web/interferenz.html"
STUB
cat > "$work/bin/xdg-open" <<STUB
#!/usr/bin/env bash
echo "\$@" > "$work/opened"
STUB
chmod +x "$work/copy/run" "$work/copy/scripts/build-web" "$work/bin/xdg-open"
page="$work/copy/build-web/interferenz.html"
failed=0
check() {
  if [ "$1" = 0 ]; then echo "ok      $2"; else echo "FAILED  $2: $3"; failed=1; fi
}

out=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" "$work/copy/run" --web 2>&1)
status=$?
[ $status = 0 ] && [ -f "$page" ] && grep -qF "$page" <<<"$out" && [ ! -e "$work/opened" ]
check $? "without a display it builds the page and says where the file is" "status $status: $out"

rm -f "$page"
out=$(env -u WAYLAND_DISPLAY DISPLAY=:77 PATH="$work/bin:$PATH" "$work/copy/run" --web 2>&1)
status=$?
[ $status = 0 ] && [ -f "$page" ] && [ "$(cat "$work/opened" 2>/dev/null)" = "$page" ]
check $? "with a display it builds the page and opens it with xdg-open" "status $status, opened: $(cat "$work/opened" 2>/dev/null): $out"
exit $failed
