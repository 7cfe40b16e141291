// Holds the frame loop to 60 passes per second with an absolute-deadline timer, for
// displays that do not refresh at 60 Hz or do not wait for the vertical blank at all.
#pragma once

#include <cstdint>

namespace kit {

class FramePacer {
public:
    // Sleeps until the next frame's deadline. A pass that ran late starts a new schedule
    // instead of rushing the following frames to catch up.
    void Wait();
    void Restart();  // after time spent away (focus loss)

private:
    std::int64_t deadline_ = 0;  // nanoseconds on the monotonic clock; 0 = not started
};

}  // namespace kit
