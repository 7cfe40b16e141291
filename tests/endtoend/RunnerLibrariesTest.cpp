// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The runner starts without SDL: most of its start was the loading of SDL's libraries, and
// nothing of the window is in it. readelf, not our code, says what each program asks for.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Processes.h"

namespace kit::test {
namespace {

std::string LibrariesOf(const std::string& program) {
    return fixtures::Output("readelf -d '" + program + "' | grep NEEDED");
}

TEST(RunnerLibraries, TheRunnerNeedsNoSdlWhereTheGameDoes) {
    const std::string game = LibrariesOf(LORIMELL_GAME_PATH);
    ASSERT_NE(game.find("libSDL2-2.0.so"), std::string::npos) << game;
    const std::string runner = LibrariesOf(LORIMELL_SIM_PATH);
    ASSERT_NE(runner.find("libpng16.so"), std::string::npos) << runner;
    EXPECT_EQ(runner.find("libSDL2"), std::string::npos) << runner;
}

}  // namespace
}  // namespace kit::test
