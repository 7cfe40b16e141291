// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Scratch folders and files for the tests, under the system's temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace fixtures {

// A fresh, empty folder, removed with all it holds by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A path for a scratch file `name` (which may name folders too; they are made) in a folder of
// the running test's own, kept as long as the test program.
std::filesystem::path TempFile(const std::string& name);

}  // namespace fixtures
