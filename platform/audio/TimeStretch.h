// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's mix slowed in time with its pitch kept, for a game played below full speed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace kit::audio {

class TimeStretch {
public:
    // `speedPercent` of the game's own tempo: every frame put in comes out 100 / speedPercent
    // frames long.
    explicit TimeStretch(int speedPercent);
    ~TimeStretch();
    TimeStretch(const TimeStretch&) = delete;
    TimeStretch& operator=(const TimeStretch&) = delete;

    // Interleaved stereo s16, the mixer's own.
    void Put(const std::int16_t* in, int frames);
    // Up to `frames` stretched frames into `out`; how many there were.
    int Take(std::int16_t* out, int frames);
    int Ready() const;

private:
    std::unique_ptr<soundtouch::SoundTouch> touch_;
    std::vector<float> samples_;  // the conversion's room, grown once to the largest call
};

}  // namespace kit::audio
