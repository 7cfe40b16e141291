// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The fuzz targets' in-memory file: a memfd reached through /proc/self/fd, so no disk is worn.
#include "fuzz/MemFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::string& MemFileWith(const std::uint8_t* data, std::size_t size) {
    static const int fd = memfd_create("lorimell-fuzz", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0) {
        std::perror("memfd");
        std::abort();
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t got = pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        if (got <= 0) std::abort();
        written += static_cast<std::size_t>(got);
    }
    return path;
}

}  // namespace fuzz
