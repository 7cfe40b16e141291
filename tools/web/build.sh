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

tools/install-packages.sh emscripten cmake make pkg-config fonts-rocknroll zip librsvg2-bin pngquant zopfli
source tools/lib/reproducible.sh
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs acorn from Debian's node modules

build=$(realpath -m "${1:-build-web}")
deps=$(tools/cross/deps.sh web)

tools/lib/font-subset.sh "$build/files/fonts/RocknRollOne-Regular.ttf"

# pkg-config sees only the libraries built for wasm, which lie outside emscripten's own tree.
# The link leaves the list of files it read beside lorimell.js, for the notices.
PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" EM_PKG_CONFIG_PATH="$deps/lib/pkgconfig" emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DLORIMELL_TESTS=OFF -DLORIMELL_WEB_FILES="$build/files" \
  -DCMAKE_CXX_LINKER_LAUNCHER="$root/tools/lib/link-trace.sh;$build" >/dev/null
cmake --build "$build" --target lorimell -j"$(nproc)"

version=$(tools/lib/version.sh)
dist="$root/dist/web"
rm -rf "$dist"
mkdir -p "$dist/licenses"
cp "$build/lorimell.wasm" "$build/lorimell.data" "$dist/"
# The packer names the data with a random uuid, for a cache the page does not use: one made of
# the data's own hash instead, so that one commit gives one page.
pin_uuid() {  # pin_uuid PROGRAM.js DATA OUT.js
  local uuid uuid_field='(package_uuid"?: ?")[0-9a-f-]{36}"'
  uuid=$(sha256sum "$2" | sed -E 's/^(.{8})(.{4})(.{4})(.{4})(.{12}).*/\1-\2-\3-\4-\5/')
  [ "$(grep -oEc "$uuid_field" "$1")" = 1 ] || { echo "no package_uuid in $1" >&2; exit 1; }
  sed -E "s/$uuid_field/\1$uuid\"/" "$1" >"$3"
}
pin_uuid "$build/lorimell.js" "$build/lorimell.data" "$dist/lorimell.js"
# The studio's worker and the course tool and runner it runs, built on their own: headless, without the page.
tools_build="$build/studio-tools"
PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig" EM_PKG_CONFIG_PATH="$deps/lib/pkgconfig" emcmake cmake -S . -B "$tools_build" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DLORIMELL_TESTS=OFF -DLORIMELL_WEB_TOOLS=ON \
  -DLORIMELL_WEB_FILES="$build/files" >/dev/null
cmake --build "$tools_build" --target lorimell-course lorimell-sim -j"$(nproc)"
mkdir -p "$dist/course-tools"
cp "$tools_build/tools/course/lorimell-course.js" "$tools_build/tools/course/lorimell-course.wasm" \
  "$tools_build/tools/lorimell-sim.wasm" "$tools_build/tools/lorimell-sim.data" "$dist/course-tools/"
pin_uuid "$tools_build/tools/lorimell-sim.js" "$tools_build/tools/lorimell-sim.data" "$dist/course-tools/lorimell-sim.js"
cp platform/page/index.html platform/page/page.js platform/page/touch.js platform/page/webapp.js \
  platform/page/settings-button.js platform/page/manifest.webmanifest "$dist/"
# The course studio beside the game, with the shipped courses for its examples.
cp platform/studio/*.html platform/studio/*.js "$dist/"
install -D -m 644 -t "$dist/data" data/NormalEventList.txt data/ExtraEventList.txt
# The icons an installed page is shown by: the desktop's apple, and one on a square of sky for
# the launchers that cut their own shape out of it (only its middle circle, 4/5 across, is sure
# to be seen).
icon=xdg/icons/hicolor/scalable/apps/io.github.lorimell.Catch.svg
mkdir -p "$dist/icons"
for size in 192 512; do rsvg-convert -w $size -h $size -o "$dist/icons/icon-$size.png" "$icon"; done
rsvg-convert -w 320 -h 320 --page-width 512 --page-height 512 --left 96 --top 96 -b '#8fd3ff' \
  -o "$dist/icons/icon-maskable-512.png" "$icon"
# Every visitor's service worker keeps them: at most 256 colours (the eye sees no difference at
# a launcher's size) in zopfli's deflate, half the bytes of the drawing's own PNGs.
for png in "$dist"/icons/*.png; do
  # 99: fewer colours would show, and that icon keeps its own.
  pngquant --quality 90-100 --speed 1 --strip --force --output "$png" -- "$png" || [ $? -eq 99 ]
  zopflipng -y -m "$png" "$png" >/dev/null
done
# The data the title does not need, fetched by the page file by file (platform/page/CMakeLists.txt).
while read -r file; do install -D -m 644 "$file" "$dist/$file"; done <"$build/late-files.txt"
# The licences the page's credits line links to.
cp LICENSES/MIT.txt LICENSES/CC-BY-4.0.txt "$dist/licenses/"
cp /usr/share/doc/fonts-rocknroll/copyright "$dist/licenses/RocknRollOne-OFL-1.1.txt"
tools/lib/third-party.sh "$build/lorimell.js.linked" "$deps" "$dist" "LORIMELL CATCH! $version for the web"
# Last, once every file of the page is in place: the service worker that caches them all.
tools/web/service-worker.sh "$dist"
pack_zip "$root/dist" web "$root/dist/lorimell-catch-$version-web.zip"
echo "Wrote dist/web/ and dist/lorimell-catch-$version-web.zip"
