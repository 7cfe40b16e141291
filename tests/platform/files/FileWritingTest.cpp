// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writing a file whole: every byte, an old file emptied first, and every way it can fail told.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/FileWriting.h"
#include "tests/support/Fixtures.h"

namespace {

using namespace std::string_literals;

TEST(WriteWholeFile, WritesEveryByteOverWhateverWasThere) {
    fixtures::TempDir dir;
    fixtures::WriteFile(dir / "old.txt", "a much longer text than the new one\n");
    const struct {
        const char* name;
        std::string bytes;
    } rows[] = {{"new.txt", "line\r\n\0\xff"s}, {"old.txt", "short\n"}, {"empty.txt", ""}};
    for (const auto& row : rows) {
        ASSERT_TRUE(kit::WriteWholeFile(dir / row.name, row.bytes)) << row.name;
        EXPECT_EQ(fixtures::ReadFile(dir / row.name), row.bytes) << row.name;
    }
}

TEST(WriteWholeFile, SaysWhenItCouldNotWrite) {
    fixtures::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(kit::WriteWholeFile(dir / "missing/file.txt", "x")) << "no folder to write in";
    EXPECT_FALSE(kit::WriteWholeFile(dir / "folder", "x")) << "a folder is no file";
    // /dev/full takes the open and the buffered write; only the close finds the disk full.
    EXPECT_FALSE(kit::WriteWholeFile("/dev/full", "x"));
}

}  // namespace
