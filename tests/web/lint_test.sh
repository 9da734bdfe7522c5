#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ESLint, as tests/web/package.json pins it, over the page's JavaScript with
# the repository's eslint.config.js: the kit's parts joined in the build's
# order (platform/web/CMakeLists.txt) into WORK, and the page's tests. No
# warning passes.
#   lint_test.sh SOURCE_DIR WORK
set -u
src=$1
work=$2
eslint=$src/tests/web/node_modules/.bin/eslint
if ! command -v node >/dev/null 2>&1 || [ ! -x "$eslint" ]; then
  echo "lint: node or ESLint is not installed (cd tests/web && npm ci); skipping" >&2
  exit 77
fi
parts=$(sed -n 's/^set(kit_parts \(.*\))$/\1/p' "$src/platform/web/CMakeLists.txt")
if [ -z "$parts" ]; then
  echo "lint: platform/web/CMakeLists.txt names no kit_parts" >&2
  exit 1
fi
files=()
for p in $parts; do files+=("$src/platform/web/kit/$p.js"); done
mkdir -p "$work"
python3 "$src/platform/web/join_kit.py" "$work/kit-joined.js" "${files[@]}" || exit 1
cd "$src" && "$eslint" --max-warnings 0 "$work/kit-joined.js" tests/web/*.js eslint.config.js
