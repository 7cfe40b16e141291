// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The pacer's clock and sleep on POSIX: the monotonic clock and absolute-deadline sleeps.
#include "platform/timing/FramePacer.h"

#include <time.h>

#include <cerrno>

namespace kit {

void FramePacer::EndPass() {}  // the decoders have threads of their own

std::int64_t FramePacer::Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Absolute sleeps do not drift: the frame is due exactly at the deadline, however long the
// pass took.
std::int64_t FramePacer::SleepUntil(std::int64_t deadline, std::int64_t /*periodNs*/) {
    timespec target{};
    target.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    target.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
    }
    return deadline;
}

}  // namespace kit
