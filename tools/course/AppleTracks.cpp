// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Tracks the apples with the stage's own timeline, motion and catch rules.
#include "tools/course/AppleTracks.h"

#include <map>

#include "platform/Platform.h"
#include "stage/ActiveList.h"
#include "stage/ApplesAndClouds.h"
#include "stage/FrameMath.h"
#include "stage/Steering.h"
#include "stage/Timeline.h"

namespace {

// The catch test is a disc, so the places that catch form one run of x.
AppleStep CatchSpan(const Apple& apple) {
    AppleStep step;
    for (int x = GroundSpan().left; x <= GroundSpan().right; ++x) {
        if (JudgeApple(apple, x, kGirlY) != AppleFate::Caught) continue;
        if (step.empty()) step.lo = x;
        step.hi = x;
    }
    return step;
}

int WalkIntoWall(int padBits) {
    int x = kGirlStartX;
    double speed = 0.0;
    bool facingRight = true;
    for (int frame = 0; frame < 1000; ++frame) SteerPlayer(padBits, false, x, speed, facingRight);
    return x;
}

}  // namespace

const Ground& GroundSpan() {
    static const Ground ground{WalkIntoWall(kPadLeft), WalkIntoWall(kPadRight)};
    return ground;
}

AppleTracks TrackApples(const EventList& events, int startFrame, int endFrame) {
    EventList world = events;  // motion changes the records
    AppleTracks tracks;
    tracks.startFrame = startFrame;
    tracks.endFrame = endFrame;
    std::map<const Apple*, int> indexOf;
    for (auto& [frame, apple] : world.appleEvents) {
        AppleTrack track;
        track.index = static_cast<int>(tracks.apples.size());
        track.startFrame = track.firstFrame = frame;
        track.x = apple.x;
        track.y = apple.y;
        indexOf[&apple] = track.index;
        tracks.apples.push_back(track);
    }

    std::vector<Apple*> active;
    for (int frame = startFrame; frame <= endFrame; ++frame) {
        ExpireTimedApples(active, frame);
        ActivateEvents(world.appleEvents, frame, active);
        MoveBodies(active);
        std::vector<int>& here = tracks.inPlay.emplace_back();
        RemoveInOrder(active, [&](const Apple& apple) {
            AppleTrack& track = tracks.apples[static_cast<std::size_t>(indexOf[&apple])];
            AppleStep step = CatchSpan(apple);
            step.drawnX = TruncToInt(apple.x);
            step.drawnY = TruncToInt(apple.y);
            track.steps.push_back(step);
            here.push_back(track.index);
            if (!step.empty()) {
                track.reachable = true;
                track.lastChance = frame;
            }
            // Judged where she cannot catch it: does it fall past the bottom now?
            const int away = step.lo > GroundSpan().left ? GroundSpan().left : GroundSpan().right;
            if (JudgeApple(apple, away, kGirlY) != AppleFate::Missed) return false;
            track.mustCatch = true;
            track.missFrame = frame;
            return true;
        });
    }
    return tracks;
}
