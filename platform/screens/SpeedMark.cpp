// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Drawing the speed mark in the theatre strip's small white text.
#include "platform/screens/SpeedMark.h"

#include <string>

#include "platform/core/Image.h"
#include "platform/graphics/Blit.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/text/Fonts.h"
#include "platform/text/ScreenLog.h"
#include "platform/text/Text.h"

namespace kit::screens {
namespace {

// Writes the game speed as a percentage in the frame's top-right corner when it is below full
// speed. ComposeWithSpeedMark builds the frame and then adds the mark from the current settings.
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kEdge = 0x000000;
constexpr int kTextSize = 14;
constexpr int kMargin = 6;
constexpr int kTop = 4;

}  // namespace

void DrawSpeedMark(std::uint32_t* pixels, int pitch, int speedPercent) {
    const text::Font* font = text::KitFont(kTextSize, 1);
    if (speedPercent >= settings::kFullSpeed || !font) return;
    const std::string mark = std::to_string(speedPercent) + "%";
    // The 2 is the one-pixel edge on either side. A mark 30 wide starts at 640 - 6 - 30 = 604 and
    // ends 6 pixels short of the frame's side.
    const int width = text::TextWidth(*font, mark.c_str(), static_cast<int>(mark.size())) + 2;
    const graphics::Canvas canvas{pixels, kScreenWidth, kScreenHeight, pitch};
    text::DrawText(canvas, kScreenWidth - kMargin - width, kTop, text::KitFontCacheId(kTextSize, 1), *font, mark,
                   kWhite, kEdge, {});
}

void ComposeWithSpeedMark(std::uint32_t* pixels, int pitch) {
    // Composed first, since the mark is drawn over the finished frame.
    text::ComposeFrame(pixels, pitch);
    DrawSpeedMark(pixels, pitch, settings::CurrentSettings().speed);
}

}  // namespace kit::screens
