// What tells an edited or replaced file from the one read before: the kit's decode caches
// hand out a cached picture or sound only while its file is unchanged.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace kit {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// False for a missing file and for anything that is not a regular file.
inline bool IdentityOf(const std::string& path, FileIdentity* out) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *out = {info.st_dev, info.st_ino, info.st_size,
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
    return true;
}

}  // namespace kit
