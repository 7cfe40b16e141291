// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// UTF-8 decoding.
#include "platform/text/Utf8.h"

namespace kit {
namespace {

// Decodes in two passes: the first finds where the text ends, by NUL or by length, and the second
// reads a lead byte and the continuation bytes it calls for. Each round consumes at least one
// byte, so malformed text cannot stall the loop.
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(const char* text, int byteLength) {
    std::u32string out;
    std::size_t end = 0;
    while ((byteLength < 0 || end < static_cast<std::size_t>(byteLength)) && text[end] != '\0') ++end;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < end) {
        const unsigned char lead = bytes[i];
        int extra = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            codePoint = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3;
            codePoint = lead & 0x07u;
        } else {
            // Bytes 80 to C1 and F5 to FF start no character here; each becomes one U+FFFD.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= end) {
            // Too few bytes left: a character cut off by the length is left out.
            bool continuations = true;
            // E3 81 cut from E3 81 82 is all continuations after its lead, so it is dropped; E3 41
            // is not, and goes on to be replaced.
            for (std::size_t k = i + 1; k < end; ++k) continuations &= (bytes[k] & 0xC0u) == 0x80u;
            if (continuations) break;
        }
        std::size_t k = 1;
        for (; k <= static_cast<std::size_t>(extra) && i + k < end; ++k) {
            if ((bytes[i + k] & 0xC0u) != 0x80u) break;
            // Six bits a byte: E3 81 82 goes 3, C1, 3042.
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3Fu);
        }
        if (k <= static_cast<std::size_t>(extra)) {
            out.push_back(kReplacement);
            // The byte that broke the sequence is not skipped but decoded afresh: E3 41 gives
            // U+FFFD, then A.
            i += k;
            continue;
        }
        out.push_back(codePoint);
        i += k;
    }
    return out;
}

}  // namespace kit
