#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# The libraries a cross-built program holds, read from its link's trace (tools/lib/link-trace.sh):
# those tools/cross/deps.sh built, found in its notices/manifest.tsv, and the toolchain's own
# runtime, found by the Debian package that holds each file. One line per library, tab
# separated: name, version, licence, Debian source package, its version, and its notices as
# NAME=FILE pairs (the name a download gives the text, the text's file here). Fails, naming the
# file, for a file the link read that no notice covers.
# Usage: tools/lib/linked-libraries.sh OUTPUT.linked DEPS_PREFIX
set -euo pipefail
shopt -s inherit_errexit
linked=$1
deps=$(realpath "$2")
manifest=$deps/notices/manifest.tsv
[ -f "$linked" ] || { echo "$linked is missing: link the program again" >&2; exit 1; }
[ -f "$manifest" ] || { echo "$manifest is missing: run tools/cross/deps.sh again" >&2; exit 1; }

# 1:1.2.13.dfsg-1 is zlib 1.2.13 and 2.3.2+ds1-1 SoundTouch 2.3.2: no epoch, no Debian
# revision, no note of Debian's repacking.
upstream() { local v=${1#*:}; v=${v%%-*}; v=${v%%[.+~]dfsg*}; echo "${v%%[.+~]ds[0-9]*}"; }

# The licence of the paragraphs of a Debian copyright file (DEP-5) whose Files name PATTERN.
licence_of() {  # COPYRIGHT PATTERN
  awk -v pattern="$2" '
    /^Files:/ { files = $0; while ((getline) > 0 && /^ /) files = files $0; sub(/^Files:/, "", files) }
    /^License:/ && files != "" {
      n = split(files, names, /[ \t]+/)
      for (i = 1; i <= n; i++) if (names[i] == pattern) { sub(/^License:[ ]*/, ""); print; exit }
      files = ""
    }' "$1"
}

# What part of a toolchain package a file is, and where its licence comes from: the Files
# patterns of the package's copyright file, or, after "=", the licence itself (GCC's copyright
# file is not machine-readable).
part_of() {  # SOURCE-PACKAGE FILE
  case "$1:$(basename "$2")" in
    mingw-w64:libpthread.a | mingw-w64:libwinpthread.a) echo "winpthreads|mingw-w64-libraries/winpthreads/*" ;;
    mingw-w64:*) echo "mingw-w64 runtime|* mingw-w64-crt/crt/*" ;;
    gcc-mingw-w64:libstdc++.a) echo "libstdc++|=GPL-3+ with GCC Runtime Library Exception 3.1" ;;
    gcc-mingw-w64:*) echo "libgcc|=GPL-3+ with GCC Runtime Library Exception 3.1" ;;
    emscripten:libc.a | emscripten:libc-*.a | emscripten:libprintf_long_double*.a) echo "musl libc|system/lib/libc/musl/*" ;;
    emscripten:libc++abi*.a) echo "libc++abi|system/lib/libcxxabi/*" ;;
    emscripten:libc++*.a) echo "libc++|system/lib/libcxx/*" ;;
    emscripten:libcompiler_rt*.a) echo "compiler-rt|system/lib/compiler-rt/*" ;;
    emscripten:libunwind*.a) echo "libunwind|system/lib/libunwind/*" ;;
    emscripten:libdlmalloc*.a) echo "dlmalloc|system/lib/dlmalloc.c" ;;
    emscripten:*) echo "emscripten runtime|*" ;;
    *) return 1 ;;
  esac
}

# Beside the merged folder lie each library's own (NAME/KEY/), which a library built after it may
# name instead: the path inside either is the library's own.
cache=$(dirname "$deps")
while read -r file; do
  if [[ $file == "$cache"/* ]]; then
    inside=${file#"$cache"/*/}
    [[ $file == "$deps"/* ]] || inside=${inside#*/}
    entry=$(awk -F'\t' -v file="$inside" '{ n = split($5, a, " "); for (i = 1; i <= n; i++) if (a[i] == file) print }' "$manifest")
    [ -n "$entry" ] || { echo "$file: a library tools/cross/deps.sh built but names in no notice" >&2; exit 1; }
    IFS=$'\t' read -r name source version licence _ <<<"$entry"
    notices=()
    for text in "$deps/notices/$name"/*; do
      base=$(basename "$text")
      notices+=("$name-${base%.[tT][xX][tT]}.txt=$text")
    done
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$(upstream "$version")" "$licence" "$source" "$version" "${notices[*]}"
    continue
  fi
  package=$(dpkg -S "$file" 2>/dev/null | head -1 | cut -d: -f1) ||
    { echo "$file: the link read it, but no Debian package holds it" >&2; exit 1; }
  # The package's own version is the upstream one: gcc-mingw-w64's source is versioned apart.
  read -r source source_version version < <(dpkg-query -W -f='${source:Package} ${source:Version} ${Version}\n' "$package")
  copyright=$(realpath "/usr/share/doc/$package/copyright")
  parts=$(part_of "$source" "$file") || { echo "$file: no notice covers $source's files" >&2; exit 1; }
  # Emscripten's output is its own JavaScript and runtime too, whatever library the file is.
  [ "$source" = emscripten ] && parts+=$'\n'"$(part_of emscripten -)"
  while IFS='|' read -r part patterns; do
    if [[ $patterns == =* ]]; then
      licence=${patterns#=}
    else
      read -ra patterns <<<"$patterns"
      licence=$(for pattern in "${patterns[@]}"; do licence_of "$copyright" "$pattern"; done | paste -sd';' | sed 's/;/ and /g')
    fi
    [ -n "$licence" ] || { echo "$copyright names no licence for $part" >&2; exit 1; }
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$part" "$(upstream "$version")" "$licence" "$source" "$source_version" "$source-copyright.txt=$copyright"
  done <<<"$parts"
done <"$linked" | LC_ALL=C sort -u
