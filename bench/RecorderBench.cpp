// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the replay recorder adds to a pass: an ordinary pass of a run (the keys read, what was
// drawn, a key change every 10 passes), and the pass a run begins in, which also reads and
// hashes the shipped course file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/BenchData.h"
#include "platform/Platform.h"
#include "platform/core/RunListener.h"
#include "platform/input/Input.h"
#include "platform/replay/Recorder.h"

namespace {

constexpr const char* kCourse = "data/NormalEventList.txt";

// In the repository, whose data/ holds the shipped courses; every finished run is dropped.
class RecorderAtWork {
public:
    RecorderAtWork() : back_(std::filesystem::current_path().string()) {
        if (chdir(LORIMELL_REPO_DIR) != 0) bench::Fail("cannot enter " LORIMELL_REPO_DIR);
        kit::replay::RecordRuns([](const kit::replay::FinishedRun&) {});
        kit::replay::PumpEnded(false);
        kit::CurrentRunListener()->DataFileOpened(kCourse);
    }
    ~RecorderAtWork() {
        kit::replay::ProgramEnding();
        kit::SetRunListener(nullptr);
        kit::input::ReleaseAllKeys();
        if (chdir(back_.c_str()) != 0) bench::Fail("cannot go back to " + back_);
    }

private:
    std::string back_;
};

// A stage pass draws about a dozen pictures; the game asks for Escape, Enter and the arrows.
void BM_RecordedPass(benchmark::State& state) {
    const RecorderAtWork recorder;
    long long pass = 0;
    for (auto _ : state) {
        kit::replay::PumpStarting();
        kit::replay::PumpEnded(false);
        ++pass;
        kit::input::SetKeyHeld(kKeyLeft, pass % 20 < 10);
        IsKeyDown(kKeyEscape);
        IsKeyDown(kKeyEnter);
        GetPadInput(kPadKeyboardAndFirstPad);
        for (int picture = 0; picture < 12; ++picture)
            kit::CurrentRunListener()->PictureDrawn(picture * 40, static_cast<int>(pass % 480));
    }
}

void BM_RunStartPass(benchmark::State& state) {
    const RecorderAtWork recorder;
    for (auto _ : state) kit::CurrentRunListener()->DataFileOpened(kCourse);
}

}  // namespace

BENCHMARK(BM_RecordedPass);
BENCHMARK(BM_RunStartPass);
BENCHMARK_MAIN();
