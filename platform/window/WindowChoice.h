// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The player's window choice, remembered between runs: full screen or not, and the size of
// the window. Nothing else is kept.
#pragma once

#include <optional>
#include <string>

namespace kit {

struct WindowChoice {
    bool fullScreen = false;
    int width = 0;  // the window's size when not full screen, in the desktop's units
    int height = 0;
};

// The choice written by FormatWindowChoice; nullopt for anything damaged or absurd.
std::optional<WindowChoice> ParseWindowChoice(const std::string& text);
std::string FormatWindowChoice(const WindowChoice& choice);

// From the settings folder; nullopt when there is none or it is unusable.
std::optional<WindowChoice> LoadWindowChoice();
// Replaces the file whole, so a run stopped halfway never leaves half a file.
void SaveWindowChoice(const WindowChoice& choice);

}  // namespace kit
