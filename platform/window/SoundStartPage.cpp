// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's sound begins with the player's first key, click or tap (platform/page/page.js).
#include "platform/page/PageBridge.h"
#include "platform/window/SoundStart.h"

namespace kit {

bool SoundMayStart() { return IsPageStarted() != 0; }

}  // namespace kit
