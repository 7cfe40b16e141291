// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fuzzes the course loader through a file, as the stage reads it: it must finish, and what it
// files away must match what it said of each line.
#include <cstdint>
#include <cstdlib>
#include <map>

#include "fuzz/MemFile.h"
#include "stage/EventList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = fuzz::MemFileWith(data, size);
    EventList list;
    std::map<LineResult, std::size_t> told;
    int lastLine = 0;
    const bool opened =
        ReadEventList(path.c_str(), list, [&](int lineNumber, std::string_view line, LineResult result) {
            if (lineNumber != lastLine + 1 || line.size() > 254) std::abort();
            lastLine = lineNumber;
            ++told[result];
        });
    if (!opened) std::abort();
    // Every piece of a line takes at least one byte of the file, or two for an empty line.
    if (static_cast<std::size_t>(lastLine) > size) std::abort();
    if (list.appleEvents.size() != told[LineResult::Apple] || list.cloudEvents.size() != told[LineResult::Cloud] ||
        list.markerEvents.size() != told[LineResult::Marker])
        std::abort();
    return 0;
}
