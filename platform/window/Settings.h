// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the game asked for before InitPlatform.
#pragma once

#include <string>

namespace kit {

struct WindowSettings {
    bool windowed = true;
    int iconId = 0;
    std::string caption = "LORIMELL CATCH!";
};

const WindowSettings& Settings();

}  // namespace kit
