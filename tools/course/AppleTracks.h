// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Every apple's way down when nobody catches it, and where the girl must stand to catch it.
#pragma once

#include <vector>

#include "stage/EventList.h"
#include "stage/StageTimes.h"

// The x range she can stand in, found by walking her into both walls with the stage's steering.
struct Ground {
    int left = 0;
    int right = 0;
};
const Ground& GroundSpan();

struct AppleStep {
    int lo = 1;  // she catches it in this frame when lo <= playerX <= hi
    int hi = 0;
    int drawnX = 0;  // where the stage draws its picture's corner this frame
    int drawnY = 0;
    bool empty() const { return lo > hi; }
};

struct AppleTrack {
    int index = 0;                 // place in the course's appleEvents
    int startFrame = 0;            // the frame it comes into play
    int firstFrame = 0;            // first frame in `steps`, the same as startFrame
    std::vector<AppleStep> steps;  // one per frame in play, from firstFrame on
    double x = 0.0;                // its start position, for messages
    double y = 0.0;
    bool mustCatch = false;  // it falls past the bottom within the run unless caught
    int missFrame = 0;       // when mustCatch: the frame in which it would be missed
    bool reachable = false;  // she can catch it in some frame
    int lastChance = 0;      // when reachable: the last frame in which she can catch it
    int lastFrame() const { return firstFrame + static_cast<int>(steps.size()) - 1; }
};

struct AppleTracks {
    int startFrame = 0;
    int endFrame = 0;
    std::vector<AppleTrack> apples;        // in the order of appleEvents
    std::vector<std::vector<int>> inPlay;  // per frame from startFrame: apples in play, in list order
    const std::vector<int>& InPlayAt(int frame) const { return inPlay[static_cast<std::size_t>(frame - startFrame)]; }
};

// Runs the timeline, expiry and motion exactly as the stage does, from `startFrame` to
// `endFrame`, with no catches; a missed apple leaves play as it would end the run.
AppleTracks TrackApples(const EventList& events, int startFrame, int endFrame);
