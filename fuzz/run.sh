#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang-14 and runs them: fuzz/run.sh TARGET|all SECONDS
# TARGET is a name without its "fuzz_" prefix (line_reader, png, ...). Each target starts from
# the seeds in fuzz/corpus/TARGET and keeps what it learns in BUILD/corpus/TARGET; a crash,
# leak, hang or oversized allocation stops it, leaves the input in BUILD/artifacts/TARGET and
# makes the script fail. BUILD is build-fuzz, or $LORIMELL_FUZZ_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh TARGET|all SECONDS" >&2
  exit 2
fi
build=${LORIMELL_FUZZ_BUILD:-build-fuzz}
seconds=$2
all=(line_reader png sound event_list start_frame replay)
if [ "$1" = all ]; then targets=("${all[@]}"); else targets=("$1"); fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DLORIMELL_FUZZ=ON -DLORIMELL_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  echo "== fuzz_$target for ${seconds}s (log: $log)"
  # 512 MB in one allocation or 2 GB resident is what "eating the machine's memory" means here;
  # one input taking more than 10 s counts as a hang.
  if ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$artifacts/" \
       "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  else
    echo "!! fuzz_$target failed; the end of its log:" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
