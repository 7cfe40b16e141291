// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The replay file: a header of '#' lines, then the runner's input script of the run, whose key
// lines carry what that pass drew as a comment, then a closing line that tells a cut file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kit::replay {

// Format 2 adds the apples caught; a format-1 file still plays, its apples unknown. Format 3 is a
// run taken over from a watched replay, which says so in one more line; other runs stay format 2.
// Format 4 is a run played below full speed, which names its speed, so that an older game calls
// it newer rather than listing it as a run like any other; a full-speed run keeps its format.
// Format 5 is a run of a course file the player gave in a shipped course's place, named
// "custom:" and the file's name, which an older game likewise calls newer, never its own course.
inline constexpr int kReplayFormat = 5;
// Beyond these a file is no replay this game wrote (about 50 hours of passes).
inline constexpr std::size_t kMaxReplayBytes = 16 * 1024 * 1024;
inline constexpr long long kMaxReplayPasses = 10'000'000;

enum class RunEnd { GameOver, Cleared, Quit };

// A run the player took over while watching a replay: the replay's keys up to that pass, the
// player's after it.
struct TakenOver {
    std::string from;  // the watched replay's file name
    long long atPass = 0;
    bool operator==(const TakenOver&) const = default;
};

struct ReplayHeader {
    std::string game;        // the version line of the game that recorded it
    std::string course;      // "normal" or "extra"
    std::string courseFile;  // as the game opened it, e.g. data/NormalEventList.txt, or custom:NAME
    std::uint64_t courseHash = 0;
    std::optional<std::uint64_t> startFrameHash;  // none when there was no start-frame file
    long long startFrame = 0;                     // the file's first number, for the reader
    std::string date;                             // UTC, "2026-12-14 21:30:00"
    RunEnd end = RunEnd::Quit;
    long long endPass = 0;            // the pass of the script at which the run ended
    std::optional<long long> apples;  // caught during the run; none in a format-1 file
    std::optional<TakenOver> takenOver;
    std::optional<int> speed;  // percent, when some pass of the run was played below full speed
};

struct Replay {
    ReplayHeader header;
    std::map<long long, std::uint64_t> shown;  // pass -> what it drew, where the file says
    std::string script;                        // the whole text, for the runner
};

// Every way a file can fail to be a replay this game can play.
enum class ReplayTrouble { None, NotAReplay, NewerFormat, Damaged };

struct ReplayReading {
    std::optional<Replay> replay;
    ReplayTrouble trouble = ReplayTrouble::None;
    std::string error;  // one line
};

ReplayReading ReadReplay(const std::string& text);

// A custom course's file as the header names it: the mark, then the file's name (no folders).
inline constexpr const char* kCustomCourseMark = "custom:";
inline constexpr std::size_t kMaxCourseNameBytes = 255;
bool IsCustomCourse(const ReplayHeader& header);
std::string CustomCourseFile(const std::string& path);  // custom:NAME for the file at `path`

// The header's lines, the closing line, and the names of the parts.
std::string ReplayHeaderText(const ReplayHeader& header);
inline constexpr const char* kReplayClosingLine = "# end of replay";
const char* RunEndName(RunEnd end);
std::string HashText(std::uint64_t hash);  // "fnv1a64:" and 16 hex digits
// The line a key change is written as, with what its pass drew.
std::string ShownComment(std::uint64_t shown);

}  // namespace kit::replay
