// The hardening tests' way of running lorimell-sim (see GameRun.h).
#include "tests/hardening/GameRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/Fixtures.h"

#ifndef LORIMELL_SIM_PATH
#error "LORIMELL_SIM_PATH must name the lorimell-sim binary"
#endif

namespace hardening {
namespace {

// Runs the simulator binary as a child process and turns what it leaves on disk into values a test
// can check. A GameRunner owns one temporary folder for its lifetime; Run writes the script there,
// forks, waits, then reads back the trace and, on request, the memory log. Shots land in the same
// folder, so the pixel counters need their paths while the runner still exists.
constexpr uid_t kNobody = 65534;

// A file that cannot be opened gives an empty list, not an error, so a child that left no trace
// still yields a GameRun.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

GameRunner::GameRunner() {
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string; afterwards it
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "lorimell-out-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    out_ = pattern;
    // An unprivileged run must still be able to write its trace here.
    std::filesystem::permissions(out_, std::filesystem::perms::all);
}

GameRunner::~GameRunner() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(out_, ignored);
}

std::filesystem::path GameRunner::Shot(long long pass) const { return out_ / ("shot" + std::to_string(pass) + ".png"); }

GameRun GameRunner::Run(const std::filesystem::path& dir, const std::string& script, long long passes,
                        const RunOptions& options) {
    fixtures::WriteFile(out_ / "script.txt", script);
    // A runner can be used again: without this, a child that writes no trace would appear to have
    // produced the previous run's.
    std::filesystem::remove(out_ / "trace.txt");
    std::vector<std::string> args = {LORIMELL_SIM_PATH,
                                     "--dir",
                                     dir.string(),
                                     "--script",
                                     (out_ / "script.txt").string(),
                                     "--trace",
                                     (out_ / "trace.txt").string(),
                                     "--passes",
                                     std::to_string(passes)};
    for (long long pass : options.shots)
        args.insert(args.end(), {"--shot", std::to_string(pass) + ":" + Shot(pass).string()});
    if (options.memory) args.insert(args.end(), {"--memory", (out_ / "memory.txt").string()});
    // These pointers lead into the strings of args, which must not change from here until execv;
    // the closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const bool dropRights = options.unprivileged && RunningAsRoot();
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. _exit leaves without running the test process's exit handlers or flushing its copied
        // buffers.
        if (dropRights && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.trace = Lines(out_ / "trace.txt");
    if (options.memory) {
        for (const std::string& line : Lines(out_ / "memory.txt")) {
            std::istringstream fields(line);
            long long pass = 0, now = 0, peak = 0;
            // The pass number is read only to step over it: entries follow line order.
            fields >> pass >> now >> peak;
            run.residentKb.push_back(now);
            run.peakResidentKb.push_back(peak);
        }
    }
    return run;
}

bool RunningAsRoot() { return geteuid() == 0; }

int CountTrace(const GameRun& run, const std::string& text) {
    int count = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const std::string& line : run.trace) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

namespace {

template <class Test>
int CountPixels(const std::filesystem::path& shot, int left, int top, int right, int bottom, Test test) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
    // -1 keeps an unreadable shot apart from a readable one with no matching pixels, which gives
    // 0.
    if (pixels.empty()) return -1;
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            count +=
                test(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF))
                    ? 1
                    : 0;
        }
    return count;
}

}  // namespace

int CyanMenuPixels(const std::filesystem::path& shot) {
    return CountPixels(shot, 80, 340, 300, 372, [](int r, int g, int b) { return r < 60 && g > 200 && b > 200; });
}

int WhitePromptPixels(const std::filesystem::path& shot) {
    return CountPixels(shot, 100, 440, 540, 472, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; });
}

}  // namespace hardening
