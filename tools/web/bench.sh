#!/usr/bin/env bash
# Weighs a pass of the game in wasm against native code: the headless runner plays the whole
# normal course from the solver's plan natively and under node (with and without ASYNCIFY,
# which the page needs for its blocking frame loop), and the pass times are compared.
# Usage: tools/web/bench.sh [NATIVE_BUILD_DIR] [WEB_BUILD_DIR]   (after tools/web/build.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=$(realpath "${1:-build}")
web=$(realpath "${2:-build-web}")
export NODE_PATH=/usr/share/nodejs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game"
ln -s "$PWD/data" "$work/game/data"
"$native/tools/course/lorimell-course" solve data/NormalEventList.txt >"$work/plan.txt"

# Median and 99th percentile of the stage's passes (the course runs from pass 2 to 9682).
summary() {
  awk '$1 >= 100 && $1 <= 9300 { print $2 }' "$1" | sort -n |
    awk '{ t[NR] = $1 } END { printf "median %d us, p99 %d us over %d passes\n", t[int(NR / 2)], t[int(NR * 0.99)], NR }'
}
for asyncify in ON OFF; do
  cmake "$web" -DLORIMELL_WEB_ASYNCIFY=$asyncify >/dev/null
  cmake --build "$web" --target lorimell-sim-node -j"$(nproc)" >/dev/null
  cp "$web/tools/web/lorimell-sim-node.js" "$work/sim-$asyncify.js"
  cp "$web/tools/web/lorimell-sim-node.wasm" "$work/lorimell-sim-node.wasm"
  # This emscripten's loader mistakes node's own fetch for a browser's.
  node --no-experimental-fetch "$work/sim-$asyncify.js" --dir "$work/game" --script "$work/plan.txt" --stats "$work/wasm-$asyncify.txt" >/dev/null
  echo "wasm, ASYNCIFY $asyncify: $(summary "$work/wasm-$asyncify.txt")"
done
"$native/tools/lorimell-sim" --dir "$work/game" --script "$work/plan.txt" --stats "$work/native.txt" >/dev/null
echo "native:            $(summary "$work/native.txt")"
