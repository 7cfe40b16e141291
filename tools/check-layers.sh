#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Fails when a kit room includes a room above it (the order of platform/CMakeLists.txt, lowest
# first; the page's bridge, which includes nothing of the kit, below them all), or when game code
# reaches the kit other than through its public headers in platform/.
set -euo pipefail
cd "$(dirname "$0")/.."

rooms=(page $(sed -n 's/^add_subdirectory(\([a-z]*\)).*/\1/p' platform/CMakeLists.txt))
declare -A rank
for i in "${!rooms[@]}"; do rank[${rooms[$i]}]=$i; done

status=0
while IFS=: read -r file include; do
  from=$(cut -d/ -f2 <<<"$file")
  to=$(sed -n 's#.*"platform/\([a-z]*\)/.*#\1#p' <<<"$include")
  [ -n "$to" ] || continue
  if [ -z "${rank[$from]:-}" ] || [ -z "${rank[$to]:-}" ] || ((rank[$to] > rank[$from])); then
    echo "$file includes a room above its own: $include" >&2
    status=1
  fi
done < <(git grep -E '^#include "platform/[a-z]+/' -- 'platform/*/*')

# The public headers include only each other.
if git grep -nE '^#include "platform/[a-z]+/' -- ':(glob)platform/*.h' >&2; then status=1; fi
# Game code includes only the public header of the kit.
if git grep -nE '^#include "platform/' -- app scenes stage | grep -v '"platform/Platform.h"' >&2; then status=1; fi

((status == 0)) && echo "layers: ${rooms[*]} (lowest first), no room includes one above it"
exit $status
