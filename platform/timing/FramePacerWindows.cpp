// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The pacer's clock and sleep on Windows. winpthreads' clock_nanosleep refuses absolute
// monotonic deadlines (EINVAL at once), which would leave the game unpaced, so the deadline is
// kept on the performance counter and slept towards with a high-resolution waitable timer.
#include "platform/timing/FramePacer.h"

#include <windows.h>

// Newer than the headers of Debian's mingw-w64.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace kit {
namespace {

// One timer for the frame loop's thread. The high-resolution kind (Windows 10 1803 on) wakes
// within about half a millisecond; older systems get a plain timer, which sleeps in whole
// scheduler ticks but never wakes early.
HANDLE Timer() {
    static const HANDLE timer = [] {
        HANDLE t = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        return t ? t : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }();
    return timer;
}

}  // namespace

void FramePacer::EndPass() {}  // the decoders have threads of their own

std::int64_t FramePacer::Now() {
    static const std::int64_t frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<std::int64_t>(f.QuadPart);
    }();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    const std::int64_t ticks = count.QuadPart;
    return ticks / frequency * 1'000'000'000 + ticks % frequency * 1'000'000'000 / frequency;
}

// The timer takes relative times in 100 ns units, so it is set again from the counter until
// the deadline has passed.
std::int64_t FramePacer::SleepUntil(std::int64_t deadline, std::int64_t /*periodNs*/) {
    for (std::int64_t now = Now(); now < deadline; now = Now()) {
        LARGE_INTEGER due;
        due.QuadPart = -((deadline - now + 99) / 100);
        if (!Timer() || !SetWaitableTimer(Timer(), &due, 0, nullptr, nullptr, FALSE) ||
            WaitForSingleObject(Timer(), INFINITE) != WAIT_OBJECT_0) {
            Sleep(static_cast<DWORD>((deadline - now) / 1'000'000 + 1));
        }
    }
    return deadline;
}

}  // namespace kit
