// Opening and reading regular files only (see RegularFile.h).
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

int OpenRegularFile(const char* path, long long* size) {
    if (!path) return -1;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    const int flags = fcntl(fd, F_GETFL);
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    if (size) *size = info.st_size;
    return fd;
}

bool ReadRegularFile(const char* path, long long maxBytes, std::vector<std::uint8_t>* bytes) {
    long long size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0) return false;
    bool whole = size <= maxBytes;
    if (whole) {
        bytes->resize(static_cast<std::size_t>(size));
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = read(fd, bytes->data() + done, bytes->size() - done);
            if (got <= 0) break;  // the file shrank under us: keep what was read
            done += static_cast<std::size_t>(got);
        }
        bytes->resize(done);
    }
    close(fd);
    return whole;
}

}  // namespace kit
