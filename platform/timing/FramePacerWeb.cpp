// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Paces the page on the browser's animation frames: the frame loop yields to the browser here,
// which draws, plays sound and delivers input while the game's pass waits.
#include "platform/timing/FramePacer.h"

#include <emscripten.h>

#include "platform/background/DecoderPieces.h"
#include "platform/page/PageBridge.h"

namespace kit {
namespace {

// An animation frame this much before the deadline is taken: a 60 Hz display's frames come
// every period with a little jitter, a faster display's early ones are passed over.
constexpr double kEarlyMs = 4;
// Decoding between frames keeps well inside a frame; a piece takes far less.
constexpr double kDecodeBudgetMs = 3;

}  // namespace

void FramePacer::EndPass() {
    NotePassWorked();
    RunDecoderPieces(kDecodeBudgetMs);
}

std::int64_t FramePacer::Now() { return static_cast<std::int64_t>(emscripten_get_now() * 1e6); }

std::int64_t FramePacer::SleepUntil(std::int64_t deadline, std::int64_t periodNs) {
    const double deadlineMs = static_cast<double>(deadline) / 1e6;
    const auto frame = static_cast<std::int64_t>(NextAnimationFrame(deadlineMs - kEarlyMs) * 1e6);
    // A frame more than a period late (a page that was away) starts the schedule from it.
    return frame - deadline > periodNs ? frame : deadline;
}

}  // namespace kit
