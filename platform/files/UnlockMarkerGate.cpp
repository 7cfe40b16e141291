// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// When the marker reads as present and when its writing is dropped.
#include "platform/files/UnlockMarkerGate.h"

#include <cstring>

#include "platform/files/CustomFiles.h"

namespace kit {

bool IsUnlockMarker(const char* path) { return path && std::strcmp(path, kUnlockMarkerPath) == 0; }

bool MarkerReadsPresent(const char* path) {
    return IsUnlockMarker(path) && !CustomFileOf(CustomSlot::ExtraCourse).empty();
}

bool MarkerWritingDropped() { return AnyCustomFile(); }

}  // namespace kit
