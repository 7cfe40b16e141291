// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Checks that the kit's text coverage is SDL_ttf's, pixel for pixel, for the game's kinds of text.
//
// The kit draws its texts on FreeType as SDL_ttf did (the game's texts always went through it),
// so SDL_ttf rendering the same font is the reference: a text's body and its edge, rendered
// blended with kerning off, at the sizes, edges and slant the game and the kit use. Debian's
// SDL_ttf shapes with HarfBuzz, which joins "fi" and "fl" into ligatures the kit draws as two
// letters (as the Windows and web builds' SDL_ttf, built without HarfBuzz, always did), so no
// text here has them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/SdlStage.h"
#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/Utf8.h"

namespace {

// SDL_ttf's coverage of `text` in a w x h grid at (dx, dy), as the kit once copied it.
std::vector<std::uint8_t> SdlCoverage(TTF_Font* font, const char* text, int w, int h, int dx, int dy) {
    std::vector<std::uint8_t> grid(static_cast<std::size_t>(w) * h, 0);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!rendered) return grid;
    for (int y = 0; y < std::min(rendered->h, h - dy); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rendered->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rendered->pitch);
        for (int x = 0; x < std::min(rendered->w, w - dx); ++x)
            grid[static_cast<std::size_t>(y + dy) * w + dx + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(rendered);
    return grid;
}

TTF_Font* OpenSdlFont(int size, int outline, bool italic) {
    TTF_Font* font = TTF_OpenFont(bench::GameFontFile(), size);
    if (!font) return nullptr;
    TTF_SetFontKerning(font, 0);
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    TTF_SetFontOutline(font, outline);
    return font;
}

// The number of texts of one font whose size, width or coverage differs from SDL_ttf's.
int Mismatches(int size, int edge, bool italic, const std::vector<std::string>& texts) {
    TTF_Font* plain = OpenSdlFont(size, 0, italic);
    TTF_Font* outline = OpenSdlFont(size, edge, italic);
    const std::unique_ptr<kit::text::Font> font = kit::text::Font::Open(size, edge, italic);
    if (!plain || !outline || !font) {
        std::printf("%d px, edge %d%s: cannot open the font\n", size, edge, italic ? ", italic" : "");
        return 1;
    }
    int mismatches = 0;
    for (const std::string& text : texts) {
        int bodyW = 0;
        int bodyH = 0;
        TTF_SizeUTF8(plain, text.c_str(), &bodyW, &bodyH);
        const int w = bodyW + 2 * edge;
        const int h = bodyH + 2 * edge;
        const std::vector<std::uint8_t> body = SdlCoverage(plain, text.c_str(), w, h, edge, edge);
        const std::vector<std::uint8_t> rim =
            edge > 0 ? SdlCoverage(outline, text.c_str(), w, h, 0, 0) : std::vector<std::uint8_t>(body.size(), 0);
        int sdlWidth = 0;
        int kitWidth = 0;
        const std::u32string codePoints = kit::DecodeUtf8(text.c_str(), static_cast<int>(text.size()));
        for (const char32_t codePoint : codePoints) {
            int advance = 0;
            TTF_GlyphMetrics32(plain, codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
            sdlWidth += advance;
            kitWidth += font->Advance(codePoint);
        }
        int kitW = 0;
        int kitH = 0;
        std::vector<std::uint8_t> kitBody;
        std::vector<std::uint8_t> kitRim;
        const bool drawn = font->Rasterise(codePoints, &kitW, &kitH, &kitBody, &kitRim);
        if (!drawn || kitW != w || kitH != h || kitWidth != sdlWidth || kitBody != body || kitRim != rim) {
            std::printf("%d px, edge %d%s, \"%s\": kit %dx%d (width %d), SDL_ttf %dx%d (width %d)\n", size, edge,
                        italic ? ", italic" : "", text.c_str(), kitW, kitH, kitWidth, w, h, sdlWidth);
            ++mismatches;
        }
    }
    TTF_CloseFont(outline);
    TTF_CloseFont(plain);
    return mismatches;
}

}  // namespace

int main() {
    if (TTF_Init() != 0 || !kit::text::OpenFontFace(bench::GameFontFile())) {
        std::printf("cannot start SDL_ttf or open the font\n");
        return 1;
    }
    // The title's menu, the stage's count, the kit's screens, Japanese, overlapping and
    // slanting letters, a lone space and dot.
    const std::vector<std::string> texts = {"GAME START",
                                            "CONTINUE",
                                            "  3 Apples",
                                            "HI-SCORE 0012345",
                                            "Press F1 for settings",
                                            "ゲームスタート",
                                            "りんごをキャッチ！",
                                            "AVAWAV Tj yq j/|",
                                            "ÀÉÎÕÜ ñç",
                                            "W",
                                            ".",
                                            " ",
                                            "x4 [||] 01:23.45"};
    struct Kind {
        int size;
        int edge;
        bool italic;
    };
    const Kind kinds[] = {{30, 2, false}, {16, 1, false}, {16, 0, false}, {12, 1, false},
                          {24, 3, false}, {30, 2, true},  {16, 1, true},  {48, 0, true}};
    int mismatches = 0;
    for (const Kind& kind : kinds) mismatches += Mismatches(kind.size, kind.edge, kind.italic, texts);
    kit::text::CloseFontFace();
    TTF_Quit();
    std::printf("%d of %zu texts differ from SDL_ttf's\n", mismatches, std::size(kinds) * texts.size());
    return mismatches == 0 ? 0 : 1;
}
