#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the file, where a page the browser tests load is not the one
# this tree builds: its build (ninja, as scripts/build-web makes it) would
# still do something, or would for the desktop's pieces it is made of (the
# text patches and the controls' look, in the build folder its cache names).
#   page_is_current.sh PAGE...
# Exit 77: a page is not built at all (the tests of it skip then too).
set -u
for page in "$@"; do
  if [ ! -f "$page" ]; then
    echo "$page is not built (scripts/build-web builds it)"
    exit 77
  fi
done
stale() {  # stale PAGE BUILD_FOLDER NINJA_OUTPUT
  echo "$1 is not the page of this tree: the build in $2 would still run"
  sed -n '2,6p' <<<"$3"
  echo "(scripts/build-web builds it again)"
  exit 1
}
for page in "$@"; do
  dir=$(dirname "$page")
  out=$(ninja -C "$dir" -n 2>&1) || stale "$page" "$dir" "$out"
  grep -q "no work to do" <<<"$out" || stale "$page" "$dir" "$out"
  patches=$(sed -n 's/^INTERFERENZ_TEXT_PATCH_TABLE:FILEPATH=//p' "$dir/CMakeCache.txt")
  native=${patches%/generated/text_patch_table.cpp}
  if [ -n "$patches" ] && [ "$native" != "$patches" ]; then
    out=$(ninja -C "$native" -n interferenz_text_patch_table interferenz_look 2>&1) || stale "$page" "$native" "$out"
    grep -q "no work to do" <<<"$out" || stale "$page" "$native" "$out"
  fi
done
echo "the pages are this tree's: $*"
