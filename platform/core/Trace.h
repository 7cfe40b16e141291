// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The run's trace: one line per sound or log event, prefixed by the pass number.
// Written only by the headless runner; a no-op otherwise.
#pragma once

#include <string>

namespace kit {

void TraceLine(const std::string& text);

}  // namespace kit
