// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The theatre's presses turned into speeds, pauses and passes to go to.
#include "platform/screens/TheatreControls.h"

#include <algorithm>

namespace kit::screens {
namespace {

constexpr const char* kSpeedNames[kTheatreSpeeds] = {"x1/4", "x1/2", "x1", "x2", "x4", "x8"};

}  // namespace

TheatreAsk TheatreControls::Press(const TheatrePresses& presses, long long shown) {
    TheatreAsk ask;
    if (presses.takeOver) {
        ask.takeOver = true;
        return ask;
    }
    if (presses.pause) paused_ = !paused_;
    if (presses.faster) speed_ = std::min(kTheatreSpeeds - 1, speed_ + 1);
    if (presses.slower) speed_ = std::max(0, speed_ - 1);
    // Pass 1 is the title's choice of the course: the start of every replay.
    if (presses.start) ask.goTo = 1;
    if (presses.back) ask.goTo = std::max(1LL, shown - kSeekPasses);
    if (presses.forward && shown < lastPass_) ask.goTo = std::min(lastPass_, shown + kSeekPasses);
    ask.step = paused_ && presses.step && !ask.goTo;
    return ask;
}

const char* TheatreControls::SpeedName() const { return kSpeedNames[speed_]; }

int TheatreControls::PassesPerFrame() const { return speed_ > kNormalSpeed ? 1 << (speed_ - kNormalSpeed) : 1; }

int TheatreControls::FramesPerPass() const { return speed_ < kNormalSpeed ? 1 << (kNormalSpeed - speed_) : 1; }

}  // namespace kit::screens
