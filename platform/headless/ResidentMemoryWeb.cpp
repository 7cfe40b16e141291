// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Resident memory on the web: not known. A page sees no process of its own, and the wasm
// heap only ever grows, so it would tell neither what a run holds now nor what it once took.
#include "platform/headless/ResidentMemory.h"

namespace kit {

Resident ResidentKb() { return {}; }

}  // namespace kit
