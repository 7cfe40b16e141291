// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The theatre's controls while a replay is watched: pause and one pass forward, six speeds, five
// seconds either way, back to the start, and taking over. Only the choices: the window acts on them.
#pragma once

#include <optional>

namespace kit::screens {

inline constexpr int kTheatreSpeeds = 6;  // x1/4, x1/2, x1, x2, x4, x8
inline constexpr int kNormalSpeed = 2;
inline constexpr long long kSeekPasses = 5 * 60;

// What the player pressed since the last frame.
struct TheatrePresses {
    bool pause = false;
    bool step = false;
    bool faster = false;
    bool slower = false;
    bool forward = false;
    bool back = false;
    bool start = false;
    bool takeOver = false;
};

// What the presses ask of the window.
struct TheatreAsk {
    std::optional<long long> goTo;  // a pass of the replay to show next
    bool step = false;              // one pass while paused
    bool takeOver = false;
};

class TheatreControls {
public:
    // `lastPass`: the furthest pass a seek forward may reach.
    explicit TheatreControls(long long lastPass) : lastPass_(lastPass) {}

    // `shown`: the pass now on the screen.
    TheatreAsk Press(const TheatrePresses& presses, long long shown);

    bool Paused() const { return paused_; }
    int Speed() const { return speed_; }
    const char* SpeedName() const;
    // Passes run for each frame shown (1 at and below x1), frames shown for each pass (1 at and above x1).
    int PassesPerFrame() const;
    int FramesPerPass() const;
    // Heard only at x1 and playing.
    bool Heard() const { return !paused_ && speed_ == kNormalSpeed; }

private:
    long long lastPass_;
    bool paused_ = false;
    int speed_ = kNormalSpeed;
};

}  // namespace kit::screens
