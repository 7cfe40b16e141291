// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The runner's choice, on the desktop as in the studio's worker: it is only ever headless, so
// the window backend and everything it draws and plays with stay out of the program.
#include "platform/lifecycle/BackendChoice.h"

namespace kit {

std::unique_ptr<Backend> MakeBackend() { return MakeHeadlessBackend(); }

}  // namespace kit
