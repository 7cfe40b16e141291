// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A course of our own for timing the real stage at a busy moment, in a scratch game folder.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace bench {

// The normal course's event list: 30 apples hovering clear of the girl, 3 clouds behind and
// 3 in front drifting across (a new set every 840 frames), and the arrow marker every 120
// frames, for an hour of play. With `miss`, one more apple appears below the screen in the
// first frame, so the stage is in the miss fade from its first frame on.
std::string BusyCourse(bool miss);

// Makes `folder` a game folder: data/ links to each of the repository's pictures and sounds
// and holds `course` as data/NormalEventList.txt.
void WriteGameFolder(const std::filesystem::path& folder, const std::string& course);

// A fresh game folder for `course` in a scratch folder of the tests' kind, removed (links
// only, never their targets) on destruction.
class GameFolder {
public:
    explicit GameFolder(const std::string& course);
    const std::filesystem::path& Path() const { return folder_.path(); }

private:
    fixtures::TempDir folder_;
};

}  // namespace bench
