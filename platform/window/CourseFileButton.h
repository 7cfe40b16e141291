// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The web page's "Play a course file": a course the player picks on the page, played in the
// shipped one's place from the title. A desktop window takes its courses on the command line.
#pragma once

#include <string>

#include "platform/files/CustomFiles.h"

namespace kit {

// True once for each course file picked since the last call, with the slot it stands in and its
// path in the page's file system.
bool CourseFileChosen(CustomSlot* slot, std::string* path);

}  // namespace kit
