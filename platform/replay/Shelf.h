// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Where finished runs are kept: the last few, and every cleared one.
#pragma once

#include <string>

#include "platform/replay/Recorder.h"

namespace kit::replay {

inline constexpr int kKeptRuns = 20;  // runs that did not clear the course

// "2026-12-14_21-30-00_normal_gameover.txt": sorted by name, the oldest come first.
std::string ReplayFileName(const ReplayHeader& header);

// Keeps the run and lets the oldest uncleared ones go. Nothing happens when it cannot be
// written: the game plays on without it.
void KeepRun(const FinishedRun& run);

}  // namespace kit::replay
