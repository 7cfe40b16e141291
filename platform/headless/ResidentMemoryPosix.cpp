// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Resident memory read from /proc.
#include "platform/headless/ResidentMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kit {

// VmRSS and VmHWM from /proc/self/status, so that a long run can show whether it keeps
// growing, and a load whether it ever took much.
Resident ResidentKb() {
    Resident resident;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return resident;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) resident.nowKb = std::atoll(line + 6);
        if (std::strncmp(line, "VmHWM:", 6) == 0) resident.peakKb = std::atoll(line + 6);
    }
    std::fclose(status);
    return resident;
}

}  // namespace kit
