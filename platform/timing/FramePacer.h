// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Holds the frame loop to its passes per second (60 at full speed) with an absolute-deadline
// timer, for displays that do not refresh at 60 Hz or do not wait for the vertical blank at all.
#pragma once

#include <cstdint>

namespace kit {

class FramePacer {
public:
    static constexpr std::int64_t kFullSpeedPeriodNs = 1'000'000'000 / 60;

    explicit FramePacer(std::int64_t periodNs = kFullSpeedPeriodNs) : periodNs_(periodNs) {}

    // Sleeps until the next frame's deadline. A pass that ran late starts a new schedule
    // instead of rushing the following frames to catch up.
    void Wait();
    void Restart();  // after time spent away (focus loss)
    // The time from one pass to the next; the schedule goes on from the last deadline.
    void SetPeriod(std::int64_t periodNs) { periodNs_ = periodNs; }

private:
    // Each platform's own (FramePacer{Posix,Windows,Web}.cpp); the rule is in FramePacer.cpp.
    // The pass's work is over: the page tells so and decodes in the time before its frame.
    static void EndPass();
    // Nanoseconds on a monotonic clock.
    static std::int64_t Now();
    // Sleeps until `deadline`; returns the deadline the next frame is counted from.
    static std::int64_t SleepUntil(std::int64_t deadline, std::int64_t periodNs);

    std::int64_t periodNs_;
    std::int64_t deadline_ = 0;  // nanoseconds on the monotonic clock; 0 = not started
};

}  // namespace kit
