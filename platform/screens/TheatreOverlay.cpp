// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Drawing the theatre's strip in the settings screen's colours.
#include "platform/screens/TheatreOverlay.h"

#include <algorithm>
#include <string>

#include "platform/core/Image.h"
#include "platform/graphics/Blit.h"
#include "platform/text/Fonts.h"
#include "platform/text/Text.h"

namespace kit::screens {
namespace {

// Draws the strip at the foot of a watched replay: speed or pause, a progress bar, the time and
// the keys. DrawTheatreOverlay shades the strip in place, then writes on top of it, taking
// everything it shows from the view passed in. It expects a freshly composed frame, as shading the
// same pixels twice would darken them twice.
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kYellow = 0xFFFF40;
constexpr Color kGrey = 0xB0B0B0;
constexpr Color kEdge = 0x000000;
constexpr Color kBarBack = 0x30384C;
constexpr Color kBarFill = 0x00B0C0;

constexpr int kTextSize = 14;
constexpr int kHelpSize = 12;
constexpr int kMargin = 8;
constexpr int kLineY = 440;
constexpr int kHelpY = 460;
constexpr int kBarLeft = 96;
constexpr int kBarRight = 500;
constexpr int kBarTop = 446;
constexpr int kBarBottom = 452;
constexpr long long kPassesPerSecond = 60;

constexpr const char* kHelp = "Space pause  . step  Up/Down speed  Left/Right 5 s  Home start  Tab take over  Esc stop";

// "m:ss" of the run's time at `pass`, counted as the list counts a run's length.
std::string Clock(long long pass) {
    // Pass 1 is time zero: pass 60 still gives 0:00, pass 61 gives 0:01 and pass 3601 gives 1:00.
    // The max keeps pass 0 at 0:00.
    const long long seconds = std::max(0LL, pass - 1) / kPassesPerSecond;
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void Write(const graphics::Canvas& canvas, int x, int y, int size, const std::string& text, Color color) {
    const text::Font* font = text::KitFont(size, 1);
    if (font) text::DrawText(canvas, x, y, text::KitFontCacheId(size, 1), *font, text, color, kEdge, {});
}

int Width(int size, const std::string& text) {
    const text::Font* font = text::KitFont(size, 1);
    return font ? text::TextWidth(*font, text.c_str(), static_cast<int>(text.size())) + 2 : 0;
}

// Half as bright, so the game still shows through the strip.
void Shade(std::uint32_t* pixels, int pitch) {
    for (int y = kTheatreStripTop; y < kScreenHeight; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        // The mask clears the bit each channel would otherwise receive from its neighbour; 255
        // becomes 127 and the top byte stays.
        for (int x = 0; x < kScreenWidth; ++x) row[x] = (row[x] & 0xFF000000u) | ((row[x] >> 1) & 0x7F7F7Fu);
    }
}

}  // namespace

void DrawTheatreOverlay(std::uint32_t* pixels, int pitch, const TheatreView& view) {
    Shade(pixels, pitch);
    const graphics::Canvas canvas{pixels, kScreenWidth, kScreenHeight, pitch};
    Write(canvas, kMargin, kLineY, kTextSize, view.paused ? "PAUSED" : view.speed, view.paused ? kYellow : kWhite);
    graphics::FillRect(canvas, kBarLeft, kBarTop, kBarRight, kBarBottom, kBarBack, {});
    // The upper bound is at least 1, which keeps the clamp's range valid and the division below
    // off zero when lastPass is 0.
    const long long shown = std::clamp(view.pass, 0LL, std::max(1LL, view.lastPass));
    // Multiplied before dividing, or the whole-number division would give 0 until the end. Pass
    // 300 of 1200 fills 404 * 300 / 1200 = 101 pixels, up to x 197.
    const int filled = kBarLeft + static_cast<int>((kBarRight - kBarLeft) * shown / std::max(1LL, view.lastPass));
    graphics::FillRect(canvas, kBarLeft, kBarTop, filled, kBarBottom, kBarFill, {});
    const std::string time = Clock(shown) + " of " + Clock(view.lastPass);
    // Placed by its width so that it ends 8 pixels from the right side however long the times
    // grow.
    Write(canvas, kScreenWidth - kMargin - Width(kTextSize, time), kLineY, kTextSize, time, kWhite);
    Write(canvas, kScreenWidth / 2 - Width(kHelpSize, kHelp) / 2, kHelpY, kHelpSize, kHelp, kGrey);
}

}  // namespace kit::screens
