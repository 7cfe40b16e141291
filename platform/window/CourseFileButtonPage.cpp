// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's course file picks, asked once a pass (platform/page/courses.js).
#include <array>

#include "platform/page/PageBridge.h"
#include "platform/window/CourseFileButton.h"

namespace kit {

bool CourseFileChosen(CustomSlot* slot, std::string* path) {
    // The page writes its picks under a folder of its own, with names it has cut to a short length.
    std::array<char, 256> picked{};
    const int choice = TakeCourseFileChoice(picked.data(), static_cast<int>(picked.size()));
    if (choice == 0) return false;
    *slot = choice == 2 ? CustomSlot::ExtraCourse : CustomSlot::NormalCourse;
    *path = picked.data();
    return true;
}

}  // namespace kit
