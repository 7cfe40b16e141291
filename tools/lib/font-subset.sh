#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Writes the font the downloads carry: RocknRoll One cut down to the glyphs the game can draw,
# ASCII (its texts, the file names in its log) and the few others its code writes as \u escapes
# (the menu's arrow), with their hinting kept so that they render exactly as on the desktop.
# Usage: tools/lib/font-subset.sh OUT.ttf
set -euo pipefail
out=$(realpath -m "$1")
cd "$(dirname "$0")/../.."
tools/install-packages.sh python3-fonttools fonts-rocknroll
font=/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf
escaped=$(grep -rhoE '\\u[0-9A-Fa-f]{4}' app scenes stage | sed 's/^\\u/U+/' | LC_ALL=C sort -u | paste -sd, -)
mkdir -p "$(dirname "$out")"
/usr/bin/python3 -m fontTools.subset "$font" --unicodes="U+0020-007E${escaped:+,$escaped}" --layout-features= \
  --output-file="$out"
