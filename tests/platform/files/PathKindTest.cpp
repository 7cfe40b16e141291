// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// GetPathKind: what a name stands for, told without opening it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Platform.h"
#include "tests/support/Fixtures.h"

namespace {

// Makes a file, a folder, two links and a pipe in a temporary folder and checks the kind reported
// for each path. Links are followed: one to a file counts as that file, one whose target is gone
// counts as missing.
TEST(PathKind, TellsFilesFromEverythingElse) {
    fixtures::TempDir dir;
    fixtures::WriteFile(dir / "file.txt", "x");
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "file.txt", dir / "link-to-file");
    std::filesystem::create_symlink(dir / "gone.txt", dir / "dangling-link");
    // A blocking open of a pipe waits for its other end, so this row would hang if the query
    // opened what it looks at.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"file.txt", kPathRegularFile},
        {"link-to-file", kPathRegularFile},
        {"missing.txt", kPathMissing},
        {"missing/file.txt", kPathMissing},
        {"dangling-link", kPathMissing},
        {"folder", kPathOther},
        {"pipe", kPathOther},
        {"file.txt/inside", kPathOther},
    };
    for (const auto& row : cases) EXPECT_EQ(GetPathKind((dir / row.name).c_str()), row.kind) << row.name;
    EXPECT_EQ(GetPathKind(nullptr), kPathOther);
}

}  // namespace
