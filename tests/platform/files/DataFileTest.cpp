// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The data-file line reader: CR LF only, pieces of at most 254 bytes, end and handle rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "tests/support/Fixtures.h"

namespace {

// Every line the reader hands out, as the game reads them (255 → pieces of 254 bytes).
std::vector<std::string> ReadAllLines(const std::string& contents) {
    fixtures::TempDir dir;
    fixtures::WriteFile(dir / "f.txt", contents);
    const FileHandle file = OpenDataFile((dir / "f.txt").c_str(), 0);
    EXPECT_NE(file, 0);
    std::vector<std::string> lines;
    char buffer[256];
    // An invalid handle gives -1 here, so a failed open ends the loop instead of repeating it
    // forever.
    while (IsDataFileAtEnd(file) == 0) {
        // A size of 255 leaves room for 254 bytes and the terminating zero.
        EXPECT_EQ(ReadDataLine(buffer, 255, file), 0);
        lines.emplace_back(buffer);
    }
    // Tells a real end, 1, from the -1 of a bad handle, which would also have ended the loop.
    EXPECT_EQ(IsDataFileAtEnd(file), 1);
    EXPECT_EQ(CloseDataFile(file), 0);
    return lines;
}

struct LineCase {
    const char* name;
    std::string contents;
    std::vector<std::string> lines;
};

TEST(DataFile, SplitsLinesByTheRules) {
    // The longest piece that fits. With CR LF right behind it no empty piece may follow, while one
    // more byte becomes a piece of its own, "b".
    const std::string a254(254, 'a');
    const std::vector<LineCase> cases = {
        {"empty file", "", {}},
        {"crlf lines", "one\r\ntwo\r\n", {"one", "two"}},
        {"last line without end", "one\r\ntwo", {"one", "two"}},
        {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"lone LF and CR stay", "a\nb\rc\r\n", {"a\nb\rc"}},
        {"CR CR LF", "a\r\r\n", {"a\r"}},
        {"exactly 254 bytes", a254 + "\r\nz\r\n", {a254, "z"}},
        {"255 bytes split", a254 + "b\r\n", {a254, "b"}},
        {"long LF-only file in pieces",
         std::string(300, 'x') + "\n",
         {std::string(254, 'x'), std::string(46, 'x') + "\n"}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(ReadAllLines(c.contents), c.lines) << c.name;
}

TEST(DataFile, NulByteEndsTheStringButNotTheLine) {
    // The length of 8 is needed because a string made from the bare literal would stop at the zero
    // byte. The reader passes over "cd" and goes on after the CR LF, so "x" comes next.
    EXPECT_EQ(ReadAllLines(std::string("ab\0cd\r\nx", 8)), (std::vector<std::string>{"ab", "x"}));
}

TEST(DataFile, HandlesAndEnd) {
    // A failed open gives 0, while the other calls report failure with -1.
    EXPECT_EQ(OpenDataFile("/nonexistent/missing.txt", 0), 0);
    // Known contents, so that a failing read that writes to the buffer is noticed.
    char buffer[8] = "keep";
    EXPECT_EQ(IsDataFileAtEnd(0), -1);
    EXPECT_EQ(IsDataFileAtEnd(12345), -1);
    EXPECT_EQ(ReadDataLine(buffer, 255, 0), -1);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(CloseDataFile(0), -1);

    fixtures::TempDir dir;
    fixtures::WriteFile(dir / "empty.txt", "");
    const FileHandle file = OpenDataFile((dir / "empty.txt").c_str(), 0);
    // An empty file still opens with a valid handle; it is merely at its end from the start.
    ASSERT_GT(file, 0);
    EXPECT_EQ(ReadDataLine(buffer, 255, file), -1);  // at the end: the buffer is untouched
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(CloseDataFile(file), 0);
    // The first close ends the handle's life, so closing or asking again is an error.
    EXPECT_EQ(CloseDataFile(file), -1);
    EXPECT_EQ(IsDataFileAtEnd(file), -1);
}

TEST(DataFile, SmallBufferCutsSmallPieces) {
    fixtures::TempDir dir;
    fixtures::WriteFile(dir / "f.txt", "abcdef\r\n");
    const FileHandle file = OpenDataFile((dir / "f.txt").c_str(), 0);
    char buffer[8];
    std::vector<std::string> pieces;
    while (ReadDataLine(buffer, 4, file) == 0) pieces.emplace_back(buffer);
    // A size of 4 holds three bytes and the zero. The CR LF after "def" ends that line and adds no
    // empty piece.
    EXPECT_EQ(pieces, (std::vector<std::string>{"abc", "def"}));
    CloseDataFile(file);
}

}  // namespace
