#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Cross-builds the game for 64-bit Windows on Debian 12 and writes
# dist/lorimell-catch-<version>-win64.zip: the statically linked exe, data/, the font with its
# licence and README.txt. Also builds lorimell-sim.exe and the portable unit tests, for the tests
# under wine.
# Usage: tools/windows/build.sh [BUILD_DIR]   (default build-win64)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
build=${1:-build-win64}

tools/install-packages.sh mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake pkg-config make imagemagick zip fonts-rocknroll

LORIMELL_WIN_PREFIX=$(tools/cross/deps.sh win64)
export LORIMELL_WIN_PREFIX
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DLORIMELL_TESTS=ON \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/$build/bin" >/dev/null
cmake --build "$build" -j"$(nproc)" --target lorimell lorimell-sim portable_tests

font=/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf
cp "$font" "$build/bin/"

# Only Windows' own DLLs may be imported: anything else would be missing on a player's machine.
allowed='^(kernel32|user32|gdi32|winmm|imm32|ole32|oleaut32|version|advapi32|setupapi|shell32|shlwapi|msvcrt|psapi|dinput8|hid|cfgmgr32|api-ms-win-crt-[a-z0-9-]+)\.dll$'
for exe in "$build"/bin/*.exe; do
  foreign=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' |
    grep -Ev "$allowed" || true)
  if [ -n "$foreign" ]; then
    echo "$exe imports DLLs a player would not have: $foreign" >&2
    exit 1
  fi
done

version=$(sed -n 's/^project(lorimell_catch VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=lorimell-catch-$version-win64
stage=$build/stage/$name
rm -rf "$build/stage"
mkdir -p "$stage" dist
x86_64-w64-mingw32-strip -o "$stage/lorimell-catch.exe" "$build/bin/lorimell-catch.exe"
cp -r data "$stage/"
cp "$font" "$stage/"
cp /usr/share/doc/fonts-rocknroll/copyright "$stage/RocknRollOne-LICENSE.txt"
sed 's/$/\r/' tools/windows/README.txt >"$stage/README.txt"
rm -f "dist/$name.zip"
(cd "$build/stage" && zip -qr -X "../../dist/$name.zip" "$name")
echo "dist/$name.zip: $(stat -c %s "dist/$name.zip") bytes"
