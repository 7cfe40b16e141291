// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Spare SDL_ttf faces, opened one a frame and kept when fonts are released.
#include "platform/graphics/FontFaces.h"

#include <cstdint>
#include <vector>

#include "platform/files/RegularFile.h"

namespace kit::graphics {
namespace {

// Two faces (plain and edge) for each font held at once: the log's, the title's and the stage's three.
constexpr std::size_t kSpareFaces = 10;
constexpr int kSparePixels = 16;
// Far above any real font (RocknRoll One is 5.5 MB), so that a wrong file cannot take the memory.
constexpr long long kMaxFontBytes = 64ll << 20;

struct Faces {
    // The whole file, which every face reads its tables and glyphs from: read through a file,
    // each glyph costs several seeks and small reads, which on the page are calls out of the
    // wasm and made the title's first texts take a tenth of a second.
    std::vector<std::uint8_t> font;
    std::vector<TTF_Font*> spares;
    bool firstFrameSeen = false;
};

Faces& State() {
    static Faces faces;
    return faces;
}

TTF_Font* OpenFace(const std::vector<std::uint8_t>& font, int pixels) {
    if (font.empty()) return nullptr;
    return TTF_OpenFontRW(SDL_RWFromConstMem(font.data(), static_cast<int>(font.size())), 1, pixels);
}

}  // namespace

bool StartFontFaces(const std::string& file) {
    return ReadRegularFile(file.c_str(), kMaxFontBytes, &State().font) && !State().font.empty();
}

void OpenSpareFontFace() {
    Faces& faces = State();
    if (!faces.firstFrameSeen) {
        faces.firstFrameSeen = true;
        return;
    }
    if (faces.font.empty() || faces.spares.size() >= kSpareFaces) return;
    // A face that cannot be opened is left to the font that needs it, which says why.
    if (TTF_Font* face = OpenFace(faces.font, kSparePixels)) faces.spares.push_back(face);
}

TTF_Font* TakeFontFace(int pixels) {
    Faces& faces = State();
    if (faces.spares.empty()) return OpenFace(faces.font, pixels);
    TTF_Font* face = faces.spares.back();
    faces.spares.pop_back();
    // Back to how a face opens, then the size: the same glyphs as a face opened at that size.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
    TTF_SetFontKerning(face, 1);
    if (TTF_SetFontSize(face, pixels) == 0) return face;
    TTF_CloseFont(face);
    return OpenFace(faces.font, pixels);
}

void ReturnFontFace(TTF_Font* face) {
    if (!face) return;
    Faces& faces = State();
    if (faces.spares.size() < kSpareFaces && !faces.font.empty()) {
        faces.spares.push_back(face);
        return;
    }
    TTF_CloseFont(face);
}

void StopFontFaces() {
    Faces& faces = State();
    for (TTF_Font* face : faces.spares) TTF_CloseFont(face);
    faces.spares.clear();
    faces.font = {};
    faces.firstFrameSeen = false;
}

}  // namespace kit::graphics
