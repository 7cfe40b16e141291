// The file whose presence unlocks the extra course.
#pragma once

inline constexpr const char* kUnlockMarkerPath = "UnlockExtraMode.txt";

// True when the marker can be opened for reading as a file (a directory of that name is no marker).
bool UnlockMarkerExists();
