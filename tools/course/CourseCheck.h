// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The lines of a course the game skips or reads only in part, and a summary of the course.
#pragma once

#include <string>
#include <vector>

#include "tools/course/CourseFile.h"

struct LineProblem {
    int line = 0;
    std::string why;
};

struct CourseSummary {
    int apples = 0;
    int timedApples = 0;
    int clouds = 0;
    int frontClouds = 0;
    int markers = 0;
    int firstFrame = 0;  // of any event; 0 and 0 when there is none
    int lastFrame = 0;
    double applesPerMinute = 0.0;  // over the frames spanned, at 60 frames a second
    int mostInPlay = 0;            // apples in play at once when none is caught
    int mostInPlayFrame = 0;
};

std::vector<LineProblem> CheckCourse(const Course& course);
CourseSummary SummariseCourse(const Course& course);
