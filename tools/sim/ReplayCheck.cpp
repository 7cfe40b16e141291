// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Checking a replay: the run is played from its script and recorded again as it goes; what the
// key changes drew and how the run ended are compared with the file.
#include "tools/sim/ReplayCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/WinMain.h"
#include "platform/files/RegularFile.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/ReplayFit.h"

namespace {

constexpr int kSame = 0;
constexpr int kDiffers = 1;
constexpr int kRefused = 2;

int Refuse(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "lorimell-sim: %s: %s\n", path.c_str(), why.c_str());
    return kRefused;
}

std::string Ending(const kit::replay::ReplayHeader& header) {
    return std::string(kit::replay::RunEndName(header.end)) + " at pass " + std::to_string(header.endPass);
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

    const ReplayHeader& recorded = replay.header;
    long long differs = FirstPassShownOtherwise();
    std::string what = "it drew otherwise than when it was recorded";
    if (!replayed) {
        differs = 1;
        what = "the course never began";
    } else if (replayed->end != recorded.end || replayed->endPass != recorded.endPass) {
        const long long endDiffers = std::min(replayed->endPass, recorded.endPass);
        if (differs == 0 || endDiffers < differs) {
            differs = endDiffers;
            what = "it ended in " + Ending(*replayed) + ", not in " + Ending(recorded);
        }
    }
    if (differs != 0) {
        std::printf("%s: differs from pass %lld: %s\n", path.c_str(), differs, what.c_str());
        return kDiffers;
    }
    std::printf("%s: verified: %s, as recorded\n", path.c_str(), Ending(recorded).c_str());
    return kSame;
}
