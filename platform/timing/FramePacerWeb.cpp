// Paces the page on the browser's animation frames: the frame loop yields to the browser here,
// which draws, plays sound and delivers input while the game's pass waits.
#include "platform/timing/FramePacer.h"

#include <emscripten.h>

#include "platform/background/DecoderLoop.h"
#include "platform/page/PageBridge.h"

namespace kit {
namespace {

constexpr double kPeriodMs = 1000.0 / 60;
// An animation frame this much before the deadline is taken: a 60 Hz display's frames come
// every period with a little jitter, a faster display's early ones are passed over.
constexpr double kEarlyMs = 4;
// Decoding between frames keeps well inside a frame; a piece takes far less.
constexpr double kDecodeBudgetMs = 3;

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
