#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# CMake's linker launcher for the cross builds: runs the link with the linker's trace on and
# keeps, in OUTPUT.linked, every file the link read from outside BUILD_DIR, so that the notices a
# download carries are those of what its program really holds (tools/lib/linked-libraries.sh).
# Usage: tools/lib/link-trace.sh BUILD_DIR LINK-COMMAND...   (the command names its OUTPUT by -o)
set -euo pipefail
build=$(realpath "$1")
shift
out=
previous=
for argument in "$@"; do
  [ "$previous" = -o ] && out=$argument
  previous=$argument
done
[ -n "$out" ] || { echo "link-trace.sh: the link command names no -o output" >&2; exit 1; }
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
# The trace goes to standard output, the link's own messages to standard error.
"$@" -Wl,--trace >"$trace"
# An archive's members are named as ARCHIVE(MEMBER); the archive is what counts.
sed -E 's/\([^()]*\)$//' "$trace" | while read -r file; do
  [ -e "$file" ] && realpath "$file"
done | { grep -v "^$build/" || true; } | LC_ALL=C sort -u >"$out.linked"
