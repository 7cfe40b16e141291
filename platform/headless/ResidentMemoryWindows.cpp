// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Resident memory on Windows: the working set and its peak, Windows' counterparts of VmRSS
// and VmHWM.
#include "platform/headless/ResidentMemory.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace kit {

Resident ResidentKb() {
    Resident resident;
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return resident;
    resident.nowKb = static_cast<long long>(counters.WorkingSetSize / 1024);
    resident.peakKb = static_cast<long long>(counters.PeakWorkingSetSize / 1024);
    return resident;
}

}  // namespace kit
