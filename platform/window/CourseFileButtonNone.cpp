// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A desktop window has no page around it to pick a course file on.
#include "platform/window/CourseFileButton.h"

namespace kit {

bool CourseFileChosen(CustomSlot*, std::string*) { return false; }

}  // namespace kit
