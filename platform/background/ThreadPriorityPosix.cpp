// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Thread priority through nice, which on Linux applies to the one thread named by its id.
#include "platform/background/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace kit {

void LowerThisThreadPriority(int steps) {
    // Relative to the game's own priority, whatever that is, so the decoders stay behind it.
    const auto self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, getpriority(PRIO_PROCESS, self) + steps);
}

}  // namespace kit
