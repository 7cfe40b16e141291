#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Redraws the desktop icons in xdg/icons/ from the apple of tools/data/art/icon.svg: PNGs at the
# sizes desktops ask for, and the drawing itself for those that scale it.
# Run from anywhere:  bash tools/data/make-icons.sh   (installs librsvg2-bin and optipng if missing)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-packages.sh librsvg2-bin optipng

icons=xdg/icons/hicolor
name=io.github.lorimell.Catch
mkdir -p "$icons/scalable/apps"
awk -v parts=tools/data/art/parts.svg -f tools/data/assemble.awk tools/data/art/icon.svg \
  >"$icons/scalable/apps/$name.svg"
for size in 16 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$name.png
  mkdir -p "$(dirname "$png")"
  rsvg-convert -w "$size" -h "$size" -o "$png" "$icons/scalable/apps/$name.svg"
  optipng -quiet -o5 -strip all "$png"
done
