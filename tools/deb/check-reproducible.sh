#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Checks that the Debian package is the same bytes wherever it is built: two clones of HEAD at
# different paths each build it with tools/package-deb.sh, and the two .deb files must be equal.
# Usage: tools/deb/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No space in the paths: dpkg-buildflags' -ffile-prefix-map cannot quote one, and a build in
# such a folder keeps its path in the program.
for clone in a b/a/longer/path; do
  git clone -q . "$work/$clone"
  (cd "$work/$clone" && tools/package-deb.sh >/dev/null)
done
deb=$(cd "$work/a/dist" && ls -- *.deb)
if ! cmp "$work/a/dist/$deb" "$work/b/a/longer/path/dist/$deb"; then
  echo "FAILED: $deb differs between two clones of one commit" >&2
  exit 1
fi
echo "reproducible: $deb ($(sha256sum <"$work/a/dist/$deb" | cut -d' ' -f1))"
