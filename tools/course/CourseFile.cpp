// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Loads a course through ReadEventList and ties its records back to their lines.
#include "tools/course/CourseFile.h"

#include <fstream>
#include <iterator>
#include <map>

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int Course::firstLineOfMarkerFrame(int frame) const {
    // Replays the lines to find which one put the marker there; the loader keeps no lines.
    int base = 0;
    for (const CourseLine& line : lines) {
        EventList one;
        if (ReadEventLine(line.text.c_str(), base, one) == LineResult::Marker && one.markerEvents.count(frame))
            return line.number;
    }
    return 0;
}

bool LoadCourse(const std::string& path, Course& course) {
    course = Course{};
    std::map<const Apple*, int> lineOfApple;
    int base = 0;
    const bool opened =
        ReadEventList(path.c_str(), course.events, [&](int number, std::string_view text, LineResult result) {
            course.lines.push_back({number, std::string(text), result, true});
            // The same line read once more on its own tells which frame its apple went under;
            // the loader appended it behind the apples already filed there.
            EventList one;
            ReadEventLine(course.lines.back().text.c_str(), base, one);
            if (result == LineResult::Apple && !one.appleEvents.empty()) {
                const auto it = course.events.appleEvents.upper_bound(one.appleEvents.begin()->first);
                lineOfApple[&std::prev(it)->second] = number;
            }
        });
    if (!opened) return false;
    for (const auto& [frame, apple] : course.events.appleEvents) course.appleLines.push_back(lineOfApple[&apple]);

    // Where each piece ended in the file: at a CR LF, or cut by the reader's limit.
    const std::string bytes = ReadBytes(path);
    std::size_t offset = 0;
    for (CourseLine& line : course.lines) {
        offset += line.text.size();
        line.endsAtCrLf = bytes.compare(offset, 2, "\r\n") == 0;
        if (line.endsAtCrLf) offset += 2;
    }
    return true;
}
