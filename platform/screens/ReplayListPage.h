// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The settings screen's list of kept runs: Up and Down choose a run, the list scrolls to keep it
// in sight, OK on a run that can be watched chooses it, OK on "Back" (its last row) goes back to
// the settings.
#pragma once

#include <vector>

#include "platform/replay/KeptRuns.h"
#include "platform/screens/SettingsMenu.h"

namespace kit::screens {

inline constexpr int kListRowsShown = 10;

enum class ListChoice { None, Back, Watch };

class ReplayListPage {
public:
    explicit ReplayListPage(std::vector<replay::KeptRun> runs) : runs_(std::move(runs)) {}

    // Back: the settings come back. Watch: the run under the cursor is to be watched.
    ListChoice Step(const MenuInput& input);

    const std::vector<replay::KeptRun>& Runs() const { return runs_; }
    int Cursor() const { return cursor_; }  // Runs().size() is "Back"
    int FirstShown() const { return first_; }

private:
    std::vector<replay::KeptRun> runs_;
    int cursor_ = 0;
    int first_ = 0;
};

}  // namespace kit::screens
