// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// On the desktop the game runs in a window, or headless when the runner has asked for that.
#include "platform/Headless.h"
#include "platform/lifecycle/BackendChoice.h"

namespace kit {

std::unique_ptr<Backend> MakeBackend() { return IsHeadless() ? MakeHeadlessBackend() : MakeWindowBackend(); }

}  // namespace kit
