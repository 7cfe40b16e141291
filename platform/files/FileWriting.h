// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writing a file whole through C's stdio, by a name given as a path object.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kit {

// Creates or empties `path` and writes `bytes` to it. False when it could not be opened,
// written or closed; the file may then be left incomplete.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The platform's fopen(path, "wb") of the path's own name (wide on Windows); null on failure.
std::FILE* CreateFileForWriting(const std::filesystem::path& path);

}  // namespace kit
