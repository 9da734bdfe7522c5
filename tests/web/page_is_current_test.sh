#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# page_is_current.sh against build folders of its own in a scratch folder:
# a page whose build has nothing to do passes; one whose source is newer, or
# whose desktop pieces are (the folder its cache names), fails naming it.
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # expect WHAT RC PATTERN PAGE...
  local what=$1 rc=$2 pattern=$3
  shift 3
  out=$(bash "$check" "$@" 2>&1)
  got=$?
  if [ "$got" -ne "$rc" ] || ! grep -q -- "$pattern" <<<"$out"; then
    echo "FAILED  $what: exit $got (expected $rc), output:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok      $what"
  fi
}
# A build folder like build-web: one page made from one source; its cache
# names the native folder's text patch table.
make_build() {  # make_build DIR NATIVE
  mkdir -p "$1" "$2/generated"
  printf 'rule copy\n  command = cp $in $out\nbuild page.html: copy source.txt\n' >"$1/build.ninja"
  printf 'rule copy\n  command = cp $in $out\nbuild generated/text_patch_table.cpp: copy patches.txt\n' \
    >"$2/build.ninja"
  printf 'build interferenz_text_patch_table: phony generated/text_patch_table.cpp\n' >>"$2/build.ninja"
  printf 'build interferenz_look: phony generated/text_patch_table.cpp\n' >>"$2/build.ninja"
  echo "INTERFERENZ_TEXT_PATCH_TABLE:FILEPATH=$2/generated/text_patch_table.cpp" >"$1/CMakeCache.txt"
  echo page >"$1/source.txt"
  echo patches >"$2/patches.txt"
  ninja -C "$1" >/dev/null && ninja -C "$2" >/dev/null
}
make_build "$work/web" "$work/native"
expect "a page built from its sources passes" 0 "are this tree's" "$work/web/page.html"
touch -d '-5 minutes' "$work/web/page.html"
expect "a page older than its source fails naming it" 1 "$work/web/page.html is not the page of this tree: the build in $work/web " "$work/web/page.html"
ninja -C "$work/web" >/dev/null
touch -d '-5 minutes' "$work/native/generated/text_patch_table.cpp"
expect "a page older than its desktop pieces fails naming it" 1 "$work/web/page.html is not the page of this tree: the build in $work/native " "$work/web/page.html"
expect "a page not built at all is a skip" 77 "is not built" "$work/web/none.html"
[ "$failures" -eq 0 ]
