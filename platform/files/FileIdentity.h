// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What tells an edited or replaced file from the one read before: the kit's decode caches
// hand out a cached picture or sound only while its file is unchanged.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;  // the file's number on its volume
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// False for a missing file and for anything that is not a regular file.
bool IdentityOf(const std::string& path, FileIdentity* out);

}  // namespace kit
