// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The two ways the kit can run: in a real window with an audio device, or headless.
// The choice is made once, by InitPlatform; drawing and mixing are the same in both.
#pragma once

#include <memory>

namespace kit {

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init() = 0;
    virtual int Pump() = 0;  // 0 while the program may go on, -1 once the window is closed
    virtual void Present() = 0;
    // Stops the sound output, if the backend has one, before the sounds are let go.
    virtual void CloseSound() {}
    virtual void Shutdown() = 0;
};

std::unique_ptr<Backend> MakeWindowBackend();
std::unique_ptr<Backend> MakeHeadlessBackend();

}  // namespace kit
