// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The player's own files in the place of the shipped courses and stage music, for one session.
#pragma once

#include <string>

namespace kit {

enum class CustomSlot { NormalCourse, ExtraCourse, StageMusic };

// The game's own name of the file a slot stands in for, e.g. data/NormalEventList.txt.
const char* ShippedFileOf(CustomSlot slot);

// Why `path` cannot stand in for a game's file of at most maxBytes, in a few words ("no such
// file"); "" when it can.
std::string WhyUnusable(const char* path, long long maxBytes);

// From now on the kit opens `path` wherever the game opens the slot's file. The page may give
// a path in its own file system.
void UseCustomFile(CustomSlot slot, const std::string& path);
// The file in the slot's place, "" while the shipped one is used.
const std::string& CustomFileOf(CustomSlot slot);
bool AnyCustomFile();

// The file the kit opens when the game names `path`: the player's own in its place, or `path`.
const char* MappedDataPath(const char* path);

}  // namespace kit
