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

bool ReadRegularFile(const char* path, long long maxBytes, std::vector<std::uint8_t>* bytes) {
    long long size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0) return false;
    bool whole = size <= maxBytes;
    if (whole) {
        bytes->resize(static_cast<std::size_t>(size));
        std::size_t done = 0;
        while (done < bytes->size()) {
            const std::size_t want = std::min<std::size_t>(bytes->size() - done, 1u << 30);
            const int got = _read(fd, bytes->data() + done, static_cast<unsigned>(want));
            if (got <= 0) break;  // the file shrank under us: keep what was read
            done += static_cast<std::size_t>(got);
        }
        bytes->resize(done);
    }
    _close(fd);
    return whole;
}

}  // namespace kit
