#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Writes into a download's folder the notices of every library its program holds: their texts
# in licenses/ and THIRD-PARTY.txt, naming each library, its version, its licence and the Debian
# source package it was built from, with the LGPL-2.1's text when a library is under it.
# With --crlf the texts get Windows' line ends, for Notepad.
# Usage: tools/lib/third-party.sh [--crlf] OUTPUT.linked DEPS_PREFIX FOLDER WHAT
#   WHAT names the download in the text's first line: "LORIMELL CATCH! 1.3.0 for Windows"
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
crlf=false
[ "$1" = --crlf ] && { crlf=true; shift; }
linked=$1 deps=$2 folder=$3 what=$4
libraries=$("$here/linked-libraries.sh" "$linked" "$deps")
mkdir -p "$folder/licenses"
put() {  # TEXT NAME
  if $crlf; then sed 's/\r*$/\r/' "$1" >"$folder/licenses/$2"; else cp "$1" "$folder/licenses/$2"; fi
}

{
  echo "$what holds these libraries, each under its own licence."
  echo "Their texts are in licenses/. Each was built from the Debian source package named, at"
  echo "that version: on Debian, \"apt-get source PACKAGE=VERSION\" fetches it, and Debian's"
  echo "snapshot archive keeps every version. A licence named here is the one of most of a"
  echo "library's files; its copyright file in licenses/ names the licence of every file."
  while IFS=$'\t' read -r name version licence source source_version notices; do
    echo
    echo "$name $version"
    echo "  licence: $licence"
    echo "  source: Debian source package $source, version $source_version"
    echo "  notices: $(for notice in $notices; do printf 'licenses/%s ' "${notice%%=*}"; done | sed 's/ $//')"
  done <<<"$libraries"
  if grep -q 'LGPL-2\.1' <<<"$libraries"; then
    echo
    echo "The libraries under the GNU Lesser General Public License 2.1 (licenses/LGPL-2.1.txt) are"
    echo "linked into the program. Their source is the Debian source package named above; the"
    echo "program's own source is at https://github.com/lorimell/catch, from which it can be built"
    echo "again with a changed copy of them (tools/cross/deps.sh builds them)."
  fi
} >"$folder/THIRD-PARTY.txt.new"
if $crlf; then sed 's/\r*$/\r/' "$folder/THIRD-PARTY.txt.new" >"$folder/THIRD-PARTY.txt"; else cp "$folder/THIRD-PARTY.txt.new" "$folder/THIRD-PARTY.txt"; fi
rm "$folder/THIRD-PARTY.txt.new"

while IFS=$'\t' read -r _ _ _ _ _ notices; do
  for notice in $notices; do put "${notice#*=}" "${notice%%=*}"; done
done <<<"$libraries"
grep -q 'LGPL-2\.1' <<<"$libraries" && put /usr/share/common-licenses/LGPL-2.1 LGPL-2.1.txt
true
