// Paces the page on the browser's animation frames: the frame loop yields to the browser here,
// which draws, plays sound and delivers input while the game's pass waits.
#include "platform/timing/FramePacer.h"

#include <emscripten.h>

#include "platform/background/DecoderPieces.h"

namespace kit {
namespace {

constexpr double kPeriodMs = 1000.0 / 60;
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

void FramePacer::Wait() {
    NotePassWorked();
    RunDecoderPieces(kDecodeBudgetMs);
    const double now = emscripten_get_now();
    double deadline = static_cast<double>(deadline_) / 1e6;
    // A pass that ran late (or a page that was away) starts a new schedule instead of rushing.
    deadline = deadline_ == 0 || now - deadline > kPeriodMs ? now + kPeriodMs : deadline + kPeriodMs;
    const double frame = NextAnimationFrame(deadline - kEarlyMs);
    if (frame - deadline > kPeriodMs) deadline = frame;
    deadline_ = static_cast<std::int64_t>(deadline * 1e6);
}

void FramePacer::Restart() { deadline_ = 0; }

}  // namespace kit
