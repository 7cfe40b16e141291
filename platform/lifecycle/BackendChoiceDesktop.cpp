// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// On the desktop the game runs in a window; a test or benchmark that runs the game in its own
// process headless has asked for that first. (The runner brings its own choice.)
#include "platform/Headless.h"
#include "platform/lifecycle/BackendChoice.h"

namespace kit {

std::unique_ptr<Backend> MakeBackend() { return IsHeadless() ? MakeHeadlessBackend() : MakeWindowBackend(); }

}  // namespace kit
