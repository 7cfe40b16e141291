// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A desktop window has no settings button of its own: F1 and the pad's Back open the screen.
#include "platform/window/SettingsButton.h"

namespace kit {

bool SettingsButtonPressed() { return false; }

}  // namespace kit
