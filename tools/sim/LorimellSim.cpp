// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// lorimell-sim: runs the real game headless for tests, screenshots, replays and benchmarks.
//
//   lorimell-sim [--dir DIR] [--script FILE] [--passes N] [--shot N:FILE.png]...
//                [--trace FILE] [--audio FILE.wav] [--stats FILE] [--memory FILE]
//                [--settings FILE] [--keep-replays] [--course FILE] [--extra-course FILE]
//                [--music FILE]
//   lorimell-sim [--dir DIR] --replay FILE [...]
//
// The exit status is the game's exit code (2 when the command line itself is wrong), or for
// --replay the check's: 0 the same run, 1 another, 2 no replay this folder can play.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "app/WinMain.h"
#include "platform/Headless.h"
#include "platform/Version.h"
#include "platform/lifecycle/CustomFileOptions.h"
#include "platform/replay/Shelf.h"
#include "tools/sim/ReplayCheck.h"

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: lorimell-sim [--dir DIR] [--script FILE] [--passes N] [--shot N:FILE.png]...\n"
    "                    [--trace FILE] [--audio FILE.wav] [--stats FILE] [--memory FILE]\n"
    "                    [--settings FILE] [--keep-replays]\n"
    "                    [--course FILE] [--extra-course FILE] [--music FILE]   (as lorimell-catch's)\n"
    "       lorimell-sim [--dir DIR] --replay FILE   (checks a replay: 0 same, 1 differs, 2 refused)\n"
    "       lorimell-sim --version | --help\n";

const std::set<std::string> kValueOptions = {"--dir",    "--script",       "--passes", "--shot",   "--trace",
                                             "--audio",  "--stats",        "--memory", "--replay", "--settings",
                                             "--course", "--extra-course", "--music"};

int Usage(const std::string& why) {
    std::fprintf(stderr, "lorimell-sim: %s\n%s", why.c_str(), kUsage);
    return kUsageError;
}

bool ParseCount(const std::string& text, long long* out) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < 0) return false;
    *out = value;
    return true;
}

// Output and script paths are taken from where the tool was started, not from --dir.
std::string Absolute(const std::string& path) { return std::filesystem::absolute(path).string(); }

}  // namespace

int main(int argc, char** argv) {
    kit::HeadlessOptions options;
    std::string dir;
    std::string scriptPath;
    std::string replayPath;
    bool keepReplays = false;  // as the game does, in DIR/replays
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // 1 only when standard output cannot be written.
        if (arg == "--version") return std::printf("%s\n", kit::kVersionLine) < 0;
        if (arg == "--help") return std::fputs(kUsage, stdout) < 0;
        if (arg == "--keep-replays") {
            keepReplays = true;
            continue;
        }
        if (!kValueOptions.contains(arg)) return Usage("unknown option '" + arg + "'");
        if (i + 1 >= argc) return Usage("'" + arg + "' needs a value");
        const std::string value = argv[++i];
        if (kit::FindCustomFileOption(arg)) {
            // Checked and used at once, before --dir moves the working folder.
            std::string error;
            if (!kit::UseCustomFileOption(arg, Absolute(value), &error)) {
                std::fprintf(stderr, "lorimell-sim: %s\n", error.c_str());
                return kUsageError;
            }
        } else if (arg == "--dir") {
            dir = value;
        } else if (arg == "--replay") {
            replayPath = Absolute(value);
        } else if (arg == "--script") {
            scriptPath = Absolute(value);
        } else if (arg == "--passes") {
            if (!ParseCount(value, &options.passLimit)) return Usage("--passes takes a whole number");
        } else if (arg == "--shot") {
            const std::size_t colon = value.find(':');
            long long pass = 0;
            if (colon == std::string::npos || !ParseCount(value.substr(0, colon), &pass) || colon + 1 == value.size())
                return Usage("--shot takes PASS:FILE.png");
            options.shots.emplace_back(pass, Absolute(value.substr(colon + 1)));
        } else if (arg == "--trace") {
            options.tracePath = Absolute(value);
        } else if (arg == "--audio") {
            options.audioPath = Absolute(value);
        } else if (arg == "--stats") {
            options.statsPath = Absolute(value);
        } else if (arg == "--memory") {
            options.memoryPath = Absolute(value);
        } else if (arg == "--settings") {
            // The player's settings file instead of the defaults; the settings screen writes to it.
            options.settingsPath = Absolute(value);
        }
    }
    if (!scriptPath.empty()) {
        std::ifstream script(scriptPath);
        if (!script) return Usage("cannot read " + scriptPath);
        std::ostringstream text;
        text << script.rdbuf();
        options.script = text.str();
    }
    if (!dir.empty()) {
        std::error_code error;
        std::filesystem::current_path(dir, error);
        if (error) return Usage("cannot enter " + dir);
    }
    if (!replayPath.empty()) {
        if (!scriptPath.empty() || options.passLimit >= 0) return Usage("--replay brings its own script and passes");
        return CheckReplay(replayPath, options);
    }
    if (keepReplays) kit::replay::RecordRuns(kit::replay::KeepRun);
    std::string error;
    if (!kit::UseHeadless(options, &error)) return Usage(error);
    const int code = WinMain(nullptr, nullptr, nullptr, 0);
    kit::FinishHeadless(code);
    return code;
}
