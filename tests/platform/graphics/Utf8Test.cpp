// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoding UTF-8 within a byte length.
#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace kit {
namespace {

// Calls DecodeUtf8 with a length in bytes, not characters. For "AB", a length of -1 reads up to
// the terminating null, and 10 still stops there.
TEST(Utf8, DecodesWithinTheByteLength) {
    struct Case {
        const char* text;
        int length;
        std::u32string expected;
    };
    // A sequence cut off by the length yields nothing, so E2 86 at length 2 decodes to an empty
    // string. A byte that cannot start or continue a sequence yields one U+FFFD, and decoding
    // resumes at the next byte: E2 followed by "(" keeps the "(".
    const Case cases[] = {
        {"AB", 2, U"AB"},
        {"AB", 1, U"A"},
        {"AB", -1, U"AB"},
        {"AB", 10, U"AB"},
        {"\xE2\x86\x92x", 4, U"\u2192x"},
        {"\xE2\x86\x92x", 2, U""},
        {"\xC3\xA9", 2, U"\u00E9"},
        {"\xF0\x9F\x8D\x8E", 4, U"\U0001F34E"},
        {"\xFFz", 2, U"\uFFFDz"},
        {"\xE2(z", 3, U"\uFFFD(z"},
        {"\x80", 1, U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text, c.length), c.expected) << c.text << " " << c.length;
}

}  // namespace
}  // namespace kit
