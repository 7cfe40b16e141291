// A test with a virtual X display, a game started on it, and the X tools' view of both.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"

namespace fixtures {

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (game_ > 0) {
            kill(game_, SIGKILL);
            WaitExit(game_);
        }
    }
    // An X client command run against the display, and what it printed.
    std::string X(const std::string& command) {
        return Output("DISPLAY=" + display_.Name() + " " + command + " 2>/dev/null");
    }
    // The game's window id once it is mapped, or "" when none came.
    std::string FindGameWindow() {
        std::string found;
        WaitFor([&] {
            found = X("xdotool search --onlyvisible --name '^LORIMELL CATCH!$'");
            return !found.empty();
        });
        return found.substr(0, found.find('\n'));
    }

    TempDir dir_;
    VirtualDisplay display_;
    pid_t game_ = -1;
};

}  // namespace fixtures
