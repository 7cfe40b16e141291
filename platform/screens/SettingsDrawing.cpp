// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings screen's look: a dark panel with a cyan frame over the dimmed game, the title
// menu's cyan rows and white arrow, values on the right, a line of help at the foot.
#include "platform/screens/SettingsDrawing.h"

#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "platform/graphics/Blit.h"
#include "platform/input/KeyMap.h"
#include "platform/replay/KeptRuns.h"
#include "platform/text/Fonts.h"
#include "platform/text/Text.h"

namespace kit::screens {
namespace {

// Paints a dimmed backdrop, the settings menu and the replay list straight into a 640x480 buffer
// of 32-bit pixels. DimFrame darkens a frame in place; DrawMenu and DrawReplayList then lay a
// framed panel over it and write the text through a Painter. Nothing is kept between calls:
// cursor, values and scroll position are read from the menu or list passed in, so a redraw needs
// just the current state. Later drawing covers earlier drawing, so the panel has to be filled
// before any text.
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
constexpr int kFirstRowY = 106;
// The eighth row starts at 106 + 7 * 34 = 344 and two lines of help start at 386; a ninth row at
// 378 would run into them.
constexpr int kRowStep = 34;  // eight rows above the help

// The list of kept runs: a run a row, in columns.
constexpr int kListTop = 104;
// Ten rows fit: the last starts at 104 + 9 * 24 = 320, well above the help at 386.
constexpr int kListStep = 24;
constexpr int kListSize = 16;
constexpr int kListArrowX = 88;
constexpr int kListDateX = 108;
constexpr int kListCourseX = 272;
constexpr int kListEndX = 340;
constexpr int kListApplesRight = 470;
constexpr std::size_t kListNameChars = 22;
// A run played below full speed says at what, small, right of its length.
constexpr int kListSpeedSize = 12;
// Right of kValueRight (524), where the length ends, and still inside the frame, whose inner edge
// is at 557.
constexpr int kListSpeedRight = 555;
constexpr Color kTrouble = 0xFF8060;

constexpr int kTitleSize = 32;
constexpr int kRowSize = 26;
constexpr int kKeySize = 20;
constexpr int kHelpSize = 16;
constexpr int kHelpStep = 20;
constexpr int kHelpBottomGap = 14;

// Measures and draws with the same size and edge, which is what keeps centred and right-aligned
// text in place. Without a font the width is 0 and nothing is drawn.
struct Painter {
    graphics::Canvas canvas;

    int Width(int size, int edge, const std::string& text) const {
        const text::Font* font = text::KitFont(size, edge);
        // The edge adds its thickness on both the left and the right of the glyphs.
        return font ? text::TextWidth(*font, text.c_str(), static_cast<int>(text.size())) + 2 * edge : 0;
    }
    void Text(int x, int y, int size, int edge, const std::string& text, Color color) const {
        const text::Font* font = text::KitFont(size, edge);
        // Callers rely on empty text being skipped: rows without a value still pass an empty
        // string.
        if (font && !text.empty())
            text::DrawText(canvas, x, y, text::KitFontCacheId(size, edge), *font, text, color, kEdge, {});
    }
    void Centred(int y, int size, int edge, const std::string& text, Color color) const {
        Text(kScreenWidth / 2 - Width(size, edge, text) / 2, y, size, edge, text, color);
    }
    void RightAligned(int y, int size, int edge, const std::string& text, Color color) const {
        Text(kValueRight - Width(size, edge, text), y, size, edge, text, color);
    }
};

// Joins the key names with commas; an action with no keys gives an empty string, which draws
// nothing.
std::string KeysOf(const std::vector<int>& keys) {
    std::string text;
    for (int code : keys) text += (text.empty() ? "" : ", ") + SdlKeyName(code);
    return text;
}

// The help at the panel's foot, its last line lowest; one line is as wide as the panel takes.
void DrawHelp(const Painter& paint, const std::vector<std::string>& lines) {
    // Counting up from the foot keeps the last line at 406 whatever the number of lines: two lines
    // start at 440 - 14 - 40 = 386, one line at 406.
    int y = kPanelBottom - kHelpBottomGap - kHelpStep * static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        paint.Centred(y, kHelpSize, 1, line, kGrey);
        y += kHelpStep;
    }
}

// A page's title and its rows' labels; `value(row, y, chosen)` draws what stands right of a row.
template <typename Value>
void DrawRows(const Painter& paint, const SettingsMenu& menu, const char* title, const char* const* labels, int rows,
              const Value& value) {
    paint.Centred(kPanelTop + 18, kTitleSize, 2, title, kWhite);
    for (int row = 0; row < rows; ++row) {
        const int y = kFirstRowY + row * kRowStep;
        paint.Text(kLabelX, y, kRowSize, 2, labels[row], kCyan);
        // Called for every row, "Back" included, so the callback itself must cope with rows that
        // have no value.
        value(row, y, row == menu.Cursor());
    }
}

void DrawMain(const Painter& paint, const SettingsMenu& menu, bool fullScreen) {
    // Indexed by row number, so the order must match MenuRow; moving a row means changing both.
    constexpr const char* kLabels[kMenuRows] = {"Music",       "Effects",          "Game speed", "Keys",
                                                "Full screen", "Restore defaults", "Replays",    "Back"};
    DrawRows(paint, menu, "SETTINGS", kLabels, kMenuRows, [&](int row, int y, bool chosen) {
        std::string value;
        if (row == static_cast<int>(MenuRow::Music)) value = std::to_string(menu.Settings().music) + "%";
        if (row == static_cast<int>(MenuRow::Effects)) value = std::to_string(menu.Settings().effects) + "%";
        if (row == static_cast<int>(MenuRow::GameSpeed)) value = std::to_string(menu.Settings().speed) + "%";
        // The menu does not hold this state, so the caller passes it in.
        if (row == static_cast<int>(MenuRow::FullScreen)) value = fullScreen ? "ON" : "OFF";
        // Marks a chosen value as one that Left and Right change, as in "<  50%  >". Rows such as
        // "Keys" and "Back" have no value and get no marks.
        if (!value.empty() && chosen) value = "<  " + value + "  >";
        paint.RightAligned(y, kRowSize, 2, value, chosen ? kYellow : kWhite);
    });
    DrawHelp(paint, {"Up/Down: choose   Left/Right: change", "Enter: OK   F1: play on"});
}

void DrawKeys(const Painter& paint, const SettingsMenu& menu) {
    constexpr const char* kLabels[kKeyRows] = {"Left", "Right", "Up", "Down", "OK", "Back"};
    DrawRows(paint, menu, "KEYS", kLabels, kKeyRows, [&](int row, int y, bool chosen) {
        // "Back" comes right after the actions and has no keys; going on would use its row as an
        // index into the bindings.
        if (row == input::kActionCount) return;
        const bool waiting = chosen && menu.WaitingForKey();
        const std::string keys =
            waiting ? "press a key..." : KeysOf(menu.Settings().keys[static_cast<std::size_t>(row)]);
        // The smaller key text is centred on the label's height: (26 - 20) / 2 = 3 pixels lower.
        paint.RightAligned(y + (kRowSize - kKeySize) / 2, kKeySize, 2, keys, waiting || chosen ? kYellow : kWhite);
    });
    // The label is read while a key is awaited, and that wait never starts on "Back", so the
    // cursor names an action here.
    DrawHelp(paint, {menu.WaitingForKey() ? std::string("Press the new key for ") + kLabels[menu.Cursor()]
                                          : "Enter: choose a new key   F1: play on"});
}

}  // namespace

// Keeps 3/8 of each channel, as a quarter plus an eighth: 255 becomes 63 + 31 = 94. The masks drop
// bits shifted in from the neighbouring channel, and the sum is too small to carry into the next
// one. It works in place, so a second call on the same frame darkens it again.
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
    // Filled 3 pixels further in, which leaves the first fill showing as the frame.
    graphics::FillRect(paint.canvas, kPanelLeft + 3, kPanelTop + 3, kPanelRight - 3, kPanelBottom - 3, kPanel, {});
    // Cursor() answers for the page in view, so one arrow serves both pages.
    const int arrowY = kFirstRowY + menu.Cursor() * kRowStep;
    paint.Text(kArrowX, arrowY, kRowSize, 2, "\u2192", kWhite);
    if (menu.OnKeysPage()) {
        DrawKeys(paint, menu);
    } else {
        DrawMain(paint, menu, fullScreen);
    }
}

void DrawReplayList(std::uint32_t* pixels, int pitch, const ReplayListPage& list) {
    const Painter paint{graphics::Canvas{pixels, kScreenWidth, kScreenHeight, pitch}};
    graphics::FillRect(paint.canvas, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kFrame, {});
    graphics::FillRect(paint.canvas, kPanelLeft + 3, kPanelTop + 3, kPanelRight - 3, kPanelBottom - 3, kPanel, {});
    paint.Centred(kPanelTop + 18, kTitleSize, 2, "REPLAYS", kWhite);
    const std::vector<replay::KeptRun>& runs = list.Runs();
    // With no runs "Back" is row 0 at this same height; the notice is centred while "Back" stands
    // at the left.
    if (runs.empty()) paint.Centred(kListTop, kListSize, 1, "No run kept yet", kGrey);
    for (int row = list.FirstShown(); row < list.FirstShown() + kListRowsShown; ++row) {
        // Counted from the first row shown, so scrolling changes which runs appear and not where
        // the rows stand.
        const int y = kListTop + (row - list.FirstShown()) * kListStep;
        if (row == list.Cursor()) paint.Text(kListArrowX, y, kListSize, 1, "\u2192", kWhite);
        if (row == static_cast<int>(runs.size())) {
            paint.Text(kListDateX, y, kListSize, 1, "Back", kCyan);
            // "Back" is one past the last run, so the loop must end here before runs is indexed.
            // With three runs, rows 0 to 2 are runs and row 3 ends it.
            break;
        }
        const replay::KeptRun& run = runs[static_cast<std::size_t>(row)];
        // Also guards the code below, which reads the header without checking it again.
        if (!run.header || !run.trouble.empty()) {
            // Listed all the same, so that the player sees what became of the file.
            const std::string name =
                run.name.size() > kListNameChars ? run.name.substr(0, kListNameChars) + "..." : run.name;
            paint.Text(kListDateX, y, kListSize, 1, name, kGrey);
            paint.Text(kValueRight - paint.Width(kListSize, 1, run.trouble), y, kListSize, 1, run.trouble, kTrouble);
            continue;
        }
        const replay::ReplayHeader& header = *run.header;
        const Color color = run.best ? kYellow : kWhite;
        // A header without a count shows "-", which keeps it apart from a run that caught 0.
        const std::string apples = header.apples ? std::to_string(*header.apples) : "-";
        paint.Text(kListDateX, y, kListSize, 1, replay::ShortDate(header), color);
        paint.Text(kListCourseX, y, kListSize, 1, header.course, color);
        paint.Text(kListEndX, y, kListSize, 1, replay::RunEndName(header.end), color);
        paint.Text(kListApplesRight - paint.Width(kListSize, 1, apples), y, kListSize, 1, apples, color);
        const std::string length = replay::RunLength(header);
        paint.Text(kValueRight - paint.Width(kListSize, 1, length), y, kListSize, 1, length, color);
        if (header.speed) {
            const std::string speed = std::to_string(*header.speed) + "%";
            // Set 16 - 12 = 4 pixels lower, so the small text ends level with the rest of the row.
            paint.Text(kListSpeedRight - paint.Width(kListSpeedSize, 1, speed), y + kListSize - kListSpeedSize,
                       kListSpeedSize, 1, speed, color);
        }
    }
    DrawHelp(paint, {"Up/Down: choose   F1: play on", "Yellow: the best run of its course"});
}

}  // namespace kit::screens
