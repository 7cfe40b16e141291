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

long long ReadFromFile(int fd, std::uint8_t* out, std::size_t count) { return read(fd, out, count); }

void CloseFile(int fd) { close(fd); }

}  // namespace kit
