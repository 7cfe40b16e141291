// The 60 Hz timer pacer.
#include "platform/timing/FramePacer.h"

#include <cerrno>
#include <time.h>

namespace kit {
namespace {

constexpr std::int64_t kPeriodNs = 1'000'000'000 / 60;

std::int64_t Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

void FramePacer::Wait() {
    const std::int64_t now = Now();
    if (deadline_ == 0 || now - deadline_ > kPeriodNs) {
        deadline_ = now + kPeriodNs;
    } else {
        deadline_ += kPeriodNs;
    }
    // Absolute sleeps do not drift: each frame is due exactly one period after the last.
    timespec target{};
    target.tv_sec = static_cast<time_t>(deadline_ / 1'000'000'000);
    target.tv_nsec = static_cast<long>(deadline_ % 1'000'000'000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
    }
}

void FramePacer::Restart() { deadline_ = 0; }

}  // namespace kit
