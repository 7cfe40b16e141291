// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Reading a regular file whole or as a stream (see RegularFile.h).
#include "platform/files/RegularFile.h"

namespace kit {

std::FILE* OpenRegularStream(const char* path, long long* size) {
    const int fd = OpenRegularFile(path, size);
    return fd < 0 ? nullptr : StreamOverFile(fd);
}

bool ReadRegularFile(const char* path, long long maxBytes, std::vector<std::uint8_t>* bytes) {
    long long size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0) return false;
    const bool whole = size <= maxBytes;
    if (whole) {
        bytes->resize(static_cast<std::size_t>(size));
        std::size_t done = 0;
        while (done < bytes->size()) {
            const long long got = ReadFromFile(fd, bytes->data() + done, bytes->size() - done);
            if (got <= 0) break;  // the file shrank under us: keep what was read
            done += static_cast<std::size_t>(got);
        }
        bytes->resize(done);
    }
    CloseFile(fd);
    return whole;
}

}  // namespace kit
