// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The unlock marker as the game sees it while the player's own files are in use: the extra
// course is earned on the shipped courses only, so such a session never writes the marker,
// and the extra course given on the command line is open without it.
#pragma once

namespace kit {

inline constexpr const char* kUnlockMarkerPath = "UnlockExtraMode.txt";

bool IsUnlockMarker(const char* path);
// Whether `path` is the marker and reads as present whatever the folder holds.
bool MarkerReadsPresent(const char* path);
// Whether the game's writing of the marker is to come to nothing.
bool MarkerWritingDropped();

}  // namespace kit
