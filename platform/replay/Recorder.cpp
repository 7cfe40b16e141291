// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Recording runs as the kit sees them. A run begins when the game opens a course file (the
// stage does, and nothing else); it ends when the game-over picture is loaded (only the
// game-over screen loads it), when the title picture is loaded during a run (only the
// ending's return does that), or when the program ends (Escape, a closed window). A run is
// cleared once the game looks for the unlock marker during it: only the ending's closing
// texts do, to write it. An apple is caught when the catch sound starts: only a catch starts it.
// A run's speed is the slowest any of its passes was played at: the settings may change it midway.
// The first pass of the replay is the title's choice of the course;
// the run's passes follow from 2 on.
#include "platform/replay/Recorder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/Platform.h"
#include "platform/Version.h"
#include "platform/core/RunListener.h"
#include "platform/files/CustomFiles.h"
#include "platform/input/Input.h"
#include "platform/input/KeyMap.h"
#include "platform/replay/Fnv1a.h"
#include "platform/replay/ReplayFit.h"
#include "platform/settings/PlayerSettings.h"

namespace kit::replay {
namespace {

constexpr const char* kGameOverPicture = "data/image/GameOver.png";
constexpr const char* kTitlePicture = "data/image/title.png";
constexpr const char* kCatchSound = "data/sound/item_get.wav";
struct CourseFile {
    CustomSlot slot;
    const char* course;
};
constexpr CourseFile kCourseFiles[] = {{CustomSlot::NormalCourse, "normal"}, {CustomSlot::ExtraCourse, "extra"}};

using KeySet = std::array<bool, kKeyCodeCount>;

struct Run {
    long long firstPass = 0;  // the session's pass that opened the course: the replay's pass 1
    ReplayHeader header;
    std::string body;
    KeySet keys{};
    int pad = 0;
    bool cleared = false;
    long long apples = 0;
    int slowest = settings::kFullSpeed;
    std::optional<RunEnd> ending;  // seen during the pass, taken at its end
};

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    char text[32] = "unknown";
    if (const std::tm* utc = std::gmtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", utc);
    return text;
}

// The pad's axis only counts as left, right or centred.
int PadSide() {
    const std::optional<int> axis = input::PadAxis();
    if (!axis || (*axis >= -input::kPadDeadZone && *axis <= input::kPadDeadZone)) return 0;
    return *axis < 0 ? -32768 : 32767;
}

class Recorder final : public RunListener {
public:
    std::function<void(const FinishedRun&)> onFinished;
    std::map<long long, std::uint64_t> expected;
    long long firstOther = 0;

    void DataFileOpened(const char* path) override;
    void PathLookedAt(const char* path) override {
        if (run_ && std::strcmp(path, kUnlockMarkerPath) == 0) run_->cleared = true;
    }
    void PictureLoaded(const char* path) override;
    void PictureDrawn(int x, int y) override {
        if (run_) shown_ = Fnv1aInt(y, Fnv1aInt(x, shown_));
    }
    void SoundStarted(const char* path) override {
        if (run_ && std::strcmp(path, kCatchSound) == 0) ++run_->apples;
    }
    void PumpStarting() {
        if (passRunning_) EndPass();
    }
    void PumpEnded(bool closed);
    void ProgramEnding();
    void DropRun() {
        run_.reset();
        firstOther = 0;
    }
    void TakeOver(const TakenOver& taken) {
        if (run_) run_->header.takenOver = taken;
    }

private:
    long long RunPass() const { return pass_ - run_->firstPass + 1; }
    void EndPass();
    void Finish(RunEnd end);

    long long pass_ = 0;
    bool passRunning_ = false;
    std::uint64_t shown_ = kFnvStart;
    std::optional<Run> run_;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

void Recorder::DataFileOpened(const char* path) {
    for (const auto& [slot, course] : kCourseFiles) {
        const char* file = ShippedFileOf(slot);
        if (std::strcmp(path, file) != 0) continue;
        const std::string& custom = CustomFileOf(slot);
        run_.emplace();
        run_->firstPass = pass_;
        ReplayHeader& header = run_->header;
        header.game = kVersionLine;
        header.course = course;
        header.courseFile = custom.empty() ? file : CustomCourseFile(custom);
        header.courseHash = HashOfFile(MappedDataPath(file)).value_or(0);
        header.startFrameHash = HashOfFile(kStartFramePath);
        if (header.startFrameHash) header.startFrame = StartFrameOfFile(kStartFramePath);
        header.date = UtcNow();
        // The title's own choice: the extra course is the menu's second entry.
        run_->body = header.course == "extra" ? "1 down enter\n" : "1 enter\n";
    }
}

void Recorder::PictureLoaded(const char* path) {
    if (!run_) return;
    if (std::strcmp(path, kGameOverPicture) == 0) run_->ending = RunEnd::GameOver;
    if (std::strcmp(path, kTitlePicture) == 0) run_->ending = RunEnd::Cleared;
}

void Recorder::EndPass() {
    passRunning_ = false;
    if (!run_ || pass_ <= run_->firstPass) return;
    const long long pass = RunPass();
    run_->slowest = std::min(run_->slowest, settings::CurrentSettings().speed);
    KeySet keys{};
    for (int code = 1; code < kKeyCodeCount; ++code)
        keys[static_cast<std::size_t>(code)] = input::KeyAskedByGame(code) && input::KeyDownForGame(code);
    if (pass == 2 || keys != run_->keys) {
        std::string line = std::to_string(pass);
        for (int code = 1; code < kKeyCodeCount; ++code) {
            const char* name = KeyNameForCode(code);
            if (keys[static_cast<std::size_t>(code)] && name) line += std::string(" ") + name;
        }
        run_->body += line + " " + ShownComment(shown_) + "\n";
        run_->keys = keys;
    }
    if (const int pad = PadSide(); pad != run_->pad) {
        run_->body += std::to_string(pass) + " pad " + std::to_string(pad) + "\n";
        run_->pad = pad;
    }
    if (auto want = expected.find(pass); want != expected.end() && want->second != shown_ && firstOther == 0)
        firstOther = pass;
    if (run_->ending) Finish(*run_->ending);
}

void Recorder::PumpEnded(bool closed) {
    ++pass_;
    if (closed) {
        if (run_) {
            run_->body += std::to_string(RunPass()) + " close\n";
            Finish(RunEnd::Quit);
        }
        return;
    }
    passRunning_ = true;
    shown_ = kFnvStart;
}

void Recorder::ProgramEnding() {
    if (passRunning_) EndPass();
    if (run_) Finish(RunEnd::Quit);
}

void Recorder::Finish(RunEnd end) {
    run_->header.end = run_->cleared ? RunEnd::Cleared : end;
    run_->header.endPass = RunPass();
    run_->header.apples = run_->apples;
    if (run_->slowest < settings::kFullSpeed) run_->header.speed = run_->slowest;
    FinishedRun finished{run_->header,
                         ReplayHeaderText(run_->header) + run_->body + kReplayClosingLine + std::string("\n")};
    run_.reset();
    if (onFinished) onFinished(finished);
}

}  // namespace

void RecordRuns(std::function<void(const FinishedRun&)> onFinished) {
    TheRecorder().onFinished = std::move(onFinished);
    SetRunListener(&TheRecorder());
}

void ExpectShown(std::map<long long, std::uint64_t> shown) {
    TheRecorder().expected = std::move(shown);
    TheRecorder().firstOther = 0;
}

long long FirstPassShownOtherwise() { return TheRecorder().firstOther; }

void DropRunInProgress() { TheRecorder().DropRun(); }

void TakeOverRun(const TakenOver& taken, std::function<void(const FinishedRun&)> onFinished) {
    TheRecorder().TakeOver(taken);
    TheRecorder().onFinished = std::move(onFinished);
}

void PumpStarting() { TheRecorder().PumpStarting(); }

void PumpEnded(bool windowClosed) { TheRecorder().PumpEnded(windowClosed); }

void ProgramEnding() { TheRecorder().ProgramEnding(); }

}  // namespace kit::replay
