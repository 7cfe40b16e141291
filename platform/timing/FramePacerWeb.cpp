// Paces the page on the browser's animation frames: the frame loop yields to the browser here,
// which draws, plays sound and delivers input while the game's pass waits.
#include "platform/timing/FramePacer.h"

#include <emscripten.h>

#include "platform/background/DecoderPieces.h"

namespace kit {
namespace {

// An animation frame this much before the deadline is taken: a 60 Hz display's frames come
// every period with a little jitter, a faster display's early ones are passed over.
constexpr double kEarlyMs = 4;
// Decoding between frames keeps well inside a frame; a piece takes far less.
constexpr double kDecodeBudgetMs = 3;

// Resolves on the first animation frame at or after `dueMs` (the clock of performance.now),
// and not before the player's first key or click has let the page start its sound; returns
// that frame's time. While the tab is hidden no animation frame comes, so the game stands still.
// The page counts the frames presented, and its tests may act just before a pass begins.
EM_ASYNC_JS(double, NextAnimationFrame, (double dueMs), {
    Module.framesPresented = (Module.framesPresented || 0) + 1;
    return await new Promise(resolve => {
        const tick = time => {
            if (Module.lorimellStarted && time >= dueMs) {
                if (Module.beforePass) Module.beforePass(Module.framesPresented + 1);
                resolve(time);
            } else {
                requestAnimationFrame(tick);
            }
        };
        requestAnimationFrame(tick);
    });
});

// The pass's work has ended; the page measures it when asked to (see pre.js).
EM_JS(void, NotePassWorked, (), {
    if (Module.lorimellPassWorked) Module.lorimellPassWorked();
});

}  // namespace

void FramePacer::EndPass() {
    NotePassWorked();
    RunDecoderPieces(kDecodeBudgetMs);
}

std::int64_t FramePacer::Now() { return static_cast<std::int64_t>(emscripten_get_now() * 1e6); }

std::int64_t FramePacer::SleepUntil(std::int64_t deadline) {
    const double deadlineMs = static_cast<double>(deadline) / 1e6;
    const auto frame = static_cast<std::int64_t>(NextAnimationFrame(deadlineMs - kEarlyMs) * 1e6);
    // A frame more than a period late (a page that was away) starts the schedule from it.
    return frame - deadline > kPeriodNs ? frame : deadline;
}

}  // namespace kit
