#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Builds the game for web browsers: installs what it needs from Debian, builds the libraries
# for wasm (cached, see tools/cross/deps.sh), then writes dist/web/ (a static page that any web
# server can host) and dist/lorimell-catch-<version>-web.zip of the same folder.
# Usage: tools/web/build.sh [BUILD_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

tools/install-packages.sh emscripten cmake make pkg-config python3-fonttools fonts-rocknroll zip
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs acorn from Debian's node modules

build=$(realpath -m "${1:-build-web}")
deps=$(tools/cross/deps.sh web)

# Only the glyphs the game can draw: ASCII (its texts, the file names in its log) and the few
# others its code writes as \u escapes (the menu's arrow), with their hinting kept so that they
# render exactly as on the desktop.
font=/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf
escaped=$(grep -rhoE '\\u[0-9A-Fa-f]{4}' app scenes stage | sed 's/^\\u/U+/' | sort -u | paste -sd, -)
mkdir -p "$build/files/fonts"
/usr/bin/python3 -m fontTools.subset "$font" --unicodes="U+0020-007E${escaped:+,$escaped}" --layout-features= \
  --output-file="$build/files/fonts/RocknRollOne-Regular.ttf"

# pkg-config sees only the libraries built for wasm, which lie outside emscripten's own tree.
PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" EM_PKG_CONFIG_PATH="$deps/lib/pkgconfig" emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DLORIMELL_TESTS=OFF -DLORIMELL_WEB_FILES="$build/files" >/dev/null
cmake --build "$build" --target lorimell -j"$(nproc)"

version=$(sed -n 's/^project(lorimell_catch VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist="$root/dist/web"
rm -rf "$dist"
mkdir -p "$dist"
cp "$build/lorimell.js" "$build/lorimell.wasm" "$build/lorimell.data" "$dist/"
cp platform/page/index.html platform/page/page.js "$dist/"
rm -f "$root/dist/lorimell-catch-$version-web.zip"
(cd "$root/dist" && zip -qr "lorimell-catch-$version-web.zip" web)
echo "Wrote dist/web/ and dist/lorimell-catch-$version-web.zip"
