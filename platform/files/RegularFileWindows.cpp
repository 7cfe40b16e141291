// Opening and reading regular files only, on Windows (see RegularFile.h). Names are UTF-8 and
// opened through the wide API, so a folder with any letters in its name works; files are
// opened in binary mode, since text mode would turn CR LF into LF and stop at a Ctrl-Z.
#include "platform/files/RegularFile.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

namespace kit {
namespace {

std::wstring Wide(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

}  // namespace

// Windows keeps named pipes out of the file system, so no open can wait on a writer; a
// device name (NUL, CON) or a folder is refused by the regular-file check.
int OpenRegularFile(const char* path, long long* size) {
    if (!path) return -1;
    const std::wstring wide = Wide(path);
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

}  // namespace kit
