#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Cross-builds the game for 64-bit Windows on Debian 12 and writes
# dist/lorimell-catch-<version>-win64.zip: the statically linked exe, data/, the page's cut-down
# font, README.txt, the licences and the notices of the libraries built into the exe
# (THIRD-PARTY.txt, tools/lib/third-party.sh). Also builds lorimell-sim.exe and the portable unit
# tests, for the tests under wine.
# Usage: tools/windows/build.sh [BUILD_DIR]   (default build-win64)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
build=${1:-build-win64}

tools/install-packages.sh mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake pkg-config make imagemagick zip fonts-rocknroll
source tools/lib/reproducible.sh

LORIMELL_WIN_PREFIX=$(tools/cross/deps.sh win64)
export LORIMELL_WIN_PREFIX
# Each link leaves the list of files it read beside its program, for the notices.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DLORIMELL_TESTS=ON \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/$build/bin" -DCMAKE_CXX_LINKER_LAUNCHER="$PWD/tools/lib/link-trace.sh;$PWD/$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target lorimell lorimell-sim portable_tests

font=$build/bin/RocknRollOne-Regular.ttf
tools/lib/font-subset.sh "$font"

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

version=$(tools/lib/version.sh)
name=lorimell-catch-$version-win64
stage=$build/stage/$name
rm -rf "$build/stage"
mkdir -p "$stage" dist
x86_64-w64-mingw32-strip -o "$stage/lorimell-catch.exe" "$build/bin/lorimell-catch.exe"
cp -r data "$stage/"
cp "$font" "$stage/"
# Texts with Windows' line ends, for Notepad.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf tools/windows/README.txt "$stage/README.txt"
mkdir "$stage/licenses"
crlf LICENSES/MIT.txt "$stage/licenses/MIT.txt"
crlf LICENSES/CC-BY-4.0.txt "$stage/licenses/CC-BY-4.0.txt"
crlf /usr/share/doc/fonts-rocknroll/copyright "$stage/licenses/RocknRollOne-OFL-1.1.txt"
tools/lib/third-party.sh --crlf "$build/bin/lorimell-catch.exe.linked" "$LORIMELL_WIN_PREFIX" "$stage" \
  "LORIMELL CATCH! $version for Windows"
pack_zip "$build/stage" "$name" "dist/$name.zip"
echo "dist/$name.zip: $(stat -c %s "dist/$name.zip") bytes"
