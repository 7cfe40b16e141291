// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's font and centred text, shared by the scenes and the stage.
#include "scenes/SceneText.h"

#include <cstring>

FontHandle CreateGameFont(int size, int edgeSize) {
    constexpr int kFontTypeEdgedAntialiased = 19;
    return CreateFontToHandle(kGameFontFace, size, -1, kFontTypeEdgedAntialiased, -1, edgeSize, 0, -1);
}

void DrawCentredText(int y, const char* text, Color color, FontHandle font) {
    const int w = GetTextWidthToHandle(text, static_cast<int>(std::strlen(text)), font, 0);
    DrawTextToHandle(320 - w / 2, y, text, color, font, 0, 0);
}
