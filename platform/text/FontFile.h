// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Finding the font file that stands in for the game's Windows font.
#pragma once

#include <string>

namespace kit::text {

// The pop-style "RocknRoll One": on Linux when installed, else fontconfig's best sans-serif;
// on Windows the copy beside the executable; in the page the one packed with it. Empty when
// no font file is found.
std::string FindTextFontFile();

}  // namespace kit::text
