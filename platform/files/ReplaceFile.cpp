// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A file replaced whole through a temporary file and a rename.
#include "platform/files/ReplaceFile.h"

#include <filesystem>

#include "platform/files/FileWriting.h"

namespace kit {

bool ReplaceFile(const std::string& path, const std::string& text) {
    // The name is UTF-8 on every system; a path object opens it by that name.
    const std::filesystem::path target(std::u8string(path.begin(), path.end()));
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::path temporary = target;
    temporary += ".new";
    const bool written = WriteWholeFile(temporary, text);
    if (written) std::filesystem::rename(temporary, target, error);
    if (!written || error) std::filesystem::remove(temporary, error);
    return written && !error;
}

}  // namespace kit
