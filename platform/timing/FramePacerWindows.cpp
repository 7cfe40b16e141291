// The 60 Hz timer pacer on Windows. winpthreads' clock_nanosleep refuses absolute monotonic
// deadlines (EINVAL at once), which would leave the game unpaced, so the deadline is kept on
// the performance counter and slept towards with a high-resolution waitable timer.
#include "platform/timing/FramePacer.h"

#include <windows.h>

// Newer than the headers of Debian's mingw-w64.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace kit {
namespace {

constexpr std::int64_t kPeriodNs = 1'000'000'000 / 60;

std::int64_t Now() {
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

void FramePacer::Wait() {
    std::int64_t now = Now();
    if (deadline_ == 0 || now - deadline_ > kPeriodNs) {
        deadline_ = now + kPeriodNs;
    } else {
        deadline_ += kPeriodNs;
    }
    // Each frame is due exactly one period after the last; the timer takes relative times in
    // 100 ns units, so it is set again from the counter until the deadline has passed.
    while (now < deadline_) {
        LARGE_INTEGER due;
        due.QuadPart = -((deadline_ - now + 99) / 100);
        if (!Timer() || !SetWaitableTimer(Timer(), &due, 0, nullptr, nullptr, FALSE) ||
            WaitForSingleObject(Timer(), INFINITE) != WAIT_OBJECT_0) {
            Sleep(static_cast<DWORD>((deadline_ - now) / 1'000'000 + 1));
        }
        now = Now();
    }
}

void FramePacer::Restart() { deadline_ = 0; }

}  // namespace kit
