// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// FreeType and the one face of the font file, which every kit font is a size of.
//
// Opening a face reads and parses the font's tables (about a millisecond for the 5.5 MB
// RocknRoll One here), while a new size of an open face costs a few microseconds: so the face
// is opened once, at start-up, and each font is an FT_Size of it.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace kit::text {

// FreeType started and `file` opened; false when either fails.
bool OpenFontFace(const std::string& file);

// The face OpenFontFace opened; null before it, or after CloseFontFace.
FT_Face TheFontFace();

// Closes the face and FreeType (after every size of the face is done).
void CloseFontFace();

}  // namespace kit::text
