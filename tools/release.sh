#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Builds the three downloads of the committed tree into dist/ (the Debian package, the Windows
# zip and the web page's zip) with dist/SHA256SUMS over them, after checking that each names the
# version CMakeLists.txt sets and that each zip carries the notices of the libraries built in.
# The same commit gives the same bytes in any clone.
# Usage: tools/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "release: $*" >&2
  exit 1
}
# A download is made of a commit, nothing else: its files would not be what the commit says.
changes=$(git status --porcelain --untracked-files=normal)
[ -z "$changes" ] || fail "the tree has uncommitted changes or untracked files; commit or remove them first:
$changes"

version=$(tools/lib/version.sh)
source tools/lib/reproducible.sh
arch=$(dpkg --print-architecture)
deb=lorimell-catch_${version}_$arch.deb
win=lorimell-catch-$version-win64.zip
web=lorimell-catch-$version-web.zip
# The README's install commands name this version's package, so that they work as written.
named=$(grep -o 'lorimell-catch_[^ ]*_amd64\.deb' README.md | sort -u)
[ "$named" = "lorimell-catch_${version}_amd64.deb" ] ||
  fail "README.md names $(echo "$named" | paste -sd' '), not lorimell-catch_${version}_amd64.deb"

rm -rf dist
tools/package-deb.sh
bash tools/windows/build.sh
tools/web/build.sh

# Every download and the program itself say the one version.
downloads=$(cd dist && find . -maxdepth 1 -name '*.deb' -o -maxdepth 1 -name '*.zip' | sed 's|^\./||' | sort)
[ "$downloads" = "$(printf '%s\n' "$deb" "$win" "$web" | sort)" ] ||
  fail "dist/ holds $(echo "$downloads" | paste -sd' '), not $deb $win $web"
[ "$(dpkg-deb --field "dist/$deb" Version)" = "$version" ] || fail "$deb's control file says another version"
[ "$(build-deb/lorimell --version)" = "lorimell-catch $version" ] ||
  fail "the built program says \"$(build-deb/lorimell --version)\", not lorimell-catch $version"
unzip -Z1 "dist/$win" | grep -qx "lorimell-catch-$version-win64/lorimell-catch.exe" || fail "$win has no lorimell-catch-$version-win64/lorimell-catch.exe"
unzip -Z1 "dist/$web" | grep -qx "web/index.html" || fail "$web has no web/index.html"
# Each zip carries the notice of every library its program's link read (deps.sh's and the
# toolchain's runtime), as the link listed them beside the program.
tools/lib/check-notices.sh "dist/$win" "lorimell-catch-$version-win64" build-win64/bin/lorimell-catch.exe.linked \
  "$(tools/cross/deps.sh win64)" || fail "$win lacks a library's notice"
tools/lib/check-notices.sh "dist/$web" web build-web/lorimell.js.linked "$(tools/cross/deps.sh web)" ||
  fail "$web lacks a library's notice"

(cd dist && sha256sum "$deb" "$win" "$web" >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
echo "Release $version in dist/:"
cat dist/SHA256SUMS
