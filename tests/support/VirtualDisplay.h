// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The one virtual desktop of the tests that open real windows: an Xvfb server, and a window
// manager when asked for.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace fixtures {

struct DesktopOptions {
    int width = 1024;
    int height = 768;
    bool windowManager = false;  // evilwm, as every desktop has one: full screen is something it grants
};

// Started on a free display and stopped when this goes away.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    // False when the server or the window manager did not come up; Messages() then says why.
    // Their messages are kept in `dir`.
    bool Start(const std::filesystem::path& dir, const DesktopOptions& options = {});
    const std::string& Name() const { return name_; }  // ":N", for DISPLAY
    // What the server and the window manager have printed, for a failure's message.
    std::string Messages() const;

private:
    bool StartServer(const DesktopOptions& options);
    bool StartWindowManager();

    std::filesystem::path dir_;
    std::string name_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};

}  // namespace fixtures
