#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Checks that a download carries the notice of every library its program's link read: its
# THIRD-PARTY.txt names each with its version, and each notice text is in its licenses/ and not
# empty, with the LGPL-2.1's text when a library is under it. Names what is missing.
# Usage: tools/lib/check-notices.sh DOWNLOAD.zip FOLDER OUTPUT.linked DEPS_PREFIX
#   FOLDER is the folder the zip holds everything in
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
zip=$1 folder=$2 linked=$3 deps=$4
libraries=$("$here/linked-libraries.sh" "$linked" "$deps")
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" "$folder/THIRD-PARTY.txt" "$folder/licenses/*" -d "$unpacked" 2>/dev/null || true
third_party=$unpacked/$folder/THIRD-PARTY.txt
[ -s "$third_party" ] || { echo "$zip has no $folder/THIRD-PARTY.txt" >&2; exit 1; }
missing=()
while IFS=$'\t' read -r name version _ _ _ notices; do
  grep -qxF "$name $version" <(tr -d '\r' <"$third_party") || missing+=("$name $version (not in THIRD-PARTY.txt)")
  for notice in $notices; do
    [ -s "$unpacked/$folder/licenses/${notice%%=*}" ] || missing+=("$name (no licenses/${notice%%=*})")
  done
done <<<"$libraries"
if grep -q 'LGPL-2\.1' <<<"$libraries" && [ ! -s "$unpacked/$folder/licenses/LGPL-2.1.txt" ]; then
  missing+=("the LGPL-2.1's text (no licenses/LGPL-2.1.txt)")
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "$zip lacks the notice of what its program holds:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "$zip: notices of $(wc -l <<<"$libraries") libraries"
