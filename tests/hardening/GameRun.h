// Running lorimell-sim for the hardening tests: outputs kept apart from the game's folder (which
// may be read-only), optionally as an unprivileged user, with the run's peak memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hardening {

struct GameRun {
    int exitCode = -1;                 // -1 when the process died from a signal
    long long peakResidentKb = 0;      // the sim's highest resident size
    std::vector<std::string> trace;
    std::vector<long long> residentKb;  // per pass, when asked for
};

struct RunOptions {
    std::vector<long long> shots;       // passes to capture, as Shot(pass)
    bool unprivileged = false;          // run as "nobody" when started as root
    bool memory = false;                // fill residentKb
};

class GameRunner {
public:
    GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;
    ~GameRunner();

    GameRun Run(const std::filesystem::path& dir, const std::string& script, long long passes,
                const RunOptions& options = {});
    std::filesystem::path Shot(long long pass) const;

private:
    std::filesystem::path out_;
};

// True when the tests run as root, whose rights ignore file permissions.
bool RunningAsRoot();

// Trace lines containing `text`, anywhere in the run.
int CountTrace(const GameRun& run, const std::string& text);

// Pixels of the title menu's "GAME START" drawn in its cyan (bright green and blue, little red).
int CyanMenuPixels(const std::filesystem::path& shot);

}  // namespace hardening
