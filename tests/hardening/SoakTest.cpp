// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Many rounds of title → stage → miss → game over → title in one lorimell-sim run: the last
// round must look and sound exactly like the first (no font, picture or sound handles run
// out) and the process must not keep growing. LORIMELL_SOAK_CYCLES sets the number of rounds
// (50 by default; 500 for the long soak).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/hardening/ScreenPixels.h"
#include "tests/support/Fixtures.h"
#include "tests/support/SimRun.h"

namespace {

// One round from the title, relative to its first pass: Enter starts the course, the apple is
// missed in the stage's first frame, the game-over screen comes 64 frames later, and Enter
// goes back to the title. The first and last rounds wait on the game-over screen until its
// prompt shows, so that every text of the game is on some frame of theirs.
constexpr long long kShortRound = 75;
constexpr long long kLongRound = 140;
constexpr long long kEnterOnGameOverShort = 70;
constexpr long long kEnterOnGameOverLong = 135;
// Frames compared between the first and the last round: title, stage after the miss,
// game-over screen with its prompt.
constexpr long long kTitleFrame = kLongRound - 1;
constexpr long long kStageFrame = 30;
constexpr long long kGameOverFrame = kEnterOnGameOverLong - 1;

int Cycles() {
    const char* text = std::getenv("LORIMELL_SOAK_CYCLES");
    const int cycles = text ? std::atoi(text) : 50;
    return cycles >= 10 ? cycles : 10;
}

bool BuiltWithAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

struct Plan {
    std::string script;
    std::vector<long long> roundStart;  // the pass of each round's Enter on the title
    long long passes = 0;
};

Plan MakePlan(int cycles) {
    Plan plan;
    long long pass = 5;
    for (int i = 0; i < cycles; ++i) {
        const bool longRound = i == 0 || i == cycles - 1;
        plan.roundStart.push_back(pass);
        const long long back = pass + (longRound ? kEnterOnGameOverLong : kEnterOnGameOverShort);
        plan.script += std::to_string(pass) + " enter\n" + std::to_string(pass + 1) + "\n" + std::to_string(back) +
                       " enter\n" + std::to_string(back + 1) + "\n";
        pass += longRound ? kLongRound : kShortRound;
    }
    plan.passes = pass;
    return plan;
}

// The trace of one round, with passes made relative to its start.
std::vector<std::string> RoundTrace(const fixtures::SimRun& run, long long first, long long end) {
    std::vector<std::string> lines;
    for (const std::string& line : run.trace) {
        const long long pass = std::atoll(line.c_str());
        if (pass >= first && pass < end) lines.push_back(std::to_string(pass - first) + line.substr(line.find(' ')));
    }
    return lines;
}

TEST(Soak, LastRoundIsTheFirstOneAgain) {
    fixtures::TempDir dir;
    fixtures::WriteGameData(dir.path());
    fixtures::WriteFile(dir / "data/NormalEventList.txt", "a,0,600,480,0,100\r\n");
    const int cycles = Cycles();
    const Plan plan = MakePlan(cycles);
    const long long first = plan.roundStart.front();
    const long long last = plan.roundStart.back();
    const fixtures::TempDir shots;
    const auto shot = [&](long long pass) { return shots / ("shot" + std::to_string(pass) + ".png"); };
    std::vector<std::string> shotArgs;
    for (long long offset : {kTitleFrame, kStageFrame, kGameOverFrame})
        for (long long pass : {first + offset, last + offset})
            shotArgs.insert(shotArgs.end(), {"--shot", std::to_string(pass) + ":" + shot(pass).string()});

    const auto run = fixtures::RunSim(dir.path(), plan.script, plan.passes, shotArgs, {.memory = true});
    ASSERT_EQ(run.exitCode, 0) << "a crash, or LeakSanitizer found a leak";
    ASSERT_EQ(fixtures::CountTrace(run, "start data/bgm/gameover.mp3"), cycles) << "every round reached the game over";

    EXPECT_EQ(RoundTrace(run, first, first + kLongRound), RoundTrace(run, last, last + kLongRound));
    for (long long offset : {kTitleFrame, kStageFrame, kGameOverFrame}) {
        int width = 0;
        int height = 0;
        const auto firstFrame = fixtures::ReadPng(shot(first + offset), &width, &height);
        const auto lastFrame = fixtures::ReadPng(shot(last + offset), &width, &height);
        ASSERT_FALSE(firstFrame.empty());
        EXPECT_TRUE(firstFrame == lastFrame) << "frame " << offset << " of the last round differs from the first";
    }
    EXPECT_GT(hardening::CyanMenuPixels(shot(last + kTitleFrame)), 50) << "the menu is still drawn";
    EXPECT_GT(hardening::WhitePromptPixels(shot(last + kGameOverFrame)), 50) << "the prompt is still drawn";

    // Resident size after the last round against a tenth of the way in. AddressSanitizer's
    // quarantine keeps freed memory on purpose, so there LeakSanitizer's verdict counts instead.
    if (BuiltWithAddressSanitizer()) return;
    const long long early =
        run.residentKb.at(static_cast<std::size_t>(plan.roundStart[static_cast<std::size_t>(cycles / 10)] - 1));
    const long long late = run.residentKb.at(static_cast<std::size_t>(plan.passes - 1));
    RecordProperty("resident_kb_early", std::to_string(early));
    RecordProperty("resident_kb_last", std::to_string(late));
    EXPECT_LE(late, early + early / 20) << "grew from " << early << " kB to " << late << " kB";
}

}  // namespace
