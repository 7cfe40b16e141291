// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Courses for the course tool's tests, given as the bytes of their file.
#pragma once

#include <string>

#include "tests/support/Fixtures.h"
#include "tools/course/CourseFile.h"

// Reads `bytes` as the tool reads a course file; false when it cannot.
inline bool LoadCourseBytes(const std::string& bytes, Course& course) {
    const fixtures::TempDir dir;
    fixtures::WriteFile(dir / "course.txt", bytes);
    return LoadCourse((dir / "course.txt").string(), course);
}
