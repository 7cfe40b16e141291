// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's "Settings" button, asked once a pass (platform/page/settings-button.js).
#include "platform/page/PageBridge.h"
#include "platform/window/SettingsButton.h"

namespace kit {

bool SettingsButtonPressed() { return TakeSettingsButtonPress() != 0; }

}  // namespace kit
