// Running lorimell-sim for the hardening tests: outputs kept apart from the game's folder (which
// may be read-only), optionally as an unprivileged user, with its memory pass by pass.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hardening {

struct GameRun {
    int exitCode = -1;  // -1 when the process died from a signal
    std::vector<std::string> trace;
    // Per pass, when asked for: resident size, and the highest it has been so far.
    std::vector<long long> residentKb;
    std::vector<long long> peakResidentKb;
};

struct RunOptions {
    std::vector<long long> shots;  // passes to capture, as Shot(pass)
    bool unprivileged = false;     // run as "nobody" when started as root
    bool memory = false;           // fill residentKb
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
// White pixels where the game-over screen's prompt stands.
int WhitePromptPixels(const std::filesystem::path& shot);

}  // namespace hardening
