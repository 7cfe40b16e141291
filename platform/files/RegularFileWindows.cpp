// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Opening, reading and telling apart regular files on Windows (see RegularFile.h, GetPathKind).
// Names are UTF-8 and opened through the wide API, so a folder with any letters in its name
// works; files are opened in binary mode, since text mode would turn CR LF into LF and stop at a Ctrl-Z.
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/Platform.h"
#include "platform/core/RunListener.h"
#include "platform/files/UnlockMarkerGate.h"
#include "platform/files/WidePath.h"

namespace kit {

// Windows keeps named pipes out of the file system, so no open can wait on a writer; a
// device name (NUL, CON) or a folder is refused by the regular-file check.
int OpenRegularFile(const char* path, long long* size) {
    if (!path) return -1;
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return -1;
    const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return -1;
    struct _stat64 info {};
    if (_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        _close(fd);
        return -1;
    }
    if (size) *size = info.st_size;
    return fd;
}

long long ReadFromFile(int fd, std::uint8_t* out, std::size_t count) {
    // _read takes an unsigned count and returns an int.
    return _read(fd, out, static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30)));
}

void CloseFile(int fd) { _close(fd); }

std::FILE* StreamOverFile(int fd) {
    std::FILE* stream = _fdopen(fd, "rb");
    if (!stream) _close(fd);
    return stream;
}

}  // namespace kit

int GetPathKind(const char* path) {
    if (kit::RunListener* listener = kit::CurrentRunListener(); listener && path) listener->PathLookedAt(path);
    if (kit::MarkerReadsPresent(path)) return kPathRegularFile;
    const std::wstring wide = path ? kit::WidePath(path) : std::wstring();
    if (wide.empty()) return kPathOther;
    struct _stat64 info {};
    if (_wstat64(wide.c_str(), &info) != 0) return errno == ENOENT ? kPathMissing : kPathOther;
    return (info.st_mode & _S_IFMT) == _S_IFREG ? kPathRegularFile : kPathOther;
}
