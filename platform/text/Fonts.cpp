// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Kit fonts on SDL_ttf: creation, release, text widths and rasterising.
#include "platform/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/HandleTable.h"
#include "platform/files/StartupYield.h"
#include "platform/graphics/Blit.h"
#include "platform/text/FontFaces.h"
#include "platform/text/FontFile.h"
#include "platform/text/Text.h"
#include "platform/text/TextComposite.h"
#include "platform/text/Utf8.h"

namespace kit::text {

// Two SDL_ttf objects per font: switching the outline of one object flushes its glyph
// cache, which made every edged text cost over a millisecond.
class Font {
public:
    Font(TTF_Font* plainFont, TTF_Font* outlineFont, int edgeWidth)
        : plain(plainFont), outline(outlineFont), edge(edgeWidth) {}
    ~Font() {
        ReturnFontFace(outline);
        ReturnFontFace(plain);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* plain;
    TTF_Font* outline;  // null for fonts without an edge
    int edge;
};

namespace {

constexpr std::size_t kMaxFonts = 40;
constexpr int kDefaultSize = 16;
constexpr int kDefaultEdge = 1;
constexpr int kEdgedFontType = 19;
// Bounds that keep a wild request from rasterising gigantic glyphs.
constexpr int kMaxSize = 512;
constexpr int kMaxEdge = 32;

struct FontState {
    bool ready = false;
    HandleTable<Font> fonts{HandleKind::Font, kMaxFonts};
    std::unique_ptr<Font> logFont;
    bool logFontTried = false;
    std::map<std::pair<int, int>, std::unique_ptr<Font>> kitFonts;
};

FontState& State() {
    static FontState state;
    return state;
}

TTF_Font* OpenTtf(int size, bool italic) {
    TTF_Font* ttf = TakeFontFace(size);
    if (!ttf) return nullptr;
    // Widths are plain sums of advances, so the drawn text must not be kerned either.
    TTF_SetFontKerning(ttf, 0);
    if (italic) TTF_SetFontStyle(ttf, TTF_STYLE_ITALIC);
    return ttf;
}

std::unique_ptr<Font> OpenFont(int size, int edge, bool italic) {
    TTF_Font* plain = OpenTtf(size, italic);
    if (!plain) return nullptr;
    TTF_Font* outline = nullptr;
    if (edge > 0) {
        outline = OpenTtf(size, italic);
        if (!outline) {
            ReturnFontFace(plain);
            return nullptr;
        }
        TTF_SetFontOutline(outline, edge);
    }
    return std::make_unique<Font>(plain, outline, edge);
}

// Coverage (0..255) of each pixel of `text` rendered with `ttf`, in a w x h grid at (dx, dy).
bool Coverage(TTF_Font* ttf, const std::string& text, int w, int h, int dx, int dy, std::vector<std::uint8_t>* out) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // SDL_ttf renders blended text in ARGB8888 already; convert only if a version does not.
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) return false;
        rendered = argb;
    }
    out->assign(static_cast<std::size_t>(w) * h, 0);
    const int cw = std::min(rendered->w, w - dx);
    const int ch = std::min(rendered->h, h - dy);
    for (int y = 0; y < ch; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rendered->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rendered->pitch);
        std::uint8_t* coverage = out->data() + static_cast<std::size_t>(y + dy) * w + dx;
        for (int x = 0; x < cw; ++x) coverage[x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(rendered);
    return true;
}

}  // namespace

bool InitFonts() {
    FontState& state = State();
    if (state.ready) return true;
    const std::string file = FindTextFontFile();
    if (file.empty() || TTF_Init() != 0) return false;
    state.ready = true;
    StartFontFaces(file);
    return true;
}

void ShutdownFonts() {
    FontState& state = State();
    if (!state.ready) return;
    state.fonts.Clear();
    state.logFont.reset();
    state.logFontTried = false;
    state.kitFonts.clear();
    StopFontFaces();
    TTF_Quit();
    state.ready = false;
}

const Font* FindFont(FontHandle handle) { return State().fonts.Find(handle); }

// Opened when the log first shows a line: its two faces cost a millisecond and a half of a start
// whose first frame seldom has a log line. A file no face opens from gives no font, as for any font.
const Font* LogFont() {
    FontState& state = State();
    if (!state.logFont && !state.logFontTried && state.ready)
        state.logFont = OpenFont(kDefaultSize, kDefaultEdge, false);
    state.logFontTried = true;
    return state.logFont.get();
}

const Font* KitFont(int size, int edge) {
    FontState& state = State();
    if (!state.ready) return nullptr;
    std::unique_ptr<Font>& font = state.kitFonts[{size, edge}];
    if (!font) font = OpenFont(size, edge, false);
    return font.get();
}

int TextWidth(const Font& font, const char* text, int byteLength) {
    int width = 0;
    for (const char32_t codePoint : DecodeUtf8(text, byteLength)) {
        int advance = 0;
        if (TTF_GlyphMetrics32(font.plain, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            width += advance;
    }
    return width;
}

void LoadGlyphsDuringStartup(const Font& font, const std::string& text) {
    if (!IsStartingUp()) return;
    const std::u32string codePoints = DecodeUtf8(text.c_str(), static_cast<int>(text.size()));
    for (TTF_Font* face : {font.plain, font.outline}) {
        if (!face) continue;
        int advance = 0;
        for (const char32_t codePoint : codePoints) {
            TTF_GlyphMetrics32(face, codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
            YieldDuringStartup();
        }
    }
}

int KitFontCacheId(int size, int edge) { return -(size * (kMaxEdge + 1) + edge) - 1; }

bool RenderText(const Font& font, const std::string& text, Color color, Color edgeColor, Image* out) {
    int bodyW = 0;
    int bodyH = 0;
    if (text.empty() || TTF_SizeUTF8(font.plain, text.c_str(), &bodyW, &bodyH) != 0 || bodyW <= 0) return false;
    const int e = font.edge;
    const int w = bodyW + 2 * e;
    const int h = bodyH + 2 * e;
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> rim(static_cast<std::size_t>(w) * h, 0);
    if (!Coverage(font.plain, text, w, h, e, e, &body)) return false;
    if (font.outline && !Coverage(font.outline, text, w, h, 0, 0, &rim)) return false;

    Image image;
    image.width = w;
    image.height = h;
    image.hasAlpha = true;
    image.pixels.resize(static_cast<std::size_t>(w) * h);
    CompositeText(body, rim, color, edgeColor, &image);
    graphics::FindVisibleColumns(image);
    *out = std::move(image);
    return true;
}

}  // namespace kit::text

using kit::text::State;

FontHandle CreateFontToHandle(const char* /*face*/, int size, int /*thickness*/, int fontType, int /*charSet*/,
                              int edgeSize, int italic, FontHandle /*reuse*/) {
    // Every face asked for is served by the one pop-style font file found at start-up.
    if (!State().ready || State().fonts.Count() >= kit::text::kMaxFonts) return -1;
    const int pixels = size <= 0 ? kit::text::kDefaultSize : std::min(size, kit::text::kMaxSize);
    const int edge = fontType != kit::text::kEdgedFontType
                         ? 0
                         : std::clamp(edgeSize < 0 ? kit::text::kDefaultEdge : edgeSize, 0, kit::text::kMaxEdge);
    auto font = kit::text::OpenFont(pixels, edge, italic != 0);
    if (!font) return -1;
    return State().fonts.Add(std::move(font));
}

int ReleaseFont(FontHandle font) {
    if (!State().fonts.Remove(font)) return -1;
    kit::text::ForgetTexts(font);
    return 0;
}

int GetTextWidthToHandle(const char* text, int byteLength, FontHandle font, int /*vertical*/) {
    const kit::text::Font* f = kit::text::FindFont(font);
    if (!f || !text) return -1;
    return kit::text::TextWidth(*f, text, byteLength);
}
