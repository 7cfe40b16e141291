// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's start-up gives the browser a turn at each step until the first frame; after it
// each pass is one short task anyway (see the page's README.md).
#include "platform/files/StartupYield.h"

#include "platform/page/PageBridge.h"

namespace kit {

bool IsStartingUp() {
    // Asked of the page only until the first frame, which never comes again: after it the passes
    // that ask (each text, each load, each frame) cost no call out of the wasm.
    static bool firstFrameCame = false;
    if (!firstFrameCame) firstFrameCame = FramesPresented() > 0;
    return !firstFrameCame;
}

void YieldDuringStartup() {
    // Asked first, so that a step after the first frame costs no yield.
    if (IsStartingUp()) GiveBrowserATurn();
}

}  // namespace kit
