// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The file whose presence unlocks the extra course.
#pragma once

inline constexpr const char* kUnlockMarkerPath = "UnlockExtraMode.txt";

// True when the marker can be opened for reading as a file. A folder or a pipe of that name
// is no marker (and a pipe would hold the title screen up, waiting for a writer).
bool UnlockMarkerExists();

// Creates the marker, or empties it. Failure is ignored; anything but a file of that name is
// left alone.
void WriteUnlockMarker();
