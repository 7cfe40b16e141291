// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// One kit font: a size of the font's face, its glyphs loaded once, and a text's coverage.
//
// The glyphs are laid out as the game's texts always were (through SDL_ttf, itself built on
// FreeType): hinted glyphs at whole-pixel pens, no kerning, the line's box from the glyphs'
// boxes and the face's ascent and height, overlapping glyphs merged by OR-ing their coverage,
// and the edge a stroke of the glyph's outline with round caps and joins.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kit::text {

class Font {
public:
    // A font `pixels` high of the open face (FontFace.h), slanted when italic, with an edge
    // `edge` pixels wide (0 for none); null when FreeType cannot make it.
    static std::unique_ptr<Font> Open(int pixels, int edge, bool italic);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int Edge() const { return edge_; }
    // The pen's advance after `codePoint` in whole pixels; 0 when its glyph cannot be loaded.
    int Advance(char32_t codePoint) const;
    // Loads and rasterises the glyph of `codePoint`, as drawing a text with it would.
    void LoadGlyph(char32_t codePoint) const;
    // The text's body coverage at (edge, edge) and its edge's at (0, 0), in a w x h grid
    // (the line's box plus the edge all round). False for a text of no width.
    bool Rasterise(const std::u32string& text, int* w, int* h, std::vector<std::uint8_t>* body,
                   std::vector<std::uint8_t>* rim) const;

private:
    struct Coverage {
        int left = 0;  // from the pen, rightwards
        int top = 0;   // from the baseline, upwards
        int width = 0;
        int rows = 0;
        std::vector<std::uint8_t> pixels;
    };
    struct Glyph {
        int advance = 0;
        // The glyph's box as laid out (before slanting and stroking).
        int left = 0;
        int top = 0;
        int width = 0;
        int rows = 0;
        bool rendered = false;
        Coverage body;
        Coverage rim;
    };

    static Coverage CoverageOf(const FT_Bitmap& bitmap, int left, int top);

    Font(FT_Size size, FT_Stroker stroker, int edge, bool italic);
    // Lets the glyphs go once there are too many; never while a text holds some of them.
    void KeepGlyphsBounded() const;
    Glyph* Find(char32_t codePoint, bool rendered) const;
    // The glyph of `codePoint` loaded into the face's slot at this font's size.
    bool LoadIntoSlot(char32_t codePoint) const;
    // The box and advance of the glyph in the slot; then its body and edge rendered from it.
    Glyph Measure() const;
    bool Render(Glyph* glyph) const;

    FT_Size size_;
    FT_Stroker stroker_;  // null without an edge
    int edge_;
    bool italic_;
    int ascent_ = 0;
    int height_ = 0;
    // Loaded as texts first need them: a cache, so a const font may still fill it.
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace kit::text
