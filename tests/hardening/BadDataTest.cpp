// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Damaged, missing, odd and huge files in the game's folder: each row walks title → stage →
// miss → game over → title in lorimell-sim and checks that the game neither crashes nor stops,
// gives the behaviour it promises for that damage, and plays the rest as usual.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/hardening/ScreenPixels.h"
#include "tests/support/Fixtures.h"
#include "tests/support/SimRun.h"

namespace {

namespace fs = std::filesystem;
using fixtures::CountTrace;

#ifndef LORIMELL_TONE_MP3
#error "LORIMELL_TONE_MP3 must name a small MP3 fixture"
#endif

// Its one apple falls past the bottom in the stage's first frame, far from the girl.
const std::string kAppleMissedAtOnce = "a,0,600,480,0,100\r\n";
// Enter at pass 1 starts the normal course; the miss is in pass 2 and the game-over screen
// comes 64 frames later; Enter at pass 150 goes back to the title, shown in the last pass.
const std::string kWalk = "1 enter\n2\n150 enter\n151\n";
constexpr long long kWalkPasses = 160;

const char* const kPictures[] = {"image/title.png",         "image/GameOver.png",       "image/clear.png",
                                 "image/lorimell_left.png", "image/lorimell_right.png", "image/apple.png",
                                 "image/cloud.png",         "image/allow.png",          "image/extra.png"};
const char* const kSounds[] = {"bgm/title.mp3",   "bgm/stage.mp3",      "bgm/gameover.mp3",
                               "bgm/ending.mp3",  "sound/decision.mp3", "sound/cancel.mp3",
                               "sound/clear.mp3", "sound/item_get.wav", "sound/miss.wav"};

using Texts = std::vector<std::string>;

struct Row {
    using Damage = std::function<void(const fs::path& dir)>;
    Row(std::string rowName, Damage rowDamage, bool gameOver = true, std::string silent = "",
        std::vector<std::string> has = {})
        : name(std::move(rowName)),
          damage(std::move(rowDamage)),
          reachesGameOver(gameOver),
          silentSound(std::move(silent)),
          traceHas(std::move(has)) {}
    std::string name;
    Damage damage;
    bool reachesGameOver;     // the course's apple is loaded and missed
    std::string silentSound;  // a sound under data/ that must never start
    std::vector<std::string> traceHas;
};

void Write(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fs::remove_all(dir / name);
    fixtures::WriteFile(dir / name, bytes);
}

std::string Half(const fs::path& path) {
    const std::string bytes = fixtures::ReadFile(path);
    return bytes.substr(0, bytes.size() / 2);
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::vector<Row> Rows() {
    std::vector<Row> rows;
    rows.emplace_back(
        "NoDataFolder", [](const fs::path& dir) { fs::remove_all(dir / "data"); }, false, "",
        Texts{"log data/NormalEventList.txt not found"});
    rows.emplace_back(
        "DataIsAFile", [](const fs::path& dir) { Write(dir, "data", "not a folder"); }, false, "",
        Texts{"log data/NormalEventList.txt not found"});
    for (const char* picture : kPictures)
        rows.emplace_back(std::string("Missing_") + picture,
                          [picture](const fs::path& dir) { fs::remove(dir / "data" / picture); });
    for (const char* sound : kSounds)
        rows.emplace_back(
            std::string("Missing_") + sound, [sound](const fs::path& dir) { fs::remove(dir / "data" / sound); }, true,
            sound);
    rows.emplace_back(
        "Missing_NormalEventList", [](const fs::path& dir) { fs::remove(dir / "data/NormalEventList.txt"); }, false, "",
        Texts{"log data/NormalEventList.txt not found"});

    rows.emplace_back("ZeroBytePicture", [](const fs::path& dir) { Write(dir, "data/image/title.png", ""); });
    rows.emplace_back("TruncatedPicture", [](const fs::path& dir) {
        Write(dir, "data/image/apple.png", Half(dir / "data/image/apple.png"));
    });
    rows.emplace_back("SoundAsPicture", [](const fs::path& dir) {
        fs::copy_file(dir / "data/sound/miss.wav", dir / "data/image/GameOver.png",
                      fs::copy_options::overwrite_existing);
    });
    rows.emplace_back(
        "ZeroByteSound", [](const fs::path& dir) { Write(dir, "data/bgm/stage.mp3", ""); }, true, "bgm/stage.mp3");
    rows.emplace_back(
        "PictureAsMp3",
        [](const fs::path& dir) {
            fs::copy_file(dir / "data/image/apple.png", dir / "data/bgm/gameover.mp3",
                          fs::copy_options::overwrite_existing);
        },
        true, "bgm/gameover.mp3");
    rows.emplace_back(
        "TextAsMp3", [](const fs::path& dir) { Write(dir, "data/bgm/title.mp3", "not a sound\r\n"); }, true,
        "bgm/title.mp3");
    // The first half of an MP3 or a WAV still holds whole frames: that part plays.
    rows.emplace_back(
        "Mp3CutInHalf", [](const fs::path& dir) { Write(dir, "data/bgm/gameover.mp3", Half(LORIMELL_TONE_MP3)); }, true,
        "", Texts{"start data/bgm/gameover.mp3"});
    rows.emplace_back(
        "WavCutInHalf",
        [](const fs::path& dir) { Write(dir, "data/sound/miss.wav", Half(dir / "data/sound/miss.wav")); }, true, "",
        Texts{"start data/sound/miss.wav"});

    rows.emplace_back("CourseWithNulBytes", [](const fs::path& dir) {
        Write(dir, "data/NormalEventList.txt", std::string("m,1,\0\0\r\n\0a,0,1,1,1,1\r\n", 22) + kAppleMissedAtOnce);
    });
    rows.emplace_back("CourseWithA10MbLine", [](const fs::path& dir) {
        Write(dir, "data/NormalEventList.txt", std::string(10 << 20, 'x') + "\r\n" + kAppleMissedAtOnce);
    });
    rows.emplace_back("CourseWithLfLineEnds", [](const fs::path& dir) {
        Write(dir, "data/NormalEventList.txt", "a,0,600,480,0,100\nc,0,0,0,1,0\nsome words\n");
    });
    // Apples that fly off upwards and sideways are never missed; only the usual one is.
    rows.emplace_back("CourseWithAbsurdNumbers", [](const fs::path& dir) {
        Write(dir, "data/NormalEventList.txt",
              "a,0,2147483647,0,1e308,-1e308\r\na,0,-2147483648,0,-1e308,-1e-308\r\nc,0,-2147483648,-2147483648,-1e308,"
              "1e308\r\n"
              "u,0,0,0,1e-308,-1e308\r\ny,0,-2147483648\r\ne,0:-2147483648,0,0,0\r\nr,2147483647\r\n"
              "a,1,0,0,0,0\r\nr,0\r\n" +
                  kAppleMissedAtOnce);
    });
    rows.emplace_back("CourseOfAMillionLines", [](const fs::path& dir) {
        std::string course;
        for (int i = 0; i < 1'000'000; ++i) course += "y,5,100\r\n";
        Write(dir, "data/NormalEventList.txt", course + kAppleMissedAtOnce);
    });

    // A pipe would make an ordinary open wait for a writer, and /dev/zero never ends: neither
    // is a file of the game's, so each is treated as missing.
    const auto pipe = [](const char* name) {
        return [name](const fs::path& dir) {
            fs::remove(dir / name);
            mkfifo((dir / name).c_str(), 0644);
        };
    };
    const auto endless = [](const char* name) {
        return [name](const fs::path& dir) {
            fs::remove(dir / name);
            fs::create_symlink("/dev/zero", dir / name);
        };
    };
    rows.emplace_back("PictureIsAPipe", pipe("data/image/title.png"));
    rows.emplace_back("PictureIsEndless", endless("data/image/GameOver.png"));
    rows.emplace_back("SoundIsAPipe", pipe("data/bgm/gameover.mp3"), true, "bgm/gameover.mp3");
    rows.emplace_back("SoundIsEndless", endless("data/bgm/stage.mp3"), true, "bgm/stage.mp3");
    rows.emplace_back("CourseIsAPipe", pipe("data/NormalEventList.txt"), false, "",
                      Texts{"log data/NormalEventList.txt not found"});
    rows.emplace_back("CourseIsEndless", endless("data/NormalEventList.txt"), false, "",
                      Texts{"log data/NormalEventList.txt not found"});
    rows.emplace_back("StartFrameIsAPipe", pipe("StartFrame.txt"));
    rows.emplace_back("StartFrameIsEndless", endless("StartFrame.txt"));

    // A start frame the course never reaches holds its apple back; one that cannot be read is 0.
    rows.emplace_back(
        "StartFrameIntMax", [](const fs::path& dir) { Write(dir, "StartFrame.txt", "2147483647\r\n"); }, false);
    rows.emplace_back(
        "StartFrameIntMin", [](const fs::path& dir) { Write(dir, "StartFrame.txt", "-2147483648"); }, false);
    rows.emplace_back("StartFrameTooBig", [](const fs::path& dir) { Write(dir, "StartFrame.txt", "99999999999\r\n"); });
    rows.emplace_back("StartFrameGarbage",
                      [](const fs::path& dir) { Write(dir, "StartFrame.txt", "\x01\xff garbage 12\r\n"); });
    rows.emplace_back("StartFrameIsAFolder",
                      [](const fs::path& dir) { fs::create_directories(dir / "StartFrame.txt/x"); });
    return rows;
}

class BadData : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        fixtures::WriteGameData(dir_.path());
        fixtures::WriteFile(dir_ / "data/NormalEventList.txt", kAppleMissedAtOnce);
    }
    fixtures::TempDir dir_;
    fixtures::TempDir shots_;  // apart from the game folder, which a row may make read-only
};

TEST_P(BadData, GameGoesOnWithoutThePiece) {
    const Row& row = GetParam();
    row.damage(dir_.path());
    const fs::path firstShot = shots_ / "first.png";
    const fs::path lastShot = shots_ / "last.png";
    const auto run = fixtures::RunSim(
        dir_.path(), kWalk, kWalkPasses,
        {"--shot", "1:" + firstShot.string(), "--shot", std::to_string(kWalkPasses) + ":" + lastShot.string()});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), std::to_string(kWalkPasses) + " exit 0");
    for (const std::string& text : row.traceHas) EXPECT_GE(CountTrace(run, text), 1) << text;
    if (!row.silentSound.empty()) {
        EXPECT_EQ(CountTrace(run, "start data/" + row.silentSound), 0);
    }
    EXPECT_GT(hardening::CyanMenuPixels(firstShot), 50) << "the title's menu is drawn";

    // The rest of the game: every sound that is still there starts where it always does.
    const auto expectStart = [&](const std::string& sound, int times) {
        if (sound != row.silentSound && fs::exists(dir_ / "data" / sound)) {
            EXPECT_EQ(CountTrace(run, "start data/" + sound), times) << sound;
        }
    };
    expectStart("bgm/stage.mp3", 1);
    expectStart("sound/decision.mp3", 1);
    if (!row.reachesGameOver) {
        EXPECT_EQ(CountTrace(run, "start data/bgm/gameover.mp3"), 0);
        return;
    }
    expectStart("sound/miss.wav", 1);
    expectStart("bgm/gameover.mp3", 1);
    expectStart("bgm/title.mp3", 2);  // the title came back
    EXPECT_GT(hardening::CyanMenuPixels(lastShot), 50) << "the menu is drawn again";
}

// Big course files are streamed: the game's peak memory stays that of a one-line course, far
// below the size of the file.
TEST(BigCourse, LoadsWithinTheMemoryOfASmallOne) {
    const auto peakWith = [](const std::string& course) {
        fixtures::TempDir dir;
        fixtures::WriteGameData(dir.path());
        fixtures::WriteFile(dir / "data/NormalEventList.txt", course);
        const auto run = fixtures::RunSim(dir.path(), kWalk, kWalkPasses, {}, {.memory = true});
        EXPECT_EQ(run.exitCode, 0);
        return run.peakResidentKb.empty() ? -1 : run.peakResidentKb.back();
    };
    constexpr long long kMarginKb = 4 * 1024;  // the files below are 9 and 10 MB
    const long long small = peakWith(kAppleMissedAtOnce);
    std::string millionLines;
    for (int i = 0; i < 1'000'000; ++i) millionLines += "y,5,100\r\n";
    EXPECT_LT(peakWith(millionLines + kAppleMissedAtOnce), small + kMarginKb);
    EXPECT_LT(peakWith(std::string(10 << 20, 'x') + "\r\n" + kAppleMissedAtOnce), small + kMarginKb);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadData, ::testing::ValuesIn(Rows()), [](const auto& row) {
    std::string name = row.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
