// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The font file's face, read from memory when small and through a stream of the file otherwise.
#include "platform/text/FontFace.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/files/RegularFile.h"

namespace kit::text {
namespace {

// A font file up to this size is read whole at start, and its face reads it from memory.
constexpr long long kMaxWholeFontBytes = 1ll << 20;

struct FaceState {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The whole file when it is small, as the page's cut-down font is: through the file, each
    // glyph costs several seeks and small reads, which in a page are calls out of the wasm and
    // made the title's first texts take a tenth of a second. A desktop's whole RocknRoll One
    // (5.5 MB) is read as needed: reading it all would cost more at start than it saves.
    std::vector<std::uint8_t> wholeFile;
    FT_StreamRec stream{};
};

FaceState& State() {
    static FaceState state;
    return state;
}

unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return count == 0 ? 1 : 0;
    return count == 0 ? 0 : std::fread(buffer, 1, count, file);
}

void CloseStream(FT_Stream stream) {
    std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
    stream->descriptor.pointer = nullptr;
}

// The file through the kit's own opening (UTF-8 names on Windows too, no pipes), which
// FreeType's own fopen would not give.
FT_Error OpenStreamed(FaceState& state, const std::string& file) {
    long long size = 0;
    std::FILE* stream = OpenRegularStream(file.c_str(), &size);
    if (!stream) return FT_Err_Cannot_Open_Resource;
    state.stream = FT_StreamRec{};
    state.stream.size = static_cast<unsigned long>(size);
    state.stream.descriptor.pointer = stream;
    state.stream.read = ReadStream;
    state.stream.close = CloseStream;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &state.stream;
    return FT_Open_Face(state.library, &args, 0, &state.face);
}

}  // namespace

bool OpenFontFace(const std::string& file) {
    FaceState& state = State();
    if (state.face) return true;
    if (!state.library && FT_Init_FreeType(&state.library) != 0) return false;
    const FT_Error error = ReadRegularFile(file.c_str(), kMaxWholeFontBytes, &state.wholeFile)
                               ? FT_New_Memory_Face(state.library, state.wholeFile.data(),
                                                    static_cast<FT_Long>(state.wholeFile.size()), 0, &state.face)
                               : OpenStreamed(state, file);
    if (error == 0) return true;
    state.face = nullptr;
    CloseFontFace();
    return false;
}

FT_Face TheFontFace() { return State().face; }

void CloseFontFace() {
    FaceState& state = State();
    if (state.face) FT_Done_Face(state.face);
    state.face = nullptr;
    if (state.library) FT_Done_FreeType(state.library);
    state.library = nullptr;
    state.wholeFile = {};
}

}  // namespace kit::text
