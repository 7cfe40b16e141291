// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's start-up gives the browser a turn at each step until the first frame; after it
// each pass is one short task anyway (see the page's README.md).
#include "platform/files/StartupYield.h"

#include "platform/page/PageBridge.h"

namespace kit {

bool IsStartingUp() { return FramesPresented() == 0; }

void YieldDuringStartup() {
    // Asked first, so that a step after the first frame costs no yield.
    if (IsStartingUp()) GiveBrowserATurn();
}

}  // namespace kit
