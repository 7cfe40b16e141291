// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What a run depends on besides its keys: the course file and the start-frame file in the
// working folder, fingerprinted when a run is recorded and compared before one is replayed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/replay/ReplayFile.h"

namespace kit::replay {

inline constexpr const char* kStartFramePath = "StartFrame.txt";
inline constexpr const char* kUnlockMarkerPath = "UnlockExtraMode.txt";

// The fingerprint of a regular file, or nullopt when there is none (or it is too large to be
// one of the game's).
std::optional<std::uint64_t> HashOfFile(const char* path);
// The start-frame file's first number, as far as a reader of the header needs it.
long long StartFrameOfFile(const char* path);

// What in the working folder keeps it from playing the replay's run, if anything.
enum class Misfit { None, NoCourse, OtherCourse, OtherStartFrame, ExtraLocked };
Misfit FolderMisfit(const ReplayHeader& header);
// Empty when the working folder plays the replay's run; else one line saying what differs.
std::string MisfitOfFolder(const ReplayHeader& header);

}  // namespace kit::replay
