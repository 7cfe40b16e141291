// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writing and reading a replay's header, and reading a whole replay as outside data: anything
// that is not exactly what the game writes is refused with one line saying why.
#include "platform/replay/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/files/TextLines.h"
#include "platform/input/InputScript.h"
#include "platform/settings/PlayerSettings.h"

namespace kit::replay {
namespace {

constexpr const char* kFirstLine = "# LORIMELL CATCH! replay, format ";
constexpr const char* kShownMark = "# shown ";

struct CourseName {
    const char* name;
    const char* file;
};
constexpr CourseName kCourses[] = {{"normal", "data/NormalEventList.txt"}, {"extra", "data/ExtraEventList.txt"}};
constexpr const char* kStartFrameFile = "StartFrame.txt";

template <class T>
bool ParseNumber(std::string_view word, T* out, int base = 10) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out, base);
    return !word.empty() && ec == std::errc() && ptr == end;
}

bool ParseHash(std::string_view word, std::uint64_t* out) {
    const std::string_view prefix = "fnv1a64:";
    return word.size() == prefix.size() + 16 && word.compare(0, prefix.size(), prefix) == 0 &&
           ParseNumber(word.substr(prefix.size()), out, 16);
}

bool ParseEnd(const std::vector<std::string_view>& words, ReplayHeader* header) {
    if (words.size() != 4 || words[1] != "at" || words[2] != "pass") return false;
    bool known = false;
    for (RunEnd end : {RunEnd::GameOver, RunEnd::Cleared, RunEnd::Quit}) {
        if (words[0] == RunEndName(end)) {
            header->end = end;
            known = true;
        }
    }
    return known && ParseNumber(words[3], &header->endPass) && header->endPass >= 2 &&
           header->endPass <= kMaxReplayPasses;
}

// A custom course's name is one line of printable bytes, blanks and all, as a file's name may be.
bool IsCourseName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxCourseNameBytes &&
           std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// "COURSE FILE HASH"; FILE may hold blanks only when it is a custom course's (format 5 on).
bool ParseCourse(std::string_view value, ReplayHeader* header, int format) {
    const std::size_t first = value.find(' ');
    const std::size_t last = value.rfind(' ');
    if (first == std::string_view::npos || last <= first || !ParseHash(value.substr(last + 1), &header->courseHash))
        return false;
    const std::string_view name = value.substr(0, first);
    const std::string_view file = value.substr(first + 1, last - first - 1);
    for (const CourseName& course : kCourses) {
        if (name != course.name) continue;
        const bool custom = format >= 5 && file.starts_with(kCustomCourseMark) &&
                            IsCourseName(file.substr(std::string_view(kCustomCourseMark).size()));
        if (!custom && file != course.file) return false;
        header->course = name;
        header->courseFile = file;
        return true;
    }
    return false;
}

bool ParseStartFrame(const std::vector<std::string_view>& words, ReplayHeader* header) {
    if (words.size() == 1 && words[0] == "none") return true;
    std::uint64_t hash = 0;
    if (words.size() != 4 || words[1] != "from" || words[2] != kStartFrameFile || !ParseHash(words[3], &hash) ||
        !ParseNumber(words[0], &header->startFrame))
        return false;
    header->startFrameHash = hash;
    return true;
}

// "from NAME at pass N": a name of one line, as the file's own name was.
bool ParseTakenOver(std::string_view value, ReplayHeader* header) {
    const std::string_view from = "from ";
    const std::size_t at = value.rfind(" at pass ");
    if (header->takenOver || !value.starts_with(from) || at == std::string_view::npos || at <= from.size() ||
        at - from.size() > 255)
        return false;
    TakenOver taken;
    taken.from = value.substr(from.size(), at - from.size());
    if (!ParseNumber(value.substr(at + 9), &taken.atPass) || taken.atPass < 0 || taken.atPass > kMaxReplayPasses)
        return false;
    header->takenOver = taken;
    return true;
}

// Only a speed the settings offer below full speed: a full-speed run has no such line.
bool ParseSpeed(const std::vector<std::string_view>& words, ReplayHeader* header) {
    int speed = 0;
    if (header->speed || words.size() != 1 || !ParseNumber(words[0], &speed) || speed < settings::kSlowestSpeed ||
        speed >= settings::kFullSpeed || speed % settings::kSpeedStep != 0)
        return false;
    header->speed = speed;
    return true;
}

// One header line "# NAME: VALUE": false when it is none of the header's or is malformed.
bool ParseHeaderLine(std::string_view line, ReplayHeader* header, std::vector<std::string>* seen, int format) {
    const std::size_t colon = line.find(": ");
    if (line.rfind("# ", 0) != 0 || colon == std::string_view::npos) return false;
    const std::string_view name = line.substr(2, colon - 2);
    const std::string_view value = line.substr(colon + 2);
    const std::vector<std::string_view> words = TextWords(value);
    bool ok = false;
    if (name == "game") {
        header->game = value;
        ok = !value.empty() && value.size() <= 80;
    } else if (name == "date") {
        header->date = value;
        ok = !value.empty() && value.size() <= 40;
    } else if (name == "course") {
        ok = ParseCourse(value, header, format);
    } else if (name == "start frame") {
        ok = ParseStartFrame(words, header);
    } else if (name == "end") {
        ok = ParseEnd(words, header);
    } else if (name == "apples") {
        long long apples = 0;
        ok = words.size() == 1 && ParseNumber(words[0], &apples) && apples >= 0 && apples <= kMaxReplayPasses;
        if (ok) header->apples = apples;
    } else if (name == "taken over" && format >= 3) {
        ok = ParseTakenOver(value, header);
    } else if (name == "speed" && format >= 4) {
        ok = ParseSpeed(words, header);
    }
    if (ok) seen->emplace_back(name);
    return ok;
}

ReplayReading Refuse(ReplayTrouble trouble, const std::string& why) {
    ReplayReading reading;
    reading.trouble = trouble;
    reading.error = why;
    return reading;
}

}  // namespace

const char* RunEndName(RunEnd end) {
    switch (end) {
        case RunEnd::GameOver:
            return "gameover";
        case RunEnd::Cleared:
            return "cleared";
        case RunEnd::Quit:
            break;
    }
    return "quit";
}

std::string HashText(std::uint64_t hash) {
    char text[32];
    std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string ShownComment(std::uint64_t shown) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%016llx", kShownMark, static_cast<unsigned long long>(shown));
    return text;
}

std::string ReplayHeaderText(const ReplayHeader& header) {
    const int format = IsCustomCourse(header) ? 5 : header.speed ? 4 : header.takenOver ? 3 : header.apples ? 2 : 1;
    std::string text = kFirstLine + std::to_string(format) + "\n";
    text += "# game: " + header.game + "\n";
    text += "# course: " + header.course + " " + header.courseFile + " " + HashText(header.courseHash) + "\n";
    text += "# start frame: " +
            (header.startFrameHash ? std::to_string(header.startFrame) + " from " + kStartFrameFile + " " +
                                         HashText(*header.startFrameHash)
                                   : std::string("none")) +
            "\n";
    text += "# date: " + header.date + "\n";
    text += "# end: " + std::string(RunEndName(header.end)) + " at pass " + std::to_string(header.endPass) + "\n";
    if (header.apples) text += "# apples: " + std::to_string(*header.apples) + "\n";
    if (header.takenOver)
        text += "# taken over: from " + header.takenOver->from + " at pass " +
                std::to_string(header.takenOver->atPass) + "\n";
    if (header.speed) text += "# speed: " + std::to_string(*header.speed) + "\n";
    return text;
}

bool IsCustomCourse(const ReplayHeader& header) { return header.courseFile.starts_with(kCustomCourseMark); }

std::string CustomCourseFile(const std::string& path) {
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    if (name.size() > kMaxCourseNameBytes) {
        // Cut at a character's start, so that the name stays UTF-8.
        std::size_t cut = kMaxCourseNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80) --cut;
        name.resize(cut);
    }
    return kCustomCourseMark + (name.empty() ? std::string("?") : name);
}

ReplayReading ReadReplay(const std::string& text) {
    if (text.size() > kMaxReplayBytes) return Refuse(ReplayTrouble::NotAReplay, "too large to be a replay");
    TextLines lines(text);
    std::string_view line;
    lines.Next(&line);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    int format = 0;
    if (line.rfind(kFirstLine, 0) != 0 || !ParseNumber(line.substr(std::string(kFirstLine).size()), &format))
        return Refuse(ReplayTrouble::NotAReplay,
                      "not a replay: its first line is not '" + std::string(kFirstLine) + "N'");
    if (format > kReplayFormat)
        return Refuse(ReplayTrouble::NewerFormat, "replay format " + std::to_string(format) +
                                                      " is newer than this game's " + std::to_string(kReplayFormat));
    if (format < 1) return Refuse(ReplayTrouble::Damaged, "damaged replay: format " + std::to_string(format));

    Replay replay;
    std::vector<std::string> seen;
    std::string last;
    int lineNumber = 1;
    bool inHeader = true;
    while (lines.Next(&line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        last = line;
        if (inHeader && line[0] == '#' && line != kReplayClosingLine) {
            if (!ParseHeaderLine(line, &replay.header, &seen, format))
                return Refuse(ReplayTrouble::Damaged,
                              "damaged replay: line " + std::to_string(lineNumber) + " is no header line");
            continue;
        }
        inHeader = false;
        const std::size_t mark = line.find(kShownMark);
        if (mark == std::string_view::npos) continue;
        long long pass = 0;
        std::uint64_t shown = 0;
        const std::vector<std::string_view> words = TextWords(line.substr(0, line.find('#')));
        if (words.empty() || !ParseNumber(words[0], &pass) ||
            !ParseNumber(line.substr(mark + std::string(kShownMark).size()), &shown, 16))
            return Refuse(ReplayTrouble::Damaged,
                          "damaged replay: line " + std::to_string(lineNumber) + " has a broken 'shown' note");
        replay.shown[pass] = shown;
    }
    // The lines a header may leave out; a second of either was refused as it was read.
    std::erase(seen, "taken over");
    std::erase(seen, "speed");
    std::sort(seen.begin(), seen.end());
    const bool applesSeen = std::find(seen.begin(), seen.end(), "apples") != seen.end();
    if (seen.size() != (format >= 2 ? 6u : 5u) || applesSeen != (format >= 2) ||
        std::adjacent_find(seen.begin(), seen.end()) != seen.end())
        return Refuse(ReplayTrouble::Damaged, format >= 2 ? "damaged replay: its header needs game, course, start "
                                                            "frame, date, end and apples, each once"
                                                          : "damaged replay: its header needs game, course, start "
                                                            "frame, date and end, each once");
    if (last != kReplayClosingLine)
        return Refuse(ReplayTrouble::Damaged,
                      "damaged replay: cut short (no '" + std::string(kReplayClosingLine) + "' at its end)");
    std::string error;
    const std::optional<InputScript> script = ParseInputScript(text, &error);
    if (!script) return Refuse(ReplayTrouble::Damaged, "damaged replay: " + error);
    auto beyond = [&](const auto& byPass) { return !byPass.empty() && byPass.rbegin()->first > kMaxReplayPasses; };
    if (beyond(script->keys) || beyond(script->taps) || beyond(script->pad) || !script->blurMs.empty() ||
        !script->waitMs.empty())
        return Refuse(ReplayTrouble::Damaged, "damaged replay: its script holds what no replay holds");
    replay.script = text;
    ReplayReading reading;
    reading.replay = std::move(replay);
    return reading;
}

}  // namespace kit::replay
