#include "scenes/SceneText.h"

#include <cstring>

void DrawCentredText(int y, const char* text, Color color, FontHandle font) {
    const int w = GetTextWidthToHandle(text, static_cast<int>(std::strlen(text)), font, 0);
    DrawTextToHandle(320 - w / 2, y, text, color, font, 0, 0);
}
