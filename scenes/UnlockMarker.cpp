// Reading and writing the unlock marker in the working folder.
#include "scenes/UnlockMarker.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace {

// Opening a pipe waits for its other end, so only a regular file (or, for writing, no file
// yet) is opened at all.
bool IsRegularFile(bool* missing) {
    struct stat info {};
    if (stat(kUnlockMarkerPath, &info) != 0) {
        *missing = errno == ENOENT;
        return false;
    }
    *missing = false;
    return S_ISREG(info.st_mode);
}

}  // namespace

bool UnlockMarkerExists() {
    bool missing = false;
    if (!IsRegularFile(&missing)) return false;
    std::FILE* file = std::fopen(kUnlockMarkerPath, "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void WriteUnlockMarker() {
    bool missing = false;
    if (!IsRegularFile(&missing) && !missing) return;
    if (std::FILE* file = std::fopen(kUnlockMarkerPath, "w")) std::fclose(file);
}
