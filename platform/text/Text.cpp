// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The text drawing operations and the shared cache of rasterised texts.
#include "platform/text/Text.h"

#include "platform/files/StartupYield.h"
#include "platform/graphics/Drawing.h"
#include "platform/graphics/FrameList.h"
#include "platform/text/Fonts.h"
#include "platform/text/Printf.h"
#include "platform/text/ScreenLog.h"
#include "platform/text/TextCache.h"

namespace kit::text {
namespace {

// Far more than the texts of one screen (the log's 30 lines included), and small enough
// that a run showing ever-new texts holds at most 32 MB of them.
constexpr std::size_t kCachedTexts = 256;
constexpr std::size_t kCachedBytes = 32u << 20;

TextCache& Cache() {
    static TextCache cache(kCachedTexts, kCachedBytes);
    return cache;
}

}  // namespace

bool Init() { return InitFonts(); }

void Shutdown() {
    ClearTexts();
    ClearScreenLog();
    ShutdownFonts();
}

std::shared_ptr<const Image> TextImage(int cacheFont, const Font& font, const std::string& text, Color color,
                                       Color edgeColor) {
    const TextKey key{cacheFont, color & 0xFFFFFFu, edgeColor & 0xFFFFFFu, text};
    if (std::shared_ptr<const Image> image = Cache().Find(key)) return image;
    Image rendered;
    if (!RenderText(font, text, key.color, key.edgeColor, &rendered)) return nullptr;
    return Cache().Insert(key, std::move(rendered));
}

void DrawText(const graphics::Canvas& canvas, int x, int y, int cacheFont, const Font& font, const std::string& text,
              Color color, Color edgeColor, graphics::Blend blend) {
    if (const std::shared_ptr<const Image> image = TextImage(cacheFont, font, text, color, edgeColor))
        graphics::DrawImage(canvas, x, y, *image, true, blend);
}

void ForgetTexts(int cacheFont) { Cache().Forget(cacheFont); }

void ClearTexts() { Cache().Clear(); }

}  // namespace kit::text

int DrawTextToHandle(int x, int y, const char* text, Color color, FontHandle font, Color edgeColor, int /*vertical*/) {
    const kit::text::Font* f = kit::text::FindFont(font);
    if (!f || !text) return -1;
    // The title's first texts load their glyphs in steps of their own; only the game calls this,
    // from the functions the page lets yield (platform/page/asyncify-functions.json).
    kit::YieldDuringStartup();
    kit::text::LoadGlyphsDuringStartup(*f, text);
    kit::graphics::ListPicture(x, y, kit::text::TextImage(font, *f, text, color, edgeColor), true,
                               kit::graphics::CurrentBlend());
    return 0;
}

int DrawFormatTextToHandle(int x, int y, Color color, FontHandle font, const char* format, ...) {
    const kit::text::Font* f = kit::text::FindFont(font);
    if (!f || !format) return -1;
    std::va_list args;
    va_start(args, format);
    const std::string text = kit::FormatV(format, args);
    va_end(args);
    kit::graphics::ListPicture(x, y, kit::text::TextImage(font, *f, text, color, 0), true,
                               kit::graphics::CurrentBlend());
    return 0;
}
