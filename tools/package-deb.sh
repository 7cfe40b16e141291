#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Builds the release Debian package dist/lorimell-catch_<version>_<arch>.deb with dpkg-deb: the
# CMake install tree under /usr, the Debian documents, the libraries dpkg-shlibdeps finds and the
# kit's font. tools/deb/check-package.sh tests what it makes.
# Usage: tools/package-deb.sh [BUILD_DIR]   (default build-deb)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh \
  g++ cmake pkg-config make dpkg-dev \
  libsdl2-dev libfreetype-dev libpng-dev libmpg123-dev libfontconfig-dev
source tools/lib/reproducible.sh

build=${1:-build-deb}
name=lorimell-catch
maintainer="The LORIMELL CATCH! developers <lorimell@users.noreply.github.com>"

# Debian's own compiler and linker flags (hardening included), as a Debian build would use.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DLORIMELL_TESTS=OFF -DLORIMELL_BENCH=OFF >/dev/null
# The check runs the headless runner and the course solver of this same build.
cmake --build "$build" -j"$(nproc)" --target lorimell lorimell-sim lorimell-course

version=$(tools/lib/version.sh)
arch=$(dpkg --print-architecture)
grep -q "<release version=\"$version\"" xdg/io.github.lorimell.Catch.metainfo.xml || {
  echo "xdg/io.github.lorimell.Catch.metainfo.xml has no release $version" >&2
  exit 1
}

# Staged where Debian's tools expect a package's files: debian/<package> in a source tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/debian/$name
umask 022
DESTDIR=$stage cmake --install "$build" >/dev/null
program=$stage/usr/libexec/$name/lorimell
strip --remove-section=.comment --remove-section=.note "$program"

# Debian's documents: the copyright in its machine-readable form with the full texts of the
# licences Debian does not carry itself, a changelog dated by the last commit (so that the same
# commit packs the same files), man pages compressed as Debian wants.
doc=$stage/usr/share/doc/$name
mkdir -p "$doc"
{
  cat tools/deb/copyright
  for licence in MIT CC-BY-4.0; do
    printf '\nLicense: %s\n' "$licence"
    sed -e 's/[[:space:]]*$//' -e 's/^$/./' -e 's/^/ /' "LICENSES/$licence.txt"
  done
} >"$doc/copyright"
chmod 644 "$doc/copyright"
printf '%s (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- %s  %s\n' \
  "$name" "$version" "$version" "$maintainer" "$(date -R -u -d "@$SOURCE_DATE_EPOCH")" |
  gzip -9n >"$doc/changelog.gz"
gzip -9n "$stage"/usr/share/man/man6/*.6
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
chmod -R u+w,go-w,a+rX "$stage"

# Dependencies: what the program links, as dpkg-shlibdeps finds them, and the font the kit asks for.
mkdir -p "$stage/DEBIAN"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$name" "$name" >"$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O "debian/$name/usr/libexec/$name/lorimell" | sed -n 's/^shlibs:Depends=//p')

cat >"$stage/DEBIAN/control" <<CONTROL
Package: $name
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $shlibs, fonts-rocknroll
Section: games
Priority: optional
Homepage: https://github.com/lorimell/catch
Description: arcade game of catching the apples that fall
 LORIMELL CATCH! is a small 2D arcade game. Lorimell walks left and right
 along the ground and catches the apples that fall on a scripted timetable.
 One missed apple ends the run.
 .
 Survive a whole course and the ending plays, and the title menu unlocks an
 extra course where she steers with inertia. Played with the arrow keys or a
 game pad.
CONTROL
(cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) \
  >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

mkdir -p dist
deb=dist/${name}_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb ($(du -k "$deb" | cut -f1) kB, installed $(sed -n 's/^Installed-Size: //p' "$stage/DEBIAN/control") kB)"
