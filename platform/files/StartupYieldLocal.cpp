// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A desktop program's start-up blocks nobody else: it runs straight through.
#include "platform/files/StartupYield.h"

namespace kit {

bool IsStartingUp() { return false; }

void YieldDuringStartup() {}

}  // namespace kit
