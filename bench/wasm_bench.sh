#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds bench/model_speed.cpp with the model natively and with emscripten,
# runs the native build on the x87 and on the portable path and the
# WebAssembly build under Node, and checks that all three give the same
# checksum of every stored value over the table of settings.
#
#   bench/wasm_bench.sh [--out DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
if [ "${1:-}" = --out ]; then out=$2; mkdir -p "$out"; fi
sources=(bench/model_speed.cpp model/portable_extended.cpp model/float48.cpp model/experiment_state.cpp
  model/intensity.cpp)
flags=(-std=c++20 -O3 -ffp-contract=off -fexceptions -I.)

"${CXX:-c++}" "${flags[@]}" "${sources[@]}" -o "$out/model_speed"
# Debian's emscripten runs its tools under the system's Node, which finds
# their modules here.
NODE_PATH=/usr/share/nodejs emcc "${flags[@]}" -sSINGLE_FILE=1 "${sources[@]}" -o "$out/model_speed.js"

"$out/model_speed" --path x87 | tee "$out/x87.txt"
"$out/model_speed" --path portable | tee "$out/portable.txt"
node --no-experimental-fetch "$out/model_speed.js" | tee "$out/wasm.txt"

sums=$(grep -h checksum "$out/x87.txt" "$out/portable.txt" "$out/wasm.txt" | sort -u | wc -l)
if [ "$sums" != 1 ]; then
  echo "the checksums differ" >&2
  exit 1
fi
echo "x87, portable and WebAssembly agree on every stored value"
