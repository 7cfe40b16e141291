// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Where the player's own settings for this game are kept on this system.
#pragma once

#include <string>

namespace kit {

// The folder (not necessarily existing yet), or "" when this system offers none.
std::string ConfigFolder();

}  // namespace kit
