// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Creating a file for writing where names are bytes (see FileWriting.h).
#include "platform/files/FileWriting.h"

namespace kit {

std::FILE* CreateFileForWriting(const std::filesystem::path& path) { return std::fopen(path.c_str(), "wb"); }

}  // namespace kit
