// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The web page's "Settings" button beside the game, which opens and closes the settings
// screen as F1 does. A desktop window has none.
#pragma once

namespace kit {

// True once for each press since the last call.
bool SettingsButtonPressed();

}  // namespace kit
