// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The busy course and the scratch game folder it is played in.
#include "bench/BusyCourse.h"

#include <fstream>

#include "bench/BenchData.h"

namespace bench {
namespace {

constexpr int kApples = 30;
constexpr int kCourseFrames = 60 * 60 * 60;
// The front clouds cross the screen and their own width in 840 frames.
constexpr int kCloudPeriod = 840;
// The girl stands at x 285..355, y 300..380; an apple whose centre comes within 64 pixels
// of her catch point (320, 350) would be caught and leave.
constexpr int kCatchX = 320;
constexpr int kCatchY = 350;

}  // namespace

std::string BusyCourse(bool miss) {
    std::string course = "m,busy moment for the benchmarks\r\n";
    for (int i = 0; i < kApples; ++i) {
        // Apple lines give the point 32 right of and 64 below the picture's corner.
        const int x = 40 + (i * 197) % 560;
        int y = 32 + (i * 53) % 340;
        const int dx = x - kCatchX;
        const int dy = y - 32 - kCatchY;
        if (dx * dx + dy * dy < 100 * 100) y -= 160;
        course += "a,0," + std::to_string(x) + "," + std::to_string(y) + ",0,0\r\n";
    }
    for (int start = 0; start < kCourseFrames; start += kCloudPeriod) {
        const std::string at = std::to_string(start);
        for (int i = 0; i < 3; ++i) {
            course +=
                "c," + at + "," + std::to_string(-150 + 280 * i) + "," + std::to_string(20 + 40 * i) + ",0.5,0\r\n";
            course += "u," + at + "," + std::to_string(-10 + 280 * i) + "," + std::to_string(60 + 30 * i) + ",1,0\r\n";
        }
    }
    for (int frame = 0; frame < kCourseFrames; frame += 120) course += "y," + std::to_string(frame) + ",320\r\n";
    if (miss) course += "a,0,32,700,0,0\r\n";
    return course;
}

void WriteGameFolder(const std::filesystem::path& folder, const std::string& course) {
    std::filesystem::create_directories(folder / "data");
    // Real folders of linked files: the kit's start-up decoding of the sounds under data/
    // walks folders but does not follow linked ones, and it should see what the game sees.
    for (const char* part : {"bgm", "image", "sound"}) {
        const std::filesystem::path source = DataPath((std::string("data/") + part).c_str());
        std::filesystem::create_directories(folder / "data" / part);
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            const std::filesystem::path link = folder / "data" / part / entry.path().filename();
            std::error_code ignored;
            std::filesystem::remove(link, ignored);
            std::filesystem::create_symlink(entry.path(), link);
        }
    }
    std::ofstream file(folder / "data" / "NormalEventList.txt", std::ios::binary);
    file << course;
    if (!file) Fail("cannot write the course in " + folder.string());
}

GameFolder::GameFolder(const std::string& course) { WriteGameFolder(folder_.path(), course); }

}  // namespace bench
