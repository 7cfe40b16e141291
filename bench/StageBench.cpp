// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The real stage (SeqPlay) frame by frame at a busy moment of our own course, with and without the miss fade.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchData.h"
#include "bench/BusyCourse.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/graphics/Graphics.h"
#include "stage/SeqPlay.h"

namespace {

// The kit runs headless, as in lorimell-sim, from a scratch folder holding the course.
void StartKit() {
    static bool started = false;
    if (started) return;
    std::string error;
    if (!kit::UseHeadless(kit::HeadlessOptions{}, &error)) bench::Fail("UseHeadless: " + error);
    if (InitPlatform() != 0) bench::Fail("InitPlatform failed");
    SetDrawTarget(-2);
    // The kit starts decoding every sound under data/ in the background; loading each one
    // here waits for it, so that no decoding shares the machine with the timed frames.
    std::vector<std::filesystem::path> sounds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data"))
        if (entry.path().extension() == ".mp3" || entry.path().extension() == ".wav") sounds.push_back(entry.path());
    std::sort(sounds.begin(), sounds.end());
    for (const auto& path : sounds) ReleaseSound(LoadSound(path.c_str(), 1, -1));
    started = true;
}

// Times SeqPlay::Update (the stage's update and draw), restarting the stage untimed every
// `segment` frames so that the moment stays busy (the clouds drift away). After a miss the
// stage keeps fading at full strength until asked for the next scene, which we never do.
void RunStage(benchmark::State& state, bool miss, int segment) {
    const bench::GameFolder folder(bench::BusyCourse(miss));
    const std::string back = std::filesystem::current_path().string();
    if (chdir(folder.Path().c_str()) != 0) bench::Fail("cannot enter " + folder.Path().string());
    StartKit();
    auto stage = std::make_unique<SeqPlay>(false);
    int frames = 0;
    for (auto _ : state) {
        if (frames == segment) {
            state.PauseTiming();
            stage = std::make_unique<SeqPlay>(false);
            frames = 0;
            state.ResumeTiming();
        }
        stage->Update();
        // Looked at as presenting it does, which draws it where it differs from the frame before.
        benchmark::DoNotOptimize(kit::graphics::BackBufferToRead().pixels.data());
        ++frames;
        benchmark::ClobberMemory();
    }
    stage.reset();
    if (chdir(back.c_str()) != 0) bench::Fail("cannot go back to " + back);
    state.SetItemsProcessed(state.iterations());
}

void BM_SeqPlayFrame_kit(benchmark::State& state) { RunStage(state, false, 600); }
void BM_SeqPlayFrame_kit_fade(benchmark::State& state) { RunStage(state, true, 600); }

}  // namespace

BENCHMARK(BM_SeqPlayFrame_kit)->Name("BM_SeqPlayFrame/kit");
BENCHMARK(BM_SeqPlayFrame_kit_fade)->Name("BM_SeqPlayFrame/kit_fade");

// Our own main: the kit's sound cache holds a thread that EndPlatform must join before exit.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EndPlatform();
    return 0;
}
