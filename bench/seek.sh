#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Seeking back in the theatre over a whole cleared run of the shipped normal course: the game's
# window (under Xvfb, sound on the dummy driver) watches the run's replay while the preloaded
# seek-keys presses the theatre's keys, and each seek's time, from its first key to the present of
# the frame it lands on, is set beside the 0.25 s it may take and beside a straight lorimell-sim
# run of the same passes, measured in the same run.
# Usage: bench/seek.sh BUILD_DIR   (environment: REPETITIONS=5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
repetitions=${REPETITIONS:-5}
out=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$out"' EXIT

median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

# The cleared run, played by the solver's plan in a folder of its own (clearing writes the unlock
# marker beside data/, which the title shows the same before and after) and kept as the runner
# records it.
mkdir -p "$out/run/replays" "$out/home"
ln -s "$PWD/data" "$out/run/data"
touch "$out/run/UnlockExtraMode.txt"
"$build/tools/course/lorimell-course" solve data/NormalEventList.txt >"$out/plan" 2>/dev/null
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/tools/lorimell-sim" --dir "$out/run" --script "$out/plan" \
  --keep-replays >/dev/null
replay=$(ls "$out"/run/replays/*_cleared.txt)
end=$(sed -n 's/^# end: cleared at pass //p' "$replay")

source tools/lib/xvfb.sh
start_xvfb "$out"
for _ in $(seq "$repetitions"); do
  (cd "$out/run" && env -u SDL_VIDEODRIVER HOME="$out/home" SDL_AUDIODRIVER=dummy \
    LD_PRELOAD="$build/bench/libseek-keys.so" timeout 120 "$build/lorimell" --replay "$replay" 2>&1 \
    >/dev/null | sed -n 's/^seek //p' >>"$out/seeks")
done

# Both sides in seconds, medians of $repetitions: the seek (at most 0.25 s), and a straight
# lorimell-sim run of the same passes, a whole process.
printf '%-42s %10s %10s %8s\n' "seek back in a cleared run of $end passes" "seek s" "sim s" "ratio"
for before in $(awk '{ print $1 }' "$out/seeks" | sort -nu); do
  pass=$((end - before))
  seek=$(awk -v b="$before" '$1 == b { print $2 / 1e9 }' "$out/seeks" | median)
  for _ in $(seq "$repetitions"); do
    start=$(date +%s%N)
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/tools/lorimell-sim" --dir "$out/run" --script "$out/plan" \
      --passes "$pass" >/dev/null
    stop=$(date +%s%N)
    echo $(((stop - start) / 1000))
  done | median >"$out/sim"
  awk -v pass="$pass" -v seek="$seek" -v sim="$(cat "$out/sim")" 'BEGIN {
    sim /= 1e6
    printf "%-42s %10.3f %10.3f %8.2f%s\n", "  to pass " pass, seek, sim, seek / sim, (seek > 0.25 ? "  over 0.25 s" : "")
  }'
done
