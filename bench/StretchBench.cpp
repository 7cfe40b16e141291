// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The time stretch of a game played below full speed: its cost per pass beside the mix it
// stretches, and how far behind the mix what is heard trails.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/TimeStretch.h"

namespace {

constexpr int kPassFrames = kit::audio::kSampleRate / 60;

// Noise of the mix's own level: a stretch costs the same for any sound.
std::vector<std::int16_t> Pass() {
    std::vector<std::int16_t> pass(static_cast<std::size_t>(kPassFrames) * kit::audio::kChannels);
    std::uint32_t state = 1;
    for (std::int16_t& s : pass) {
        state = state * 1664525u + 1013904223u;
        s = static_cast<std::int16_t>(static_cast<int>(state >> 16) - 32768);
    }
    return pass;
}

// One pass in, what the player hears of it out. Counters: the frames mixed before the first
// came out (the stretch's start-up latency).
void BM_StretchPass(benchmark::State& state) {
    const int speed = static_cast<int>(state.range(0));
    kit::audio::TimeStretch stretch(speed);
    const std::vector<std::int16_t> pass = Pass();
    std::vector<std::int16_t> heard(static_cast<std::size_t>(kPassFrames) * 2 * kit::audio::kChannels);
    const int out = kPassFrames * 100 / speed;
    long long putBeforeFirst = 0;
    while (stretch.Ready() == 0) {
        stretch.Put(pass.data(), 1);
        ++putBeforeFirst;
    }
    for (auto _ : state) {
        stretch.Put(pass.data(), kPassFrames);
        benchmark::DoNotOptimize(stretch.Take(heard.data(), out));
    }
    state.counters["first_out_after_frames"] = static_cast<double>(putBeforeFirst);
}
BENCHMARK(BM_StretchPass)->Arg(50)->Arg(75)->Arg(95)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
