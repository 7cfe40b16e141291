// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The sound operations' contract: handles that are not live sounds, and the trace lines.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/HandleTable.h"
#include "platform/core/TraceSink.h"
#include "tests/platform/audio/SoundTestBase.h"

namespace kit::test {
namespace {

// Checks that the sound operations answer -1 for handles that name no live sound, and that calls
// on a live sound leave the expected trace lines. The table pairs each operation with fixed valid
// arguments, so one loop can run them all on a bad handle and then on a live one. Its order
// matters: ReleaseSound stands last because it ends the handle the others still need.
const struct {
    const char* name;
    std::function<int(SoundHandle)> call;
} kOperations[] = {
    {"StartSound", [](SoundHandle h) { return StartSound(h, kPlayOnce, 1); }},
    {"StopSound", [](SoundHandle h) { return StopSound(h); }},
    {"SetSoundVolume", [](SoundHandle h) { return SetSoundVolume(100, h); }},
    {"SetSoundPlayPosition", [](SoundHandle h) { return SetSoundPlayPosition(10, h); }},
    {"ReleaseSound", [](SoundHandle h) { return ReleaseSound(h); }},
};

class SoundApi : public SoundTest {
protected:
    // Closes the trace even when a failed ASSERT left the test early, so it does not stay open
    // into the next test.
    void TearDown() override {
        CloseTrace();
        SoundTest::TearDown();
    }

    // A file that cannot be opened gives an empty list, which fails the comparison with the
    // expected lines.
    static std::vector<std::string> TraceLines(const std::string& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(SoundApi, EveryOperationRefusesHandlesThatAreNotLiveSounds) {
    const SoundHandle live = LoadFrames(fixtures::Constant(100, 1000));
    ASSERT_NE(live, -1);
    const SoundHandle stale = LoadFrames(fixtures::Constant(100, 1000), 3, "stale.wav");
    ASSERT_EQ(ReleaseSound(stale), 0);
    // A handle from a table of another kind, to show that a picture's handle is not taken for a
    // sound's.
    HandleTable<int> pictures(HandleKind::Picture, 4);
    const int picture = pictures.Add(std::make_unique<int>(0));
    for (const auto& operation : kOperations)
        for (const int handle : {-1, 0, 12345, stale, picture, live + 1})
            EXPECT_EQ(operation.call(handle), -1) << operation.name << " " << handle;
    EXPECT_EQ(MixLeft(1)[0], 0);  // nothing started by any of them
    for (const auto& operation : kOperations) EXPECT_EQ(operation.call(live), 0) << operation.name;
}

TEST_F(SoundApi, PlayTypesOtherThanOnceAndLoopAreRefused) {
    const SoundHandle sound = LoadFrames(fixtures::Constant(100, 1000));
    for (const int type : {0, 2, 4, -1}) EXPECT_EQ(StartSound(sound, type, 1), -1) << type;
    // The frames hold 1000, so a 0 here means no refused type started the sound.
    EXPECT_EQ(MixLeft(1)[0], 0);
}

TEST_F(SoundApi, OperationsOnLiveSoundsAreTracedWithTheLoadedPath) {
    const std::string tracePath = fixtures::TempFile("trace.txt").string();
    const SoundHandle sound = LoadFrames(fixtures::Constant(100, 1000), 3, "music.wav");
    const std::string path = fixtures::TempFile("music.wav").string();
    ASSERT_TRUE(OpenTrace(tracePath));
    SetTracePass(42);
    SetSoundVolume(150, sound);
    // Far past the sound's 100 frames, yet traced as given, like the volume of -4 below.
    SetSoundPlayPosition(213884, sound);
    StartSound(sound, kPlayLoop, 0);
    StartSound(sound, kPlayOnce, 1);
    StopSound(sound);
    StartSound(-1, kPlayOnce, 1);
    StopSound(-1);
    SetTracePass(43);
    SetSoundVolume(-4, sound);
    ReleaseSound(sound);
    StopSound(sound);
    CloseTrace();
    // Ten calls leave six lines: the two on -1, the release and the stop after it add none.
    const std::vector<std::string> expected = {
        "42 volume " + path + " 150",
        "42 position " + path + " 213884",
        "42 start " + path + " 3 0",
        "42 start " + path + " 1 1",
        "42 stop " + path,
        "43 volume " + path + " -4",
    };
    EXPECT_EQ(TraceLines(tracePath), expected);
}

}  // namespace
}  // namespace kit::test
