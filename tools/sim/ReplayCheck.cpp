// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Checking a replay: the run is played from its script and recorded again as it goes; what the
// key changes drew and how the run ended are compared with the file.
#include "tools/sim/ReplayCheck.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "app/WinMain.h"
#include "platform/files/RegularFile.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/ReplayFit.h"
#include "platform/replay/Verdict.h"

namespace {

constexpr int kRefused = 2;

int Refuse(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "lorimell-sim: %s: %s\n", path.c_str(), why.c_str());
    return kRefused;
}

}  // namespace

int CheckReplay(const std::string& path, kit::HeadlessOptions options) {
    using namespace kit::replay;
    std::vector<std::uint8_t> bytes;
    if (!kit::ReadRegularFile(path.c_str(), static_cast<long long>(kMaxReplayBytes), &bytes))
        return Refuse(path, "cannot be read as a replay (missing, no file, or too large)");
    const ReplayReading reading = ReadReplay(std::string(bytes.begin(), bytes.end()));
    if (!reading.replay) return Refuse(path, reading.error);
    const Replay& replay = *reading.replay;
    if (const std::string misfit = MisfitOfFolder(replay.header); !misfit.empty()) return Refuse(path, misfit);

    std::optional<ReplayHeader> replayed;
    RecordRuns([&replayed](const FinishedRun& run) {
        if (!replayed) replayed = run.header;
    });
    ExpectShown(replay.shown);
    options.script = replay.script;
    // One pass more than the run took, so that a run that goes on longer is seen to.
    options.passLimit = replay.header.endPass + 1;
    std::string error;
    if (!kit::UseHeadless(options, &error)) return Refuse(path, error);
    const int code = WinMain(nullptr, nullptr, nullptr, 0);
    kit::FinishHeadless(code);

    const Verdict verdict = JudgeReplay(replay.header, replayed, FirstPassShownOtherwise());
    std::printf("%s: %s\n", path.c_str(), verdict.line.c_str());
    return verdict.exitCode;
}
