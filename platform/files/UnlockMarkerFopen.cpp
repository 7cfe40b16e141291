// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game opens the unlock marker with fopen, so the kit's programs, the page's too, are linked
// with fopen wrapped (platform/files/CMakeLists.txt); every other file goes straight through.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/CustomFiles.h"
#include "platform/files/RegularFile.h"
#include "platform/files/UnlockMarkerGate.h"

extern "C" std::FILE* __real_fopen(const char* path, const char* mode);

extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode) {
    if (!kit::IsUnlockMarker(path) || !mode) return __real_fopen(path, mode);
    if (std::strpbrk(mode, "wa+")) {
        if (!kit::MarkerWritingDropped()) return __real_fopen(path, mode);
        errno = EACCES;
        return nullptr;
    }
    if (std::FILE* marker = __real_fopen(path, mode); marker || !kit::MarkerReadsPresent(path)) return marker;
    // The game only looks whether the marker opens; the extra course's own file is one that does.
    return kit::OpenRegularStream(kit::CustomFileOf(kit::CustomSlot::ExtraCourse).c_str(), nullptr);
}
