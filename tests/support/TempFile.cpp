// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Scratch files in a folder of each test's own, so that no two tests share one.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace fixtures {

std::filesystem::path TempFile(const std::string& name) {
    static const TempDir folder;
    std::string test = "outside_a_test";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : test)
        if (c == '/') c = '_';  // parameterised test names hold slashes
    // A folder per test, so that the file keeps the very name it was asked for.
    const std::filesystem::path path = folder / test / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

}  // namespace fixtures
