// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// In a page the data the title does not need comes after the first title frame (see the page's
// README.md): a file still on its way is waited for, the frame loop yielding to the browser.
#include "platform/files/FileArrival.h"

#include "platform/page/PageBridge.h"

namespace kit {

void WaitForArrival(const char* path) {
    // Asked first, so that a file already there costs no yield.
    if (IsPageFileArriving(path)) WaitForPageFile(path);
}

}  // namespace kit
