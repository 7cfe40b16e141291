// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Creating a file for writing on Windows, by its wide name, so that any letters in a folder's
// name work (see FileWriting.h).
#include "platform/files/FileWriting.h"

namespace kit {

std::FILE* CreateFileForWriting(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"wb"); }

}  // namespace kit
