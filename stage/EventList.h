// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A course's timetable: the records of its event list and the loader that reads them.
#pragma once

#include <functional>
#include <map>
#include <string_view>

struct Apple {
    int endFrame = -1;  // leaves play at this frame; -1 for apples of "a" lines
    double x = 0.0;     // top-left corner of the apple picture
    double y = 0.0;
    double vx = 0.0;  // pixels per step of motion
    double vy = 0.0;
};

struct Cloud {
    bool behindApples = true;  // drawn under the apples (but over the girl)
    double x = 0.0;            // top-left corner of the cloud picture
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
};

// Keyed by absolute frame; entries of one frame keep the order of their lines.
struct EventList {
    std::multimap<int, Apple> appleEvents;
    std::multimap<int, Cloud> cloudEvents;
    std::map<int, int> markerEvents;  // frame to marker x; the first line for a frame wins
};

// What the loader made of one line, so that tools can explain a course file.
enum class LineResult {
    Comment,          // no command letter first, or an empty line
    Apple,            // "a" or "e"
    Cloud,            // "c" or "u"
    Marker,           // "y"
    DuplicateMarker,  // "y" for a frame that already has a marker
    BaseFrame,        // "r" with a number
    BaseUnchanged,    // "r" without a readable number
    Note,             // "m"
    TooFewFields,     // a missing field, a wrong separator or an unreadable number
    FrameOutOfRange,  // a frame plus the base frame does not fit in an int
};

// Reads one line (without its line end) into `list`; an "r" line replaces `baseFrame`.
LineResult ReadEventLine(const char* line, int& baseFrame, EventList& list);

// Reads a whole event list through the kit's line reader. `report`, if given, hears every
// line with its 1-based number. False, with nothing read, when the file cannot be opened.
using LineReport = std::function<void(int lineNumber, std::string_view line, LineResult result)>;
bool ReadEventList(const char* path, EventList& list, const LineReport& report = {});
