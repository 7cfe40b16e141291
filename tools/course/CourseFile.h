// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A course file loaded by the stage's own reader, with the line every record came from.
#pragma once

#include <string>
#include <vector>

#include "stage/EventList.h"

struct CourseLine {
    int number = 0;    // 1-based, as the game's reader counts its pieces
    std::string text;  // the piece the game read, without its line end
    LineResult result = LineResult::Comment;
    bool endsAtCrLf = true;  // false when the reader cut it at its byte limit or the file ended
};

struct Course {
    EventList events;
    std::vector<CourseLine> lines;
    std::vector<int> appleLines;  // line of each apple, in the order of appleEvents
    int firstLineOfMarkerFrame(int frame) const;
};

// False when the file cannot be opened.
bool LoadCourse(const std::string& path, Course& course);
