// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// File identity from stat: device, inode, size and the modification time in nanoseconds.
#include "platform/files/FileIdentity.h"

#include <sys/stat.h>

namespace kit {

bool IdentityOf(const std::string& path, FileIdentity* out) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *out = {info.st_dev, info.st_ino, info.st_size,
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
    return true;
}

}  // namespace kit
