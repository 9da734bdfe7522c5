#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's figure for the page's file holds: the file is at most the
# kilobytes (of 1000 bytes) it says.
#   page_size_test.sh README.md PAGE
set -u
readme=$1 page=$2
claim=$(grep -o 'one file (at most [0-9]* KB)' "$readme" | grep -o '[0-9]*')
if [ -z "$claim" ]; then
  echo "the README says no size of the page"
  exit 1
fi
size=$(stat -c %s "$page") || exit 77
echo "$page: $size bytes, the README says at most $claim KB"
[ "$size" -le $((claim * 1000)) ]
