// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Thread priority on Windows, which has two steps below normal where Linux has nineteen.
#include "platform/background/ThreadPriority.h"

#include <windows.h>

namespace kit {

void LowerThisThreadPriority(int steps) {
    SetThreadPriority(GetCurrentThread(), steps > 10 ? THREAD_PRIORITY_LOWEST : THREAD_PRIORITY_BELOW_NORMAL);
}

}  // namespace kit
