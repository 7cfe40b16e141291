// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Counting the pixels of a screenshot that show the menu or the prompt: the hardening tests'
// sign that the game still draws them.
#pragma once

#include <filesystem>

namespace hardening {

// Pixels of the title menu's "GAME START" drawn in its cyan (bright green and blue, little red).
int CyanMenuPixels(const std::filesystem::path& shot);
// White pixels where the game-over screen's prompt stands.
int WhitePromptPixels(const std::filesystem::path& shot);

}  // namespace hardening
