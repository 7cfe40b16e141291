// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game-over scene and scene clean-up, run in-process on the headless kit.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/graphics/Graphics.h"
#include "platform/input/Input.h"
#include "scenes/SeqGameOver.h"
#include "scenes/SeqStart.h"
#include "tests/support/Fixtures.h"

namespace {

class HeadlessKit : public ::testing::Environment {
public:
    void SetUp() override {
        std::filesystem::current_path(dir_.path());
        fixtures::WriteGameData(dir_.path());
        ASSERT_TRUE(kit::UseHeadless({}, nullptr));
        ASSERT_EQ(InitPlatform(), 0);
    }
    void TearDown() override { EndPlatform(); }

private:
    fixtures::TempDir dir_;
};

const auto* const kKit = ::testing::AddGlobalTestEnvironment(new HeadlessKit);

// White pixels in the prompt's band, where the game-over picture itself has none.
int WhiteInPromptBand() {
    const kit::Image& screen = kit::graphics::BackBuffer();
    int count = 0;
    for (int y = 440; y < 470; ++y)
        for (int x = 0; x < 640; ++x)
            count += (screen.pixels[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFF) == 0xFFFFFF;
    return count;
}

TEST(GameOverScene, PromptAppearsOnTheSixtySecondFrame) {
    kit::input::ReleaseAllKeys();
    SeqGameOver scene;
    for (int frame = 1; frame <= 61; ++frame) {
        scene.Update();
        ASSERT_EQ(WhiteInPromptBand(), 0) << "frame " << frame;
        ASSERT_EQ(scene.GetNext(), nullptr);
    }
    scene.Update();
    EXPECT_GT(WhiteInPromptBand(), 100);
    EXPECT_FALSE(scene.IsExit());
}

TEST(GameOverScene, EnterReturnsToTheTitleWithTheCarriedCursor) {
    for (int carried : {0, 1}) {
        SeqGameOver scene;
        scene.titleCursor = carried;
        kit::input::SetKeyHeld(28, true);
        std::unique_ptr<Seq> next(scene.GetNext());  // from the very first frame, prompt or not
        kit::input::ReleaseAllKeys();
        auto* title = dynamic_cast<SeqStart*>(next.get());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->cursor, carried);
    }
}

TEST(SceneCleanUp, FontsDoNotRunOutOverManyScenes) {
    kit::input::ReleaseAllKeys();
    for (int round = 0; round < 60; ++round) {
        SeqStart title;
        SeqGameOver gameOver;
    }
    // A fresh scene still gets its font: the prompt is drawn.
    SeqGameOver scene;
    for (int frame = 0; frame < 62; ++frame) scene.Update();
    EXPECT_GT(WhiteInPromptBand(), 100);
    // And the kit still has room for new fonts.
    const FontHandle font = CreateFontToHandle("any", 20, -1, 19, -1, 2, 0, -1);
    EXPECT_NE(font, -1);
    ReleaseFont(font);
}

}  // namespace
