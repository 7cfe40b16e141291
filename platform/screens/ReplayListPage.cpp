// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Choosing among the kept runs.
#include "platform/screens/ReplayListPage.h"

#include <algorithm>

namespace kit::screens {

ListChoice ReplayListPage::Step(const MenuInput& input) {
    const int rows = static_cast<int>(runs_.size()) + 1;
    if (input.pressed[input::kActionUp]) cursor_ = std::max(0, cursor_ - 1);
    if (input.pressed[input::kActionDown]) cursor_ = std::min(rows - 1, cursor_ + 1);
    first_ = std::clamp(first_, cursor_ - kListRowsShown + 1, cursor_);
    if (!input.pressed[input::kActionOk]) return ListChoice::None;
    if (cursor_ == rows - 1) return ListChoice::Back;
    // A file that cannot be watched here stays listed with why; choosing it does nothing.
    return runs_[static_cast<std::size_t>(cursor_)].trouble.empty() ? ListChoice::Watch : ListChoice::None;
}

}  // namespace kit::screens
