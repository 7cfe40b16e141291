// Small fixture files the tests make for themselves, and a way to run lorimell-sim on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

// A fresh, empty directory under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// RGBA pixels 0xAARRGGBB, row by row.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint32_t>& argb);
void WriteSolidPng(const std::filesystem::path& path, int width, int height, std::uint32_t argb);
// Reads any PNG as 0xAARRGGBB pixels; empty when it cannot be read.
std::vector<std::uint32_t> ReadPng(const std::filesystem::path& path, int* width, int* height);

// A 16-bit stereo 44.1 kHz WAV whose every sample is `value`.
void WriteToneWav(const std::filesystem::path& path, int frames, std::int16_t value);

// Every picture and sound the game loads, as small solid pictures and constant-level WAVs
// (the kit recognises a sound by its content, so a WAV stands in for each MP3).
void WriteGameData(const std::filesystem::path& dir);

struct SimRun {
    int exitCode = -1;
    std::vector<std::string> trace;  // one entry per line
};

// Runs lorimell-sim in `dir` with the given script text and extra arguments.
SimRun RunSim(const std::filesystem::path& dir, const std::string& script, long long passes,
              const std::vector<std::string>& extraArgs = {});

// The trace lines of one pass that contain `text`.
std::vector<std::string> TraceAt(const SimRun& run, long long pass, const std::string& text = "");

}  // namespace fixtures
