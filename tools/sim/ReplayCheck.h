// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// lorimell-sim --replay: plays a replay headless and checks it against what it recorded.
#pragma once

#include <string>

#include "platform/Headless.h"

// 0 when the run ends the same way at the same pass, 1 with the first pass that differs, 2 when
// the file is no replay this folder can play; one line on standard output or error says which.
// Run in the game's folder; `options` may ask for frames, a trace or the sound as well.
int CheckReplay(const std::string& path, kit::HeadlessOptions options);
