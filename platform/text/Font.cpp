// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A kit font on FreeType: its glyphs' boxes, body and edge coverage, and a text's layout.
#include "platform/text/Font.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>

#include "platform/text/FontFace.h"

namespace kit::text {
namespace {

// The slant of an italic font: 12 degrees, as FreeType's own oblique gives (16.16).
constexpr FT_Fixed kItalicSlant = 0x366A;
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
// Glyphs a font keeps: a screen's texts need a few dozen; a log of ever-new characters from a
// face of thousands must not hold them all (about 2 KB each at 30 pixels with an edge).
constexpr std::size_t kMaxGlyphs = 512;

int Ceil26Dot6(FT_Pos value) { return static_cast<int>((value + 63) & -64) / 64; }

// OR-s `coverage` into `grid` (`gridWidth` wide) at (x, y), inside [left, right) x [top, bottom):
// where glyphs overlap, the grid keeps the bits of both.
void Merge(const std::vector<std::uint8_t>& coverage, int width, int rows, int x, int y, int left, int top, int right,
           int bottom, int gridWidth, std::vector<std::uint8_t>* grid) {
    const int x0 = std::max(x, left);
    const int x1 = std::min(x + width, right);
    const int y0 = std::max(y, top);
    const int y1 = std::min(y + rows, bottom);
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* from = coverage.data() + static_cast<std::size_t>(row - y) * width;
        std::uint8_t* to = grid->data() + static_cast<std::size_t>(row) * gridWidth;
        for (int column = x0; column < x1; ++column) to[column] |= from[column - x];
    }
}

}  // namespace

std::unique_ptr<Font> Font::Open(int pixels, int edge, bool italic) {
    FT_Face face = TheFontFace();
    if (!face) return nullptr;
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0) return nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Activate_Size(size) != 0 || FT_Set_Char_Size(face, 0, pixels * 64, 0, 0) != 0 ||
        (edge > 0 && FT_Stroker_New(face->glyph->library, &stroker) != 0)) {
        FT_Done_Size(size);
        return nullptr;
    }
    if (stroker) FT_Stroker_Set(stroker, edge * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    std::unique_ptr<Font> font(new Font(size, stroker, edge, italic));
    const FT_Fixed scale = size->metrics.y_scale;
    font->ascent_ = Ceil26Dot6(FT_MulFix(face->ascender, scale));
    font->height_ = Ceil26Dot6(FT_MulFix(face->ascender - face->descender, scale));
    return font;
}

// Only outline glyphs' grey bitmaps are taken: the kit's font has no bitmap strikes.
Font::Coverage Font::CoverageOf(const FT_Bitmap& bitmap, int left, int top) {
    Coverage coverage;
    coverage.left = left;
    coverage.top = top;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0) return coverage;
    coverage.width = static_cast<int>(bitmap.width);
    coverage.rows = static_cast<int>(bitmap.rows);
    coverage.pixels.resize(static_cast<std::size_t>(coverage.width) * coverage.rows);
    for (int row = 0; row < coverage.rows; ++row)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, coverage.width,
                    coverage.pixels.data() + static_cast<std::size_t>(row) * coverage.width);
    return coverage;
}

Font::Font(FT_Size size, FT_Stroker stroker, int edge, bool italic)
    : size_(size), stroker_(stroker), edge_(edge), italic_(italic) {}

Font::~Font() {
    if (stroker_) FT_Stroker_Done(stroker_);
    FT_Done_Size(size_);
}

void Font::KeepGlyphsBounded() const {
    if (glyphs_.size() > kMaxGlyphs) glyphs_.clear();
}

int Font::Advance(char32_t codePoint) const {
    KeepGlyphsBounded();
    const Glyph* glyph = Find(codePoint, false);
    return glyph ? glyph->advance : 0;
}

void Font::LoadGlyph(char32_t codePoint) const { Find(codePoint, true); }

Font::Glyph* Font::Find(char32_t codePoint, bool rendered) const {
    auto found = glyphs_.find(codePoint);
    // A glyph met first in a text is measured and rendered from one load of it.
    bool loaded = false;
    if (found == glyphs_.end()) {
        if (!LoadIntoSlot(codePoint)) return nullptr;
        found = glyphs_.emplace(codePoint, Measure()).first;
        loaded = true;
    }
    Glyph& glyph = found->second;
    if (rendered && !glyph.rendered && !((loaded || LoadIntoSlot(codePoint)) && Render(&glyph))) return nullptr;
    return &glyph;
}

bool Font::LoadIntoSlot(char32_t codePoint) const {
    FT_Face face = TheFontFace();
    return FT_Activate_Size(size_) == 0 && FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), kLoadFlags) == 0;
}

Font::Glyph Font::Measure() const {
    Glyph glyph;
    const FT_GlyphSlot slot = TheFontFace()->glyph;
    glyph.advance = Ceil26Dot6(slot->metrics.horiAdvance);
    // The box FreeType presets for the bitmap to come; a blank glyph's from its metrics.
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    if (glyph.left == 0 && glyph.top == 0 && glyph.width == 0 && glyph.rows == 0) {
        const FT_Glyph_Metrics& metrics = slot->metrics;
        glyph.left = static_cast<int>((metrics.horiBearingX & -64) / 64);
        glyph.top = static_cast<int>((metrics.horiBearingY & -64) / 64);
        glyph.width = Ceil26Dot6(metrics.horiBearingX + metrics.width) - glyph.left;
        glyph.rows = Ceil26Dot6(metrics.height);
    }
    // Room for the slant of the face's height.
    if (italic_ && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        glyph.width += static_cast<int>((kItalicSlant * height_) >> 16);
    return glyph;
}

bool Font::Render(Glyph* glyph) const {
    const FT_GlyphSlot slot = TheFontFace()->glyph;
    const bool outline = slot->format == FT_GLYPH_FORMAT_OUTLINE;
    if (italic_ && outline) {
        FT_Matrix slant{1 << 16, kItalicSlant, 0, 1 << 16};
        FT_Outline_Transform(&slot->outline, &slant);
    }
    if (stroker_ && outline) {
        FT_Glyph stroked = nullptr;
        if (FT_Get_Glyph(slot, &stroked) != 0) return false;
        FT_Glyph_Stroke(&stroked, stroker_, 1);
        if (FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(stroked);
            return false;
        }
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(stroked);
        glyph->rim = CoverageOf(bitmap->bitmap, bitmap->left, bitmap->top);
        FT_Done_Glyph(stroked);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    glyph->body = CoverageOf(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
    glyph->rendered = true;
    return true;
}

bool Font::Rasterise(const std::u32string& text, int* w, int* h, std::vector<std::uint8_t>* body,
                     std::vector<std::uint8_t>* rim) const {
    KeepGlyphsBounded();  // before the text's glyphs are gathered, which then stay put
    std::vector<const Glyph*> glyphs;
    glyphs.reserve(text.size());
    // The line's box: from the leftmost glyph (or the pen's start) to the rightmost glyph (or
    // the pen's end), and from the highest glyph (or the ascent) to the lowest one (or the
    // face's height below the top).
    int pen = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = height_;
    for (const char32_t codePoint : text) {
        const Glyph* glyph = Find(codePoint, true);
        if (!glyph) return false;
        glyphs.push_back(glyph);
        minX = std::min(minX, pen + glyph->left);
        maxX = std::max(maxX, pen + glyph->left + glyph->width);
        minY = std::min(minY, ascent_ - glyph->top);
        maxY = std::max(maxY, ascent_ - glyph->top + glyph->rows);
        pen += glyph->advance;
    }
    maxX = std::max(maxX, pen);
    const int lineW = maxX - minX;
    const int lineH = maxY - minY;
    if (lineW <= 0) return false;
    const int e = edge_;
    *w = lineW + 2 * e;
    *h = lineH + 2 * e;
    body->assign(static_cast<std::size_t>(*w) * *h, 0);
    rim->assign(static_cast<std::size_t>(*w) * *h, 0);
    // The body stays inside the line's box, the edge inside the whole grid.
    const int originX = e - minX;
    const int baseline = e - minY + ascent_;
    pen = 0;
    for (const Glyph* glyph : glyphs) {
        const Coverage& b = glyph->body;
        Merge(b.pixels, b.width, b.rows, originX + pen + b.left, baseline - b.top, e, e, e + lineW, e + lineH, *w,
              body);
        const Coverage& r = glyph->rim;
        Merge(r.pixels, r.width, r.rows, originX + pen + r.left, baseline - r.top, 0, 0, *w, *h, *w, rim);
        pen += glyph->advance;
    }
    return true;
}

}  // namespace kit::text
