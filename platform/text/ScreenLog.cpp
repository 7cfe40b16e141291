// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The on-screen log: PrintScreenLog keeps the last 30 lines, drawn over every presented frame.
#include "platform/text/ScreenLog.h"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/Platform.h"
#include "platform/core/Image.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Fonts.h"
#include "platform/text/Printf.h"
#include "platform/text/Text.h"

namespace kit::text {
namespace {

// The log's texts share the text cache under a number no font handle takes.
constexpr int kLogCacheFont = 0;
constexpr Color kLogColor = 0xFFFFFFu;
constexpr Color kLogEdgeColor = 0x000000u;

std::deque<std::string>& Lines() {
    static std::deque<std::string> lines;
    return lines;
}

}  // namespace

void DrawScreenLog(const graphics::Canvas& canvas) {
    if (Lines().empty()) return;
    const Font* font = LogFont();
    if (!font) return;
    int y = 0;
    for (const std::string& line : Lines()) {
        DrawText(canvas, 0, y, kLogCacheFont, *font, line, kLogColor, kLogEdgeColor, graphics::Blend{});
        y += kLogLineHeight;
    }
}

void ClearScreenLog() { Lines().clear(); }

bool IsScreenLogEmpty() { return Lines().empty(); }

void ComposeFrame(std::uint32_t* out, int pitchPixels) {
    graphics::CopyBackBuffer(out, pitchPixels);
    DrawScreenLog(graphics::Canvas{out, kScreenWidth, kScreenHeight, pitchPixels});
}

}  // namespace kit::text

int PrintScreenLog(const char* format, ...) {
    if (!format) return -1;
    std::va_list args;
    va_start(args, format);
    const std::string text = kit::FormatV(format, args);
    va_end(args);
    // One log line per '\n'-separated piece; a final '\n' only ends the last line.
    std::deque<std::string>& lines = kit::text::Lines();
    std::size_t start = 0;
    while (start < text.size() || start == 0) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        lines.push_back(line);
        kit::TraceLine("log " + line);
        if (lines.size() > static_cast<std::size_t>(kit::text::kLogLines)) lines.pop_front();
        start = end + 1;
    }
    return 0;
}
