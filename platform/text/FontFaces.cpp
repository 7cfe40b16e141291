// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Spare SDL_ttf faces, opened one a frame and kept when fonts are released.
#include "platform/text/FontFaces.h"

#include <cstdint>
#include <vector>

#include "platform/files/RegularFile.h"

namespace kit::text {
namespace {

// Two faces (plain and edge) for each font held at once: the log's, the title's and the stage's three.
constexpr std::size_t kSpareFaces = 10;
constexpr int kSparePixels = 16;
// A font file up to this size is read whole at start, and its faces read it from memory.
constexpr long long kMaxWholeFontBytes = 1ll << 20;

struct Faces {
    std::string file;
    // The whole file when it is small, as the page's cut-down font is: through the file, each
    // glyph costs several seeks and small reads, which in a page are calls out of the wasm and
    // made the title's first texts take a tenth of a second. A desktop's whole RocknRoll One
    // (5.5 MB) is read as needed: reading it all would cost more at start than it saves.
    std::vector<std::uint8_t> wholeFile;
    std::vector<TTF_Font*> spares;
    bool firstFrameSeen = false;
};

Faces& State() {
    static Faces faces;
    return faces;
}

TTF_Font* OpenFace(int pixels) {
    const Faces& faces = State();
    if (faces.wholeFile.empty()) return TTF_OpenFont(faces.file.c_str(), pixels);
    return TTF_OpenFontRW(SDL_RWFromConstMem(faces.wholeFile.data(), static_cast<int>(faces.wholeFile.size())), 1,
                          pixels);
}

}  // namespace

void StartFontFaces(const std::string& file) {
    State().file = file;
    if (!ReadRegularFile(file.c_str(), kMaxWholeFontBytes, &State().wholeFile)) State().wholeFile.clear();
}

void OpenSpareFontFace() {
    Faces& faces = State();
    if (!faces.firstFrameSeen) {
        faces.firstFrameSeen = true;
        return;
    }
    if (faces.file.empty() || faces.spares.size() >= kSpareFaces) return;
    // A face that cannot be opened is left to the font that needs it, which says why.
    if (TTF_Font* face = OpenFace(kSparePixels)) faces.spares.push_back(face);
}

TTF_Font* TakeFontFace(int pixels) {
    Faces& faces = State();
    if (faces.spares.empty()) return OpenFace(pixels);
    TTF_Font* face = faces.spares.back();
    faces.spares.pop_back();
    // Back to how a face opens, then the size: the same glyphs as a face opened at that size.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
    TTF_SetFontKerning(face, 1);
    if (TTF_SetFontSize(face, pixels) == 0) return face;
    TTF_CloseFont(face);
    return OpenFace(pixels);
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
    faces.wholeFile = {};
    faces.firstFrameSeen = false;
}

}  // namespace kit::text
