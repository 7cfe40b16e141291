// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Kit fonts: creation, release, text widths and rasterising.
#include "platform/text/Fonts.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/HandleTable.h"
#include "platform/files/StartupYield.h"
#include "platform/graphics/Blit.h"
#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontFile.h"
#include "platform/text/Text.h"
#include "platform/text/TextComposite.h"
#include "platform/text/Utf8.h"

namespace kit::text {

namespace {

// Holds the game's numbered fonts, the log's font and the fonts of the kit's own screens in one
// shared state, and turns texts into widths or pictures with them. InitFonts has to succeed first;
// until then creating a font gives -1 and KitFont gives null. A text is decoded to code points,
// then either its advances are summed or its body and edge coverage are rasterised and composited
// into one image. Releasing a font also drops its cached pictures.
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
    // Set by the first LogFont call, so a failed open is not repeated for every frame that draws
    // the log; ShutdownFonts clears it.
    bool logFontTried = false;
    std::map<std::pair<int, int>, std::unique_ptr<Font>> kitFonts;
};

FontState& State() {
    static FontState state;
    return state;
}

}  // namespace

bool InitFonts() {
    FontState& state = State();
    if (state.ready) return true;
    const std::string file = FindTextFontFile();
    if (file.empty() || !OpenFontFace(file)) return false;
    // Set only once the file is found and its face open, so a failed call can simply be made
    // again.
    state.ready = true;
    return true;
}

void ShutdownFonts() {
    FontState& state = State();
    if (!state.ready) return;
    // Fonts are destroyed before the shared face is closed, the reverse of the order they were
    // opened in. Pointers from FindFont, LogFont and KitFont dangle afterwards.
    state.fonts.Clear();
    state.logFont.reset();
    state.logFontTried = false;
    state.kitFonts.clear();
    CloseFontFace();
    state.ready = false;
}

const Font* FindFont(FontHandle handle) { return State().fonts.Find(handle); }

// Opened when the log first shows a line, which the first frame seldom has.
const Font* LogFont() {
    FontState& state = State();
    if (!state.logFont && !state.logFontTried && state.ready)
        state.logFont = Font::Open(kDefaultSize, kDefaultEdge, false);
    state.logFontTried = true;
    return state.logFont.get();
}

const Font* KitFont(int size, int edge) {
    FontState& state = State();
    if (!state.ready) return nullptr;
    // A new pair gets a null entry here, and a failed open leaves it null, so the next call for
    // that pair tries again.
    std::unique_ptr<Font>& font = state.kitFonts[{size, edge}];
    if (!font) font = Font::Open(size, edge, false);
    return font.get();
}

int TextWidth(const Font& font, const char* text, int byteLength) {
    int width = 0;
    for (const char32_t codePoint : DecodeUtf8(text, byteLength)) width += font.Advance(codePoint);
    return width;
}

void LoadGlyphsDuringStartup(const Font& font, const std::string& text) {
    if (!IsStartingUp()) return;
    for (const char32_t codePoint : DecodeUtf8(text.c_str(), static_cast<int>(text.size()))) {
        font.LoadGlyph(codePoint);
        YieldDuringStartup();
    }
}

// Unique while edge stays within 0 to kMaxEdge: size 16 with edge 1 gives -(16 * 33 + 1) - 1 =
// -530, but edge 33 would share -562 with size 17, edge 0. The final -1 keeps the number below 0,
// which is the log's.
int KitFontCacheId(int size, int edge) { return -(size * (kMaxEdge + 1) + edge) - 1; }

// `out` is assigned only at the end, so a failure leaves it as it was.
bool RenderText(const Font& font, const std::string& text, Color color, Color edgeColor, Image* out) {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> rim;
    if (text.empty() || !font.Rasterise(DecodeUtf8(text.c_str(), static_cast<int>(text.size())), &w, &h, &body, &rim))
        return false;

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
    // A size of 0 or less means 16, and 600 becomes 512. An edge counts only for type 19, where a
    // negative one means 1 and 40 becomes 32.
    const int pixels = size <= 0 ? kit::text::kDefaultSize : std::min(size, kit::text::kMaxSize);
    const int edge = fontType != kit::text::kEdgedFontType
                         ? 0
                         : std::clamp(edgeSize < 0 ? kit::text::kDefaultEdge : edgeSize, 0, kit::text::kMaxEdge);
    auto font = kit::text::Font::Open(pixels, edge, italic != 0);
    if (!font) return -1;
    return State().fonts.Add(std::move(font));
}

int ReleaseFont(FontHandle font) {
    if (!State().fonts.Remove(font)) return -1;
    // Cached pictures are keyed by the handle's number, so they must go with it, or a later font
    // given that number would be drawn with them.
    kit::text::ForgetTexts(font);
    return 0;
}

// `byteLength` counts bytes, not characters, and a negative one measures up to the NUL. An empty
// text gives 0, so -1 is left for a bad handle or null text.
int GetTextWidthToHandle(const char* text, int byteLength, FontHandle font, int /*vertical*/) {
    const kit::text::Font* f = kit::text::FindFont(font);
    if (!f || !text) return -1;
    return kit::text::TextWidth(*f, text, byteLength);
}
