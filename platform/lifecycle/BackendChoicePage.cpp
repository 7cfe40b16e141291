// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A page is never the headless runner: only the window backend, and the headless one's frame
// files and PNG writing stay out of the wasm.
#include "platform/lifecycle/BackendChoice.h"

namespace kit {

std::unique_ptr<Backend> MakeBackend() { return MakeWindowBackend(); }

}  // namespace kit
