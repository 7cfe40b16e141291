// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The name a kept replay is given, the same on every platform.
#include <algorithm>

#include "platform/replay/Shelf.h"

namespace kit::replay {

std::string ReplayFileName(const ReplayHeader& header) {
    // "2026-12-14 21:30:00 UTC": no colon or blank in a file name, on any system.
    std::string date = header.date.substr(0, 19);
    std::replace(date.begin(), date.end(), ' ', '_');
    std::replace(date.begin(), date.end(), ':', '-');
    return date + "_" + header.course + "_" + RunEndName(header.end) + ".txt";
}

}  // namespace kit::replay
