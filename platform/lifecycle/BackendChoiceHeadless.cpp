// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's worker has no window: its runner is only ever headless, so the window backend
// and everything it draws with stay out of the wasm.
#include "platform/lifecycle/BackendChoice.h"

namespace kit {

std::unique_ptr<Backend> MakeBackend() { return MakeHeadlessBackend(); }

}  // namespace kit
