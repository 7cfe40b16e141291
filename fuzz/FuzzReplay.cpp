// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fuzzes the reading of a replay file: anything is either refused with a reason or read, and a
// header that was read is written back as the same header.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kit::replay;
    const ReplayReading reading = ReadReplay(std::string(reinterpret_cast<const char*>(data), size));
    if (!reading.replay) {
        if (reading.error.empty() || reading.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const ReplayHeader& header = reading.replay->header;
    const std::string again = ReplayHeaderText(header) + kReplayClosingLine + "\n";
    const ReplayReading reread = ReadReplay(again);
    if (!reread.replay) std::abort();
    const ReplayHeader& same = reread.replay->header;
    if (same.game != header.game || same.course != header.course || same.courseHash != header.courseHash ||
        same.startFrameHash != header.startFrameHash || same.startFrame != header.startFrame ||
        same.date != header.date || same.end != header.end || same.endPass != header.endPass ||
        same.speed != header.speed)
        std::abort();
    return 0;
}
