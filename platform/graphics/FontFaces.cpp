// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Spare SDL_ttf faces, opened one a frame and kept when fonts are released.
#include "platform/graphics/FontFaces.h"

#include <vector>

namespace kit::graphics {
namespace {

// Two faces (plain and edge) for each font held at once: the log's, the title's and the stage's three.
constexpr std::size_t kSpareFaces = 10;
constexpr int kSparePixels = 16;

struct Faces {
    std::string file;
    std::vector<TTF_Font*> spares;
    bool firstFrameSeen = false;
};

Faces& State() {
    static Faces faces;
    return faces;
}

}  // namespace

void StartFontFaces(const std::string& file) { State().file = file; }

void OpenSpareFontFace() {
    Faces& faces = State();
    if (!faces.firstFrameSeen) {
        faces.firstFrameSeen = true;
        return;
    }
    if (faces.file.empty() || faces.spares.size() >= kSpareFaces) return;
    // A face that cannot be opened is left to the font that needs it, which says why.
    if (TTF_Font* face = TTF_OpenFont(faces.file.c_str(), kSparePixels)) faces.spares.push_back(face);
}

TTF_Font* TakeFontFace(int pixels) {
    Faces& faces = State();
    if (faces.spares.empty()) return TTF_OpenFont(faces.file.c_str(), pixels);
    TTF_Font* face = faces.spares.back();
    faces.spares.pop_back();
    // Back to how a face opens, then the size: the same glyphs as a face opened at that size.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
    TTF_SetFontKerning(face, 1);
    if (TTF_SetFontSize(face, pixels) == 0) return face;
    TTF_CloseFont(face);
    return TTF_OpenFont(faces.file.c_str(), pixels);
}

void ReturnFontFace(TTF_Font* face) {
    if (!face) return;
    Faces& faces = State();
    if (faces.spares.size() < kSpareFaces && !faces.file.empty()) {
        faces.spares.push_back(face);
        return;
    }
    TTF_CloseFont(face);
}

void StopFontFaces() {
    Faces& faces = State();
    for (TTF_Font* face : faces.spares) TTF_CloseFont(face);
    faces.spares.clear();
    faces.file.clear();
    faces.firstFrameSeen = false;
}

}  // namespace kit::graphics
