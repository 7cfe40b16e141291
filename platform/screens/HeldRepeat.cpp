// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The repeat of a held theatre key.
#include "platform/screens/HeldRepeat.h"

namespace kit::screens {

bool HeldRepeat::Repeats(bool pressed, bool held, std::int64_t nowNs) {
    if (pressed) {
        holding_ = true;
        nextNs_ = nowNs + periodNs_;
        return false;
    }
    holding_ = holding_ && held;
    if (!holding_ || nowNs < nextNs_) return false;
    // One repeat at a time, however long the pump was away: a long seek does not owe a burst.
    nextNs_ = nowNs + periodNs_;
    return true;
}

void HeldRepeat::Postpone(bool held, std::int64_t nowNs) {
    holding_ = holding_ && held;
    if (holding_) nextNs_ = nowNs + periodNs_;
}

}  // namespace kit::screens
