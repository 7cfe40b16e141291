// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The pacing rule, the same on every platform; each brings its own clock and sleep.
#include "platform/timing/FramePacer.h"

namespace kit {

void FramePacer::Wait() {
    EndPass();
    const std::int64_t now = Now();
    // A pass that ran late (or a window that was away) starts a new schedule instead of
    // rushing; else each frame is due exactly one period after the last.
    deadline_ = deadline_ == 0 || now - deadline_ > periodNs_ ? now + periodNs_ : deadline_ + periodNs_;
    deadline_ = SleepUntil(deadline_, periodNs_);
}

void FramePacer::Restart() { deadline_ = 0; }

}  // namespace kit
