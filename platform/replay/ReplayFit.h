// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What a run depends on besides its keys: the course file (the working folder's, or the one
// given in its place) and the start-frame file, fingerprinted when a run is recorded and
// compared before one is replayed. The stage music is not among them: nothing the game does
// asks a sound how far it has played, so no frame can depend on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files/UnlockMarkerGate.h"
#include "platform/replay/ReplayFile.h"

namespace kit::replay {

inline constexpr const char* kStartFramePath = "StartFrame.txt";
inline constexpr const char* kUnlockMarkerPath = kit::kUnlockMarkerPath;
// The largest course or start-frame file a replay fingerprints.
inline constexpr long long kMaxDependedFileBytes = 64 * 1024 * 1024;

// The fingerprint of a regular file, or nullopt when there is none (or it is too large to be
// one of the game's).
std::optional<std::uint64_t> HashOfFile(const char* path);
// The start-frame file's first number, as far as a reader of the header needs it.
long long StartFrameOfFile(const char* path);

// What in the working folder keeps it from playing the replay's run, if anything.
// A custom course's replay needs its file given again (NoCustomCourse); a shipped course's
// cannot be played while a file is given in that course's place (CourseReplaced).
enum class Misfit { None, NoCourse, OtherCourse, NoCustomCourse, CourseReplaced, OtherStartFrame, ExtraLocked };
Misfit FolderMisfit(const ReplayHeader& header);
// Empty when the working folder plays the replay's run; else one line saying what differs.
std::string MisfitOfFolder(const ReplayHeader& header);

}  // namespace kit::replay
