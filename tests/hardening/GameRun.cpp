// The hardening tests' way of running lorimell-sim (see GameRun.h).
#include "tests/hardening/GameRun.h"

#include <sys/resource.h>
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

constexpr uid_t kNobody = 65534;

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

GameRunner::GameRunner() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lorimell-out-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    out_ = pattern;
    // An unprivileged run must still be able to write its trace here.
    std::filesystem::permissions(out_, std::filesystem::perms::all);
}

GameRunner::~GameRunner() {
    std::error_code ignored;
    std::filesystem::remove_all(out_, ignored);
}

std::filesystem::path GameRunner::Shot(long long pass) const { return out_ / ("shot" + std::to_string(pass) + ".png"); }

GameRun GameRunner::Run(const std::filesystem::path& dir, const std::string& script, long long passes,
                        const RunOptions& options) {
    fixtures::WriteFile(out_ / "script.txt", script);
    std::filesystem::remove(out_ / "trace.txt");
    std::vector<std::string> args = {LORIMELL_SIM_PATH, "--dir", dir.string(), "--script", (out_ / "script.txt").string(),
                                     "--trace", (out_ / "trace.txt").string(), "--passes", std::to_string(passes)};
    for (long long pass : options.shots) args.insert(args.end(), {"--shot", std::to_string(pass) + ":" + Shot(pass).string()});
    if (options.memory) args.insert(args.end(), {"--memory", (out_ / "memory.txt").string()});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const bool dropRights = options.unprivileged && RunningAsRoot();
    const pid_t child = fork();
    if (child == 0) {
        if (dropRights && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakResidentKb = usage.ru_maxrss;
    run.trace = Lines(out_ / "trace.txt");
    if (options.memory)
        for (const std::string& line : Lines(out_ / "memory.txt"))
            run.residentKb.push_back(std::atoll(line.substr(line.find(' ') + 1).c_str()));
    return run;
}

bool RunningAsRoot() { return geteuid() == 0; }

int CountTrace(const GameRun& run, const std::string& text) {
    int count = 0;
    for (const std::string& line : run.trace) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

int CyanMenuPixels(const std::filesystem::path& shot) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = fixtures::ReadPng(shot, &width, &height);
    if (pixels.empty()) return -1;
    int count = 0;
    for (int y = 340; y < 372; ++y)
        for (int x = 80; x < 300; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            count += (r < 60 && g > 200 && b > 200) ? 1 : 0;
        }
    return count;
}

}  // namespace hardening
