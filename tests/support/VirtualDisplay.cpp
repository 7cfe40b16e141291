// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Xvfb on a display number of its own choosing, answering before any test uses it.
#include "tests/support/VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"

namespace fixtures {
namespace {

std::string PathSetting() { return "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"); }

void Stop(pid_t child) {
    if (child <= 0) return;
    kill(child, SIGTERM);
    WaitExit(child);
}

}  // namespace

bool VirtualDisplay::Start(const std::filesystem::path& dir, const DesktopOptions& options) {
    dir_ = dir;
    return StartServer(options) && (!options.windowManager || StartWindowManager());
}

bool VirtualDisplay::StartServer(const DesktopOptions& options) {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) return false;
    // Xvfb picks a free display number itself and writes it down once it takes clients, so
    // tests running side by side, in this checkout or another, never share a server.
    const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
    // -noreset: by default the server starts over whenever its last client leaves, as the
    // readiness check below does, and a client connecting meanwhile can be refused.
    server_ = Spawn(
        dir_,
        {"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        {PathSetting()}, dir_ / "xvfb.log");
    close(numberPipe[1]);
    std::string number;
    pollfd readable{numberPipe[0], POLLIN, 0};
    char digit = 0;
    while (poll(&readable, 1, 10000) == 1 && read(numberPipe[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(numberPipe[0]);
    name_ = ":" + number;
    // The number comes as the server opens its sockets; wait until it answers as well.
    return !number.empty() &&
           WaitFor([&] { return Output("DISPLAY=" + name_ + " xprop -root >/dev/null 2>&1 && echo up") == "up\n"; });
}

bool VirtualDisplay::StartWindowManager() {
    windowManager_ =
        Spawn(dir_, {"evilwm", "--bw", "0", "--fn", "fixed"}, {PathSetting(), "DISPLAY=" + name_}, dir_ / "evilwm.log");
    return WaitFor([&] {
        return Output("DISPLAY=" + name_ + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
               std::string::npos;
    });
}

std::string VirtualDisplay::Messages() const {
    return "Xvfb said: " + ReadFile(dir_ / "xvfb.log") + "\nevilwm said: " + ReadFile(dir_ / "evilwm.log");
}

VirtualDisplay::~VirtualDisplay() {
    Stop(windowManager_);
    Stop(server_);
}

}  // namespace fixtures
