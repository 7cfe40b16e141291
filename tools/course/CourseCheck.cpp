// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The course check: every line is judged by what the game's loader made of it.
#include "tools/course/CourseCheck.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>
#include <string_view>

#include "tools/course/AppleTracks.h"

namespace {

constexpr std::string_view kCommandLetters = "aecuyrm";

// What might still be read on: a digit, or a separator and a number.
constexpr const char* kProbes[] = {"", "9", ",9", ":9"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A comment line that a writer probably meant as an event: a command letter in either case,
// perhaps after blanks, then a comma.
bool LooksLikeEvent(std::string_view text, std::size_t& letterAt) {
    letterAt = 0;
    while (letterAt < text.size() && IsBlank(text[letterAt])) ++letterAt;
    if (letterAt + 1 >= text.size()) return false;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[letterAt])));
    std::size_t after = letterAt + 1;
    while (after < text.size() && IsBlank(text[after])) ++after;
    return kCommandLetters.find(letter) != std::string_view::npos && after < text.size() && text[after] == ',';
}

bool SameApples(const EventList& a, const EventList& b) {
    if (a.appleEvents.size() != b.appleEvents.size()) return false;
    return std::equal(
        a.appleEvents.begin(), a.appleEvents.end(), b.appleEvents.begin(), [](const auto& p, const auto& q) {
            return p.first == q.first && p.second.endFrame == q.second.endFrame && p.second.x == q.second.x &&
                   p.second.y == q.second.y && p.second.vx == q.second.vx && p.second.vy == q.second.vy;
        });
}

bool SameRecords(const EventList& a, const EventList& b) {
    const auto sameCloud = [](const auto& p, const auto& q) {
        return p.first == q.first && p.second.behindApples == q.second.behindApples && p.second.x == q.second.x &&
               p.second.y == q.second.y && p.second.vx == q.second.vx && p.second.vy == q.second.vy;
    };
    return SameApples(a, b) && a.markerEvents == b.markerEvents && a.cloudEvents.size() == b.cloudEvents.size() &&
           std::equal(a.cloudEvents.begin(), a.cloudEvents.end(), b.cloudEvents.begin(), sameCloud);
}

// What the loader makes of `text` on its own.
EventList ReadAlone(const std::string& text, int base) {
    EventList list;
    ReadEventLine(text.c_str(), base, list);
    return list;
}

// Where the loader stops reading: the first place from which nothing written after it, a
// digit or another field, would change the record. What stands there is ignored by the game.
std::string IgnoredTail(const std::string& text, int base) {
    const EventList whole = ReadAlone(text, base);
    for (std::size_t length = 1; length < text.size(); ++length) {
        const std::string head = text.substr(0, length);
        const bool settled = std::all_of(std::begin(kProbes), std::end(kProbes), [&](const char* probe) {
            return SameRecords(ReadAlone(head + probe, base), whole);
        });
        if (settled) return text.substr(length);
    }
    return {};
}

// A tail of blanks, or a '#' note, is the writer's own remark.
bool IsRemark(std::string_view tail) {
    const std::size_t first = tail.find_first_not_of(" \t");
    return first == std::string_view::npos || tail[first] == '#';
}

std::string Quoted(std::string_view text) {
    std::string shown(text.substr(0, 24));
    if (text.size() > 24) shown += "...";
    return "\"" + shown + "\"";
}

void CheckEventLine(const CourseLine& line, int base, std::vector<LineProblem>& problems) {
    const EventList alone = ReadAlone(line.text, base);
    int frameOfLine = INT_MIN;
    if (!alone.appleEvents.empty()) frameOfLine = alone.appleEvents.begin()->first;
    if (!alone.cloudEvents.empty()) frameOfLine = alone.cloudEvents.begin()->first;
    if (!alone.markerEvents.empty()) frameOfLine = alone.markerEvents.begin()->first;

    const std::string tail = IgnoredTail(line.text, base);
    // A stray line end is reported on its own; what follows it is the rest of the line.
    const bool strayLineEnd = line.text.find_first_of("\r\n") != std::string::npos;
    if (!IsRemark(tail) && !strayLineEnd)
        problems.push_back({line.number, "text after the last field is ignored: " + Quoted(tail)});
    if (line.text[0] == 'e' && !alone.appleEvents.empty()) {
        // The loader allows an "e" line without VY; one more field tells whether it had one.
        const EventList more = ReadAlone(line.text.substr(0, line.text.size() - tail.size()) + ",1", base);
        if (!more.appleEvents.empty() && more.appleEvents.begin()->second.vy != alone.appleEvents.begin()->second.vy)
            problems.push_back({line.number, "VY is missing: the apple does not fall (vy 0.0)"});
    }
    if (frameOfLine != INT_MIN && (frameOfLine < 0 || frameOfLine > kReturnFrame))
        problems.push_back({line.number, "frame " + std::to_string(frameOfLine) +
                                             " is never reached in a run from frame 0 to the return at " +
                                             std::to_string(kReturnFrame)});
}

}  // namespace

std::vector<LineProblem> CheckCourse(const Course& course) {
    std::vector<LineProblem> problems;
    int base = 0;
    bool continuesCutLine = false;
    for (const CourseLine& line : course.lines) {
        const int baseBefore = base;
        EventList scratch;
        ReadEventLine(line.text.c_str(), base, scratch);  // keeps the base frame in step
        const std::string_view text = line.text;
        std::size_t letterAt = 0;
        if (continuesCutLine && line.result != LineResult::Comment)
            problems.push_back({line.number, "rest of a line cut at 254 bytes, read as a line of its own"});
        const bool cut = !line.endsAtCrLf && text.size() == 254;
        // A long comment may be cut anywhere, as long as its rest is no event.
        if (cut && line.result != LineResult::Comment)
            problems.push_back(
                {line.number, "longer than 254 bytes: the game cuts it here and reads the rest as a new line"});
        continuesCutLine = cut;
        if (text.find('\n') != std::string_view::npos)
            problems.push_back(
                {line.number, "lone LF inside the line: line ends must be CR LF, what follows it is not read"});
        else if (text.find('\r') != std::string_view::npos)
            problems.push_back({line.number, "lone CR inside the line: line ends must be CR LF"});

        switch (line.result) {
            case LineResult::Comment:
                if (LooksLikeEvent(text, letterAt)) {
                    if (letterAt > 0)
                        problems.push_back({line.number, "indented command letter: read as a comment"});
                    else
                        problems.push_back({line.number, "upper-case command letter: read as a comment"});
                }
                break;
            case LineResult::TooFewFields:
                problems.push_back(
                    {line.number, "a field is missing, a separator is wrong or a number cannot be read: line ignored"});
                break;
            case LineResult::FrameOutOfRange:
                problems.push_back({line.number, "frame plus base frame is out of the int range: line ignored"});
                break;
            case LineResult::BaseUnchanged:
                problems.push_back({line.number, "no base frame number: the base stays " + std::to_string(baseBefore)});
                break;
            case LineResult::DuplicateMarker: {
                // Read alone into an empty list, the line shows the frame it asked for.
                const EventList alone = ReadAlone(line.text, baseBefore);
                const int frame = alone.markerEvents.empty() ? 0 : alone.markerEvents.begin()->first;
                problems.push_back({line.number, "marker dropped: frame " + std::to_string(frame) +
                                                     " already has one (line " +
                                                     std::to_string(course.firstLineOfMarkerFrame(frame)) + ")"});
                break;
            }
            case LineResult::Apple:
            case LineResult::Cloud:
            case LineResult::Marker:
                CheckEventLine(line, baseBefore, problems);
                break;
            default:
                break;
        }
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
    return problems;
}

CourseSummary SummariseCourse(const Course& course) {
    CourseSummary summary;
    const EventList& events = course.events;
    summary.apples = static_cast<int>(events.appleEvents.size());
    summary.clouds = static_cast<int>(events.cloudEvents.size());
    summary.markers = static_cast<int>(events.markerEvents.size());
    bool any = false;
    const auto span = [&](int frame) {
        summary.firstFrame = any ? std::min(summary.firstFrame, frame) : frame;
        summary.lastFrame = any ? std::max(summary.lastFrame, frame) : frame;
        any = true;
    };
    for (const auto& [frame, apple] : events.appleEvents) {
        span(frame);
        if (apple.endFrame != -1) ++summary.timedApples;
    }
    for (const auto& [frame, cloud] : events.cloudEvents) {
        span(frame);
        if (!cloud.behindApples) ++summary.frontClouds;
    }
    for (const auto& [frame, x] : events.markerEvents) span(frame);
    // In doubles: the frames may lie at both ends of the int range.
    const double frames = static_cast<double>(summary.lastFrame) - summary.firstFrame + 1.0;
    if (any) summary.applesPerMinute = summary.apples * 3600.0 / frames;

    // A run from frame 0: earlier events never come into play (the check lists them).
    const AppleTracks tracks = TrackApples(events, 0, kReturnFrame);
    for (std::size_t i = 0; i < tracks.inPlay.size(); ++i) {
        const int count = static_cast<int>(tracks.inPlay[i].size());
        if (count > summary.mostInPlay) {
            summary.mostInPlay = count;
            summary.mostInPlayFrame = tracks.startFrame + static_cast<int>(i);
        }
    }
    return summary;
}
