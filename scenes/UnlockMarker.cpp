// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Reading and writing the unlock marker in the working folder.
#include "scenes/UnlockMarker.h"

#include <cstdio>

#include "platform/Platform.h"

// Opening a pipe waits for its other end, so only a regular file (or, for writing, no file
// yet) is opened at all.
bool UnlockMarkerExists() {
    if (GetPathKind(kUnlockMarkerPath) != kPathRegularFile) return false;
    std::FILE* file = std::fopen(kUnlockMarkerPath, "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void WriteUnlockMarker() {
    if (GetPathKind(kUnlockMarkerPath) == kPathOther) return;
    if (std::FILE* file = std::fopen(kUnlockMarkerPath, "w")) std::fclose(file);
}
