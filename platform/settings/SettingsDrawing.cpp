// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings screen's look: a dark panel with a cyan frame over the dimmed game, the title
// menu's cyan rows and white arrow, values on the right, a line of help at the foot.
#include "platform/settings/SettingsDrawing.h"

#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "platform/graphics/Blit.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Text.h"
#include "platform/input/KeyMap.h"

namespace kit::settings {
namespace {

constexpr Color kCyan = 0x00FFFF;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kYellow = 0xFFFF40;
constexpr Color kGrey = 0xB0B0B0;
constexpr Color kEdge = 0x000000;
constexpr Color kPanel = 0x0C1428;
constexpr Color kFrame = 0x00B0C0;

constexpr int kPanelLeft = 80;
constexpr int kPanelTop = 40;
constexpr int kPanelRight = 560;
constexpr int kPanelBottom = 440;
constexpr int kLabelX = 140;
constexpr int kArrowX = 106;
constexpr int kValueRight = 524;
constexpr int kFirstRowY = 118;
constexpr int kRowStep = 44;

constexpr int kTitleSize = 32;
constexpr int kRowSize = 26;
constexpr int kKeySize = 20;
constexpr int kHelpSize = 16;

struct Painter {
    graphics::Canvas canvas;

    int Width(int size, int edge, const std::string& text) const {
        const graphics::Font* font = graphics::KitFont(size, edge);
        return font ? graphics::TextWidth(*font, text.c_str(), static_cast<int>(text.size())) + 2 * edge : 0;
    }
    void Text(int x, int y, int size, int edge, const std::string& text, Color color) const {
        const graphics::Font* font = graphics::KitFont(size, edge);
        if (font && !text.empty())
            graphics::DrawText(canvas, x, y, graphics::KitFontCacheId(size, edge), *font, text, color, kEdge, {});
    }
    void Centred(int y, int size, int edge, const std::string& text, Color color) const {
        Text(kScreenWidth / 2 - Width(size, edge, text) / 2, y, size, edge, text, color);
    }
    void RightAligned(int y, int size, int edge, const std::string& text, Color color) const {
        Text(kValueRight - Width(size, edge, text), y, size, edge, text, color);
    }
};

std::string KeysOf(const std::vector<int>& keys) {
    std::string text;
    for (int code : keys) text += (text.empty() ? "" : ", ") + SdlKeyName(code);
    return text;
}

// A page's title and its rows' labels; `value(row, y, chosen)` draws what stands right of a row.
template <typename Value>
void DrawRows(const Painter& paint, const SettingsMenu& menu, const char* title, const char* const* labels, int rows,
              const Value& value) {
    paint.Centred(kPanelTop + 18, kTitleSize, 2, title, kWhite);
    for (int row = 0; row < rows; ++row) {
        const int y = kFirstRowY + row * kRowStep;
        paint.Text(kLabelX, y, kRowSize, 2, labels[row], kCyan);
        value(row, y, row == menu.Cursor());
    }
}

void DrawMain(const Painter& paint, const SettingsMenu& menu, bool fullScreen) {
    constexpr const char* kLabels[kMenuRows] = {"Music", "Effects", "Keys", "Full screen", "Restore defaults", "Back"};
    DrawRows(paint, menu, "SETTINGS", kLabels, kMenuRows, [&](int row, int y, bool chosen) {
        std::string value;
        if (row == static_cast<int>(MenuRow::Music)) value = std::to_string(menu.Settings().music) + "%";
        if (row == static_cast<int>(MenuRow::Effects)) value = std::to_string(menu.Settings().effects) + "%";
        if (row == static_cast<int>(MenuRow::FullScreen)) value = fullScreen ? "ON" : "OFF";
        if (!value.empty() && chosen) value = "<  " + value + "  >";
        paint.RightAligned(y, kRowSize, 2, value, chosen ? kYellow : kWhite);
    });
    paint.Centred(kPanelBottom - 34, kHelpSize, 1, "Up/Down: choose  Left/Right: change  Enter: OK  F1: play on",
                  kGrey);
}

void DrawKeys(const Painter& paint, const SettingsMenu& menu) {
    constexpr const char* kLabels[kKeyRows] = {"Left", "Right", "Up", "Down", "OK", "Back"};
    DrawRows(paint, menu, "KEYS", kLabels, kKeyRows, [&](int row, int y, bool chosen) {
        if (row == input::kActionCount) return;
        const bool waiting = chosen && menu.WaitingForKey();
        const std::string keys =
            waiting ? "press a key..." : KeysOf(menu.Settings().keys[static_cast<std::size_t>(row)]);
        paint.RightAligned(y + (kRowSize - kKeySize) / 2, kKeySize, 2, keys, waiting || chosen ? kYellow : kWhite);
    });
    const std::string help = menu.WaitingForKey() ? std::string("Press the new key for ") + kLabels[menu.Cursor()]
                                                  : "Enter: choose a new key   F1: play on";
    paint.Centred(kPanelBottom - 34, kHelpSize, 1, help, kGrey);
}

}  // namespace

void DimFrame(std::uint32_t* pixels, int pitch) {
    for (int y = 0; y < kScreenHeight; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        // Each colour channel alike, in either screen order; the top byte stays.
        for (int x = 0; x < kScreenWidth; ++x)
            row[x] = (row[x] & 0xFF000000u) | (((row[x] >> 2) & 0x3F3F3Fu) + ((row[x] >> 3) & 0x1F1F1Fu));
    }
}

void DrawMenu(std::uint32_t* pixels, int pitch, const SettingsMenu& menu, bool fullScreen) {
    const Painter paint{graphics::Canvas{pixels, kScreenWidth, kScreenHeight, pitch}};
    graphics::FillRect(paint.canvas, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kFrame, {});
    graphics::FillRect(paint.canvas, kPanelLeft + 3, kPanelTop + 3, kPanelRight - 3, kPanelBottom - 3, kPanel, {});
    const int arrowY = kFirstRowY + menu.Cursor() * kRowStep;
    paint.Text(kArrowX, arrowY, kRowSize, 2, "\u2192", kWhite);
    if (menu.OnKeysPage()) {
        DrawKeys(paint, menu);
    } else {
        DrawMain(paint, menu, fullScreen);
    }
}

}  // namespace kit::settings
