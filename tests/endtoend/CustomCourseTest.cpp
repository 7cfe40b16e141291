// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The player's own course and music files through lorimell-sim's --course, --extra-course and
// --music: each plays exactly as the same file put in the shipped one's place in a copied game
// folder; a file that cannot be read is refused with one line; a clear writes no unlock marker;
// and a custom course's replay verifies only with its file given again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"
#include "tests/support/SimRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

namespace {

namespace fs = std::filesystem;

// The same table runs against the Windows build's lorimell-sim (tests/endtoend/CMakeLists.txt).
#ifdef LORIMELL_UNDER_WINE
constexpr bool kUnderWine = true;
#else
constexpr bool kUnderWine = false;
#endif

// An arrow, a cloud, a base frame and two apples, one of them leaving unless caught.
const std::string kSmallCourse =
    "# a hand-written course\r\ny,10,300\r\nc,5,100,60,1,0\r\nr,20\r\na,40,300,0,0,4\r\ne,60:200,420,0,-1,3\r\n";
// What the folders' own course files hold: one apple elsewhere.
const std::string kFolderCourse = "a,1,100,0,0,2\r\n";

void MakeGame(const fs::path& dir) {
    fixtures::WriteGameData(dir);
    fixtures::WriteFile(dir / "data/NormalEventList.txt", kFolderCourse);
    fixtures::WriteFile(dir / "data/ExtraEventList.txt", kFolderCourse);
}

struct Played {
    int exitCode = -1;
    std::vector<std::string> trace;
    std::vector<std::vector<std::uint8_t>> shots;
};

// The run's trace and its frames at a few passes of the stage.
Played Play(const fs::path& dir, const std::string& script, std::vector<std::string> args) {
    const fixtures::TempDir shots;
    const std::vector<int> passes = {30, 90, 150};
    const auto shot = [&](int pass) { return shots / ("shot-" + std::to_string(pass) + ".png"); };
    for (int pass : passes) args.insert(args.end(), {"--shot", std::to_string(pass) + ":" + shot(pass).string()});
    const fixtures::SimRun run = fixtures::RunSim(dir, script, 160, args);
    Played played{run.exitCode, run.trace, {}};
    for (int pass : passes) played.shots.push_back(fixtures::ReadBytes(shot(pass)));
    return played;
}

struct SlotRow {
    std::string name;
    std::string option;
    std::string shippedFile;  // under data/
    std::string script;
};

void PrintTo(const SlotRow& row, std::ostream* out) { *out << row.name; }

class InTheShippedPlace : public ::testing::TestWithParam<SlotRow> {};

// The reference is the game's own path: the file in the shipped course's place, the extra
// course opened by the marker. The file given by its option plays the same, with no marker.
TEST_P(InTheShippedPlace, PlaysAsTheSameFileInACopiedFolder) {
    const SlotRow& row = GetParam();
    fixtures::TempDir reference;
    MakeGame(reference.path());
    fixtures::WriteFile(reference / ("data/" + row.shippedFile), kSmallCourse);
    fixtures::WriteFile(reference / "UnlockExtraMode.txt", "");
    fixtures::TempDir game;
    MakeGame(game.path());
    const fs::path course = fixtures::TempFile(row.name + "/my course.txt");
    fixtures::WriteFile(course, kSmallCourse);

    const Played want = Play(reference.path(), row.script, {});
    const Played got = Play(game.path(), row.script, {row.option, course.string()});
    EXPECT_EQ(got.exitCode, 0);
    EXPECT_EQ(got.trace, want.trace);
    ASSERT_EQ(got.shots.size(), want.shots.size());
    for (std::size_t i = 0; i < want.shots.size(); ++i) {
        EXPECT_FALSE(want.shots[i].empty());
        EXPECT_TRUE(got.shots[i] == want.shots[i]) << "frame " << i;
    }
    // Without the option the folder's own course plays, or the locked extra course does not.
    EXPECT_FALSE(Play(game.path(), row.script, {}).shots == want.shots);
    EXPECT_FALSE(fs::exists(game / "UnlockExtraMode.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, InTheShippedPlace,
    ::testing::Values(SlotRow{"course", "--course", "NormalEventList.txt", "1 enter\n2 left\n50\n"},
                      // Held and let go: the extra course's inertia shows in every frame after.
                      SlotRow{"extra_course", "--extra-course", "ExtraEventList.txt", "1 down enter\n2 right\n40\n"}),
    fixtures::RowName());

// A WAV sox makes at the mixer's rate, in a folder with no sound of its own: the runner's sound
// is sox's own reading of it, sample for sample.
TEST(CustomMusic, IsWhatTheStageSoundsAsSoxReadsIt) {
    fixtures::TempDir game;
    const fs::path music = game / "tune.wav";
    const fs::path reference = game / "reference.wav";
    ASSERT_EQ(fixtures::RunCommand("sox -D -n -r 44100 -b 16 '" + music.string() +
                                   "' synth 1 sine 440 sine 660 gain -3 fade 0.01 1 0.01")
                  .exitCode,
              0);
    ASSERT_EQ(fixtures::RunCommand("sox -D '" + music.string() + "' -b 16 '" + reference.string() + "'").exitCode, 0);
    const std::vector<std::int16_t> want = fixtures::ReadWav(reference).samples;
    ASSERT_EQ(want.size(), 2u * 44100);
    const auto heard = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--audio", (game / "out.wav").string()});
        EXPECT_EQ(fixtures::RunSim(game.path(), "1 enter\n2\n", 64, args).exitCode, 0);
        std::vector<std::int16_t> samples = fixtures::ReadWav(game / "out.wav").samples;
        samples.resize(std::min(samples.size(), want.size()));
        return samples;
    };
    EXPECT_TRUE(heard({"--music", music.string()}) == want);
    EXPECT_FALSE(heard({}) == want);  // no stage music at all in this folder
}

// Files given as a course: those that cannot be read are refused with one line naming the
// option and why, before anything plays; readable ones play as the game reads them anywhere,
// their faulty lines skipped.
struct FileRow {
    std::string name;
    std::optional<std::string> bytes;  // none: made by `make`
    void (*make)(const fs::path&);
    std::string refusal;  // "" when the file plays
};

void PrintTo(const FileRow& row, std::ostream* out) { *out << row.name; }

void MakeNothing(const fs::path&) {}
void MakeFolder(const fs::path& path) { fs::create_directories(path); }
// One byte past the 64 MiB a replay fingerprints; sparse, so it costs no disk.
void MakeTooLarge(const fs::path& path) {
    fixtures::WriteFile(path, kSmallCourse);
    fs::resize_file(path, 64 * 1024 * 1024 + 1);
}
void MakeUnreadable(const fs::path& path) {
    fixtures::WriteFile(path, kSmallCourse);
    fs::permissions(path, fs::perms::none);
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The runner's standard error when given `file`; as root, the run is made as "nobody" from a
// copy of the program, so that file permissions count.
fixtures::Printed Refusal(const fs::path& file) {
    std::string program = LORIMELL_SIM_PATH;
    std::string prefix;
    if (fixtures::RunningAsRoot() && !kUnderWine) {
        program = fixtures::TempFile("nobody/lorimell-sim").string();
        fs::permissions(fs::path(program).parent_path(), fs::perms::all);
        fs::copy_file(LORIMELL_SIM_PATH, program, fs::copy_options::overwrite_existing);
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    fixtures::Printed out =
        fixtures::RunCommand(prefix + Quoted(program) + " --course " + Quoted(file) + " --passes 1 2>&1 >/dev/null");
    // Windows' C library ends a text line with CR LF.
    if (out.text.ends_with("\r\n")) out.text.erase(out.text.size() - 2, 1);
    return out;
}

class CourseFiles : public ::testing::TestWithParam<FileRow> {};

TEST_P(CourseFiles, AreRefusedUnlessReadableAndThenPlayAsTheGameReadsThem) {
    const FileRow& row = GetParam();
    if (kUnderWine && row.make == MakeUnreadable) GTEST_SKIP() << "wine run by root reads a file whatever its rights";
    const fs::path file = fixtures::TempFile(row.name + "/course.txt");
    if (row.bytes)
        fixtures::WriteFile(file, *row.bytes);
    else
        row.make(file);
    if (!row.refusal.empty()) {
        const fixtures::Printed out = Refusal(file);
        EXPECT_EQ(out.exitCode, 2);
        // The path as the program made it whole, which on Windows is a drive's.
        const std::string ending = ": " + row.refusal + "\n";
        EXPECT_EQ(out.text.rfind("lorimell-sim: --course ", 0), 0u) << out.text;
        EXPECT_TRUE(out.text.ends_with(ending)) << out.text;
        EXPECT_EQ(out.text.find('\n'), out.text.size() - 1) << out.text;
        if (!kUnderWine) {
            EXPECT_EQ(out.text, "lorimell-sim: --course " + file.string() + ending);
        }
        return;
    }
    fixtures::TempDir reference;
    MakeGame(reference.path());
    fs::copy_file(file, reference / "data/NormalEventList.txt", fs::copy_options::overwrite_existing);
    fixtures::TempDir game;
    MakeGame(game.path());
    const Played want = Play(reference.path(), "1 enter\n", {});
    const Played got = Play(game.path(), "1 enter\n", {"--course", file.string()});
    EXPECT_EQ(got.exitCode, 0);
    EXPECT_EQ(got.trace, want.trace);
    EXPECT_TRUE(got.shots == want.shots);
}

const std::string kGarbage("\x89PNG\r\n\x1a\n\0\0\xff\xfe,a,,e,9:\r\n\r\r\n\n", 24);

INSTANTIATE_TEST_SUITE_P(
    Rows, CourseFiles,
    ::testing::Values(FileRow{"missing", std::nullopt, MakeNothing, "no such file"},
                      FileRow{"folder", std::nullopt, MakeFolder, "not a regular file (a folder, a pipe or a device)"},
                      FileRow{"too_large", std::nullopt, MakeTooLarge, "larger than the 64 MiB the game reads"},
                      FileRow{"unreadable", std::nullopt, MakeUnreadable, "cannot be read"},
                      FileRow{"empty", "", MakeNothing, ""},
                      FileRow{"binary_garbage", kGarbage + kSmallCourse, MakeNothing, ""},
                      // Read in pieces of the loader's buffer, each skipped as the faulty line it is.
                      FileRow{"ten_megabyte_line", std::string(10 * 1024 * 1024, '7') + "\r\n" + kSmallCourse,
                              MakeNothing, ""}),
    fixtures::RowName());

// A course started near its end: the closing texts, where the game writes the marker, come
// about 1400 passes after Enter. Only the shipped files earn the extra course.
struct ClearRow {
    std::string name;
    std::string option;  // "" for none
    bool markerWritten;
};

void PrintTo(const ClearRow& row, std::ostream* out) { *out << row.name; }

class ClearedRun : public ::testing::TestWithParam<ClearRow> {};

TEST_P(ClearedRun, WritesTheMarkerOnlyOnTheShippedFiles) {
    const ClearRow& row = GetParam();
    fixtures::TempDir game;
    MakeGame(game.path());
    fixtures::WriteFile(game / "StartFrame.txt", "9300\r\n");
    const fs::path file = fixtures::TempFile(row.name + "/file");
    fixtures::WriteFile(file, kSmallCourse);
    std::vector<std::string> args = {"--keep-replays"};
    if (!row.option.empty()) args.insert(args.end(), {row.option, file.string()});
    EXPECT_EQ(fixtures::RunSim(game.path(), "1 enter\n", 1600, args).exitCode, 0);
    EXPECT_EQ(fs::exists(game / "UnlockExtraMode.txt"), row.markerWritten);
    // The run did reach the closing texts: its replay says cleared.
    int cleared = 0;
    for (const auto& entry : fs::directory_iterator(game / "replays"))
        cleared += entry.path().filename().string().find("_cleared") != std::string::npos;
    EXPECT_EQ(cleared, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, ClearedRun,
                         ::testing::Values(ClearRow{"shipped", "", true}, ClearRow{"course", "--course", false},
                                           ClearRow{"extra_course", "--extra-course", false},
                                           ClearRow{"music", "--music", false}),
                         fixtures::RowName());

// A run recorded with a file of the player's own, then checked with the files given to the check.
struct ReplayRow {
    std::string name;
    std::string recordedWith;              // the option the run was played with; "" for the shipped files
    std::vector<std::string> checkedWith;  // "COURSE" and "OTHER" stand for the two course files
    int exitCode;
    std::string line;
};

void PrintTo(const ReplayRow& row, std::ostream* out) { *out << row.name; }

// FNV-1a 64 of kSmallCourse, by the three lines of Python that ReplayCheckTest's hashes come from.
const std::string kSmallCourseHash = "fnv1a64:329621e66029a5a0";

class CustomReplay : public ::testing::TestWithParam<ReplayRow> {};

TEST_P(CustomReplay, VerifiesOnlyWithItsCourseFileGiven) {
    const ReplayRow& row = GetParam();
    fixtures::TempDir game;
    MakeGame(game.path());
    const fs::path course = fixtures::TempFile(row.name + "/my course.txt");
    const fs::path other = fixtures::TempFile(row.name + "/other.txt");
    const fs::path music = fixtures::TempFile(row.name + "/tune.wav");
    fixtures::WriteFile(course, kSmallCourse);
    fixtures::WriteFile(other, kSmallCourse + "# one line more\r\n");
    fixtures::WriteWav(music, 2, 44100, fixtures::Constant(44100, 3000));
    const auto path = [&](const std::string& option) { return option == "--music" ? music : course; };
    std::vector<std::string> args = {"--keep-replays"};
    if (!row.recordedWith.empty()) args.insert(args.end(), {row.recordedWith, path(row.recordedWith).string()});
    const bool extra = row.recordedWith == "--extra-course";
    ASSERT_EQ(
        fixtures::RunSim(game.path(), extra ? "1 down enter\n40 escape\n" : "1 enter\n40 escape\n", 100, args).exitCode,
        0);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(game / "replays")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    const std::string text = fixtures::ReadFile(kept[0]);
    if (row.recordedWith == "--course" || extra) {
        EXPECT_EQ(text.substr(0, text.find('\n')), "# LORIMELL CATCH! replay, format 5");
        EXPECT_NE(text.find(std::string("\n# course: ") + (extra ? "extra" : "normal") + " custom:my course.txt " +
                            kSmallCourseHash + "\n"),
                  std::string::npos)
            << text;
    }
    std::string check = Quoted(LORIMELL_SIM_PATH) + " --dir " + Quoted(game.path());
    for (const std::string& arg : row.checkedWith)
        check += " " + (arg == "COURSE"  ? Quoted(course)
                        : arg == "OTHER" ? Quoted(other)
                        : arg == "MUSIC" ? Quoted(music)
                                         : arg);
    const fixtures::Printed out = fixtures::RunCommand(check + " --replay " + Quoted(kept[0]) + " 2>&1");
    EXPECT_EQ(out.exitCode, row.exitCode) << out.text;
    EXPECT_NE(out.text.find(row.line), std::string::npos) << out.text;
    EXPECT_EQ(out.text.find('\n'), out.text.size() - 1) << out.text;
}

const std::string kVerified = "verified: quit at pass 40, as recorded";

INSTANTIATE_TEST_SUITE_P(
    Rows, CustomReplay,
    ::testing::Values(
        ReplayRow{"course_given", "--course", {"--course", "COURSE"}, 0, kVerified},
        ReplayRow{"course_left_out",
                  "--course",
                  {},
                  2,
                  "the replay's course is the file my course.txt (" + kSmallCourseHash + "): give it with --course"},
        ReplayRow{"another_course_given", "--course", {"--course", "OTHER"}, 2, "belongs to another course file"},
        ReplayRow{"given_as_the_extra_course", "--course", {"--extra-course", "COURSE"}, 2, "give it with --course"},
        ReplayRow{"extra_course_given", "--extra-course", {"--extra-course", "COURSE"}, 0, kVerified},
        ReplayRow{"extra_course_left_out", "--extra-course", {}, 2, "give it with --extra-course"},
        ReplayRow{"shipped_course_with_one_given",
                  "",
                  {"--course", "COURSE"},
                  2,
                  "the replay's course is the shipped data/NormalEventList.txt, not the file given with --course"},
        // Nothing the game does depends on how its music sounds: the replay needs no music file.
        ReplayRow{"music_left_out", "--music", {}, 0, kVerified},
        ReplayRow{"music_given", "--music", {"--music", "MUSIC"}, 0, kVerified}),
    fixtures::RowName());

#ifdef LORIMELL_GAME_PATH
// The game itself refuses such a file the same way before it opens a window: with an empty
// environment there is no display, and a game that tried to open one would exit with 1.
class GameRefusal : public ::testing::TestWithParam<std::string> {};

TEST_P(GameRefusal, NamesTheOptionAndWhyInOneLine) {
    const std::string& option = GetParam();
    const fs::path missing = fixtures::TempFile(option.substr(2) + "/missing file");
    const fixtures::Printed out = fixtures::RunCommand("env -i " + Quoted(LORIMELL_GAME_PATH) + " " + option + " " +
                                                       Quoted(missing) + " 2>&1 >/dev/null");
    EXPECT_EQ(out.exitCode, 2);
    EXPECT_EQ(out.text, "lorimell-catch: " + option + " " + missing.string() + ": no such file\n");
}

// "extra_course" for --extra-course: test names take no dashes.
std::string OptionName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(2);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Options, GameRefusal, ::testing::Values("--course", "--extra-course", "--music"), OptionName);
#endif

}  // namespace
