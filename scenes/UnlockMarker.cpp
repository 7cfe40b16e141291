#include "scenes/UnlockMarker.h"

#include <sys/stat.h>

#include <cstdio>

bool UnlockMarkerExists() {
    std::FILE* file = std::fopen(kUnlockMarkerPath, "r");
    if (!file) return false;
    struct stat info {};
    const bool isFile = fstat(fileno(file), &info) == 0 && !S_ISDIR(info.st_mode);
    std::fclose(file);
    return isFile;
}
