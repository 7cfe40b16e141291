// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Opening, reading and telling apart regular files (see RegularFile.h, GetPathKind).
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Platform.h"
#include "platform/core/RunListener.h"
#include "platform/files/UnlockMarkerGate.h"

namespace kit {

// The checks run on the open descriptor, not the name, so the file checked is the one later read.
int OpenRegularFile(const char* path, long long* size) {
    if (!path) return -1;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    const int flags = fcntl(fd, F_GETFL);
    // O_NONBLOCK served only the open; it is cleared before the descriptor is handed out.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    if (size) *size = info.st_size;
    return fd;
}

// May give fewer bytes than asked, so ReadRegularFile calls it in a loop.
long long ReadFromFile(int fd, std::uint8_t* out, std::size_t count) { return read(fd, out, count); }

void CloseFile(int fd) { close(fd); }

std::FILE* StreamOverFile(int fd) {
    std::FILE* stream = fdopen(fd, "rb");
    // A failed fdopen leaves the descriptor open, and the caller has no other handle to it.
    if (!stream) close(fd);
    return stream;
}

}  // namespace kit

int GetPathKind(const char* path) {
    // Told before the marker check, so the listener hears of the marker's path too.
    if (kit::RunListener* listener = kit::CurrentRunListener(); listener && path) listener->PathLookedAt(path);
    if (kit::MarkerReadsPresent(path)) return kPathRegularFile;
    if (!path) return kPathOther;
    struct stat info {};
    // Only ENOENT counts as missing; a folder without search permission, for example, gives
    // kPathOther.
    if (stat(path, &info) != 0) return errno == ENOENT ? kPathMissing : kPathOther;
    return S_ISREG(info.st_mode) ? kPathRegularFile : kPathOther;
}
