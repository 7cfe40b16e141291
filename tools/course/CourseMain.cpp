// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// lorimell-course: checks a course file and finds a way to clear it.
//
//   lorimell-course check FILE
//   lorimell-course solve FILE [--extra] [--start FRAME] [--margins] [--beam N]
//   lorimell-course paths FILE [--from FRAME] [--frames N]
//
// check lists the lines the game skips or reads in part and sums the course up; it exits
// with 1 when there is such a line. solve prints a lorimell-sim script that clears the course
// from the title screen, and its report on standard error; when some apple cannot be caught,
// it prints the plan that goes furthest, up to the frame before that apple falls, and exits
// with 1. --margins lists every apple's margin and reaction slack in the plan;
// --beam sets how many plans the search keeps each frame. Both exit with 2 when the command
// line is wrong or the file is missing. paths prints where each apple in play in those frames
// is drawn, frame by frame, as the point an "a" line names, when nobody catches it; its first
// line tells the runner's pass of the course's frame 0 and the frame the run ends in.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/Version.h"
#include "tools/course/AppleTracks.h"
#include "tools/course/CourseCheck.h"
#include "tools/course/CourseFile.h"
#include "tools/course/CourseSolver.h"
#include "tools/course/PlanReview.h"
#include "tools/course/SimScript.h"

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: lorimell-course check FILE\n"
    "       lorimell-course solve FILE [--extra] [--start FRAME] [--margins] [--beam N]\n"
    "       lorimell-course paths FILE [--from FRAME] [--frames N]\n"
    "       lorimell-course --version | --help\n";

int Usage(const std::string& why) {
    std::fprintf(stderr, "lorimell-course: %s\n%s", why.c_str(), kUsage);
    return kUsageError;
}

int Check(const Course& course) {
    const std::vector<LineProblem> problems = CheckCourse(course);
    for (const LineProblem& problem : problems) std::printf("line %d: %s\n", problem.line, problem.why.c_str());
    const CourseSummary s = SummariseCourse(course);
    std::printf("%d apples (%d timed), %d clouds (%d in front), %d markers\n", s.apples, s.timedApples, s.clouds,
                s.frontClouds, s.markers);
    std::printf("frames %d to %d, %.1f apples a minute, at most %d in play at once (frame %d)\n", s.firstFrame,
                s.lastFrame, s.applesPerMinute, s.mostInPlay, s.mostInPlayFrame);
    std::printf("%zu problem line%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}

std::string DescribeApple(const Course& course, const AppleTrack& track) {
    return "apple of line " + std::to_string(course.appleLines[static_cast<std::size_t>(track.index)]) + " (frame " +
           std::to_string(track.startFrame) + ", x " + std::to_string(static_cast<long long>(track.x) + 32) + ")";
}

// One line per apple that must be caught, by its last chance.
void ListMargins(const Course& course, const AppleTracks& tracks, const PlanReview& review) {
    for (const ApplePace& pace : review.apples) {
        std::fprintf(stderr, "  %s caught in frame %d, margin %d, reaction slack %d\n",
                     DescribeApple(course, tracks.apples[static_cast<std::size_t>(pace.apple)]).c_str(), pace.caught,
                     pace.margin, pace.reaction);
    }
}

// The plan as a lorimell-sim script, with `header` and the start frame it needs as its comments.
void PrintScript(const std::vector<int>& padBits, bool extraCourse, int startFrame, const std::string& header) {
    ScriptOptions script;
    script.extraCourse = extraCourse;
    script.startFrame = startFrame;
    script.header = header;
    if (startFrame != 0)
        script.header += "to be played with StartFrame.txt holding " + std::to_string(startFrame) + "\n";
    std::fputs(WriteSimScript(padBits, script).c_str(), stdout);
}

int Solve(const Course& course, bool extraCourse, int startFrame, bool margins, std::size_t beamWidth) {
    const AppleTracks tracks = TrackApples(course.events, startFrame, kReturnFrame);
    SolveOptions options;
    options.extraCourse = extraCourse;
    options.beamWidth = beamWidth;
    SolveResult result;
    try {
        result = SolveCourse(tracks, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot search this course: %s\n", error.what());
        return 1;
    }
    if (!result.cleared) {
        const AppleTrack& track = tracks.apples[static_cast<std::size_t>(result.failedApple)];
        std::string report = "cannot clear: the " + DescribeApple(course, track) + " falls past the bottom in frame " +
                             std::to_string(result.failedFrame) + ";\n";
        if (result.failedDistance == INT_MAX)
            report += "  it never comes within her reach anywhere on the ground\n";
        else
            report += "  at its last chance, frame " + std::to_string(track.lastChance) +
                      ", no plan still going was nearer than " + std::to_string(result.failedDistance) +
                      " px to its reach\n";
        const int reach = result.failedFrame - 1;
        report += "a plan reaches frame " + std::to_string(reach) + ", the last before that apple falls\n";
        std::fputs(report.c_str(), stderr);
        // Played up to where the author can still take over; the header says it is no clear.
        PrintScript(result.padBits, extraCourse, startFrame,
                    "lorimell-course solve: this plan stops short, at frame " + std::to_string(reach) +
                        ", and does not clear the course\n" + report);
        return 1;
    }
    std::string report = std::string(extraCourse ? "extra" : "normal") + " course from frame " +
                         std::to_string(startFrame) + ": " + std::to_string(result.mustCatch) + " apples to catch, " +
                         std::to_string(result.caught) + " caught\n";
    const PlanReview review = ReviewPlan(tracks, result.padBits, extraCourse);
    if (!review.apples.empty()) {
        const auto apple = [&](int index) {
            return DescribeApple(course, tracks.apples[static_cast<std::size_t>(index)]);
        };
        report += "tightest margin " + std::to_string(review.tightestMargin) + " frames, at the " +
                  apple(review.tightestMarginApple) + "\n";
        report += "least reaction slack " + std::to_string(review.leastReaction) + " frames, at the " +
                  apple(review.leastReactionApple) + "\n";
    }
    std::fputs(report.c_str(), stderr);
    if (margins) ListMargins(course, tracks, review);
    PrintScript(result.padBits, extraCourse, startFrame, "lorimell-course solve: " + report);
    return 0;
}

int Paths(const Course& course, int from, int frames) {
    const int last = std::min(from + frames - 1, kReturnFrame);
    std::printf("stage pass %lld, run ends in frame %d\n", PassOfFrame(0, 0), kReturnFrame);
    if (last < from) return 0;
    const AppleTracks tracks = TrackApples(course.events, 0, last);
    for (const AppleTrack& track : tracks.apples) {
        const int line = course.appleLines[static_cast<std::size_t>(track.index)];
        for (int frame = std::max(from, track.firstFrame); frame <= std::min(last, track.lastFrame()); ++frame) {
            const AppleStep& step = track.steps[static_cast<std::size_t>(frame - track.firstFrame)];
            // The point an "a" line names: 32 right of and 64 below the picture's corner.
            std::printf("line %d: frame %d x %d y %d\n", line, frame, step.drawnX + 32, step.drawnY + 64);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--version") return std::printf("%s\n", kit::kVersionLine) < 0;
    if (argc == 2 && std::string(argv[1]) == "--help") return std::fputs(kUsage, stdout) < 0;
    if (argc < 3) return Usage("a command and a file are needed");
    const std::string command = argv[1];
    const std::string path = argv[2];
    bool extraCourse = false;
    bool margins = false;
    int startFrame = 0;
    int from = 0;
    int frames = 180;
    std::size_t beamWidth = SolveOptions{}.beamWidth;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--extra") {
            extraCourse = true;
        } else if (arg == "--beam" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 1 || value > 1000000) return Usage("--beam takes a count of plans");
            beamWidth = static_cast<std::size_t>(value);
        } else if (arg == "--margins") {
            margins = true;
        } else if (arg == "--start" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < -1000000 || value > kReturnFrame) return Usage("--start takes a frame number");
            startFrame = static_cast<int>(value);
        } else if (arg == "--from" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > kReturnFrame) return Usage("--from takes a frame number");
            from = static_cast<int>(value);
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > kReturnFrame) return Usage("--frames takes a count of frames");
            frames = static_cast<int>(value);
        } else {
            return Usage("unknown option '" + arg + "'");
        }
    }
    if (command != "check" && command != "solve" && command != "paths")
        return Usage("unknown command '" + command + "'");
    Course course;
    if (!LoadCourse(path, course)) return Usage("cannot open " + path);
    if (command == "paths") return Paths(course, from, frames);
    return command == "check" ? Check(course) : Solve(course, extraCourse, startFrame, margins, beamWidth);
}
