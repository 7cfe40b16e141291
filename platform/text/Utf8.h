// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoding UTF-8 text into code points, for measuring texts glyph by glyph.
#pragma once

#include <string>

namespace kit {

// The code points of at most `byteLength` bytes of `text` (stopping at a NUL; a negative
// length means up to the NUL). Malformed bytes become U+FFFD; a character cut off by the
// length is left out.
std::u32string DecodeUtf8(const char* text, int byteLength);

}  // namespace kit
