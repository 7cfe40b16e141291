// Fixture files and the lorimell-sim runner for the tests.
#include "tests/support/Fixtures.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef LORIMELL_SIM_PATH
#error "LORIMELL_SIM_PATH must name the lorimell-sim binary"
#endif

namespace fixtures {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lorimell-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may leave read-only folders behind; make them writable before removing.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint32_t>& argb) {
    std::filesystem::create_directories(path.parent_path());
    std::vector<unsigned char> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = static_cast<unsigned char>(argb[i] >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(argb[i] >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(argb[i]);
        rgba[i * 4 + 3] = static_cast<unsigned char>(argb[i] >> 24);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path.string());
}

void WriteSolidPng(const std::filesystem::path& path, int width, int height, std::uint32_t argb) {
    WritePng(path, width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb));
}

std::vector<std::uint32_t> ReadPng(const std::filesystem::path& path, int* width, int* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return {};
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    std::vector<std::uint32_t> argb(rgba.size() / 4);
    for (std::size_t i = 0; i < argb.size(); ++i)
        argb[i] = (std::uint32_t{rgba[i * 4 + 3]} << 24) | (std::uint32_t{rgba[i * 4]} << 16) |
                  (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    return argb;
}

void WriteToneWav(const std::filesystem::path& path, int frames, std::int16_t value) {
    std::string bytes;
    auto put = [&bytes](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 4;
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(44100, 4);
    put(44100 * 4, 4);
    put(4, 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (int i = 0; i < frames * 2; ++i) put(static_cast<std::uint16_t>(value), 2);
    WriteFile(path, bytes);
}

void WriteGameData(const std::filesystem::path& dir) {
    const std::filesystem::path image = dir / "data/image";
    WriteSolidPng(image / "title.png", 640, 480, 0xFF203040);
    WriteSolidPng(image / "GameOver.png", 640, 480, 0xFF400000);
    WriteSolidPng(image / "clear.png", 640, 480, 0xFF004000);
    WriteSolidPng(image / "lorimell_left.png", 70, 80, 0xFFFF8000);
    WriteSolidPng(image / "lorimell_right.png", 70, 80, 0xFF00FF80);
    WriteSolidPng(image / "apple.png", 64, 64, 0xFFFF0000);
    WriteSolidPng(image / "cloud.png", 200, 100, 0xC0FFFFFF);
    WriteSolidPng(image / "allow.png", 116, 60, 0xFFFFFF00);
    WriteSolidPng(image / "extra.png", 100, 32, 0xFF8000FF);
    for (const char* sound : {"bgm/title.mp3", "bgm/stage.mp3", "bgm/ending.mp3", "bgm/gameover.mp3",
                              "sound/decision.mp3", "sound/cancel.mp3", "sound/clear.mp3",
                              "sound/item_get.wav", "sound/miss.wav"})
        WriteToneWav(dir / "data" / sound, 44100, 1000);
}

SimRun RunSim(const std::filesystem::path& dir, const std::string& script, long long passes,
              const std::vector<std::string>& extraArgs) {
    const std::filesystem::path scriptPath = dir / "script.txt";
    const std::filesystem::path tracePath = dir / "trace.txt";
    WriteFile(scriptPath, script);
    std::vector<std::string> args = {LORIMELL_SIM_PATH, "--dir", dir.string(), "--script", scriptPath.string(),
                                     "--trace", tracePath.string(), "--passes", std::to_string(passes)};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    SimRun run;
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(ReadFile(tracePath));
    for (std::string line; std::getline(lines, line);) run.trace.push_back(line);
    return run;
}

std::vector<std::string> TraceAt(const SimRun& run, long long pass, const std::string& text) {
    const std::string prefix = std::to_string(pass) + " ";
    std::vector<std::string> found;
    for (const std::string& line : run.trace)
        if (line.rfind(prefix, 0) == 0 && line.find(text) != std::string::npos) found.push_back(line.substr(prefix.size()));
    return found;
}

}  // namespace fixtures
