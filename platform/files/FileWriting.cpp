// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writing a file whole (see FileWriting.h).
#include "platform/files/FileWriting.h"

namespace kit {

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = CreateFileForWriting(path);
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // stdio holds the last bytes back until the close, which can fail on its own (a full disk).
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace kit
