// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Replays a plan and, for each apple, asks how long a dash from a standstill would take.
#include "tools/course/PlanReview.h"

#include <algorithm>
#include <climits>

#include "platform/Platform.h"
#include "stage/Steering.h"
#include "tools/course/CourseSolver.h"

namespace {

// Frames from a standstill at `x`, holding one direction, until she stands in `step`.
int DashFrames(int x, const AppleStep& step, bool extraCourse) {
    if (step.lo <= x && x <= step.hi) return 0;
    const int keys = x < step.lo ? kPadRight : kPadLeft;
    double speed = 0.0;
    bool facingRight = true;
    for (int frames = 1; frames <= 1000; ++frames) {
        SteerPlayer(keys, extraCourse, x, speed, facingRight);
        if (step.lo <= x && x <= step.hi) return frames;
    }
    return 1000;
}

// Where one who waits under an apple catches it: the first frame it comes within reach, at
// the middle of the places that catch it then.
struct Catch {
    int frame = 0;
    int x = 0;
};

Catch FirstCatch(const AppleTrack& track) {
    for (std::size_t i = 0; i < track.steps.size(); ++i) {
        const AppleStep& step = track.steps[i];
        if (!step.empty()) return {track.firstFrame + static_cast<int>(i), (step.lo + step.hi) / 2};
    }
    return {track.lastChance, kGirlStartX};
}

}  // namespace

PlanReview ReviewPlan(const AppleTracks& tracks, const std::vector<int>& padBits, bool extraCourse) {
    PlanReview review;
    const std::vector<int> caughtIn = CatchFrames(tracks, padBits, extraCourse);
    for (const AppleTrack& track : tracks.apples) {
        // A plan that clears the course has reached every apple that must be caught.
        if (track.mustCatch && track.reachable)
            review.apples.push_back({track.index, caughtIn[static_cast<std::size_t>(track.index)], 0, 0});
    }
    // In the order of their last chances, which is how a player has to take them.
    std::stable_sort(review.apples.begin(), review.apples.end(), [&](const ApplePace& a, const ApplePace& b) {
        return tracks.apples[static_cast<std::size_t>(a.apple)].lastChance <
               tracks.apples[static_cast<std::size_t>(b.apple)].lastChance;
    });
    review.tightestMargin = review.leastReaction = INT_MAX;
    Catch previous{tracks.startFrame, kGirlStartX};
    for (ApplePace& pace : review.apples) {
        const AppleTrack& track = tracks.apples[static_cast<std::size_t>(pace.apple)];
        pace.margin = track.lastChance - pace.caught;
        // She took the apple before standing under it, and waits there until this one shows.
        const int from = std::max(previous.frame, track.firstFrame);
        const AppleStep& last = track.steps[static_cast<std::size_t>(track.lastChance - track.firstFrame)];
        pace.reaction = track.lastChance - from - DashFrames(previous.x, last, extraCourse);
        previous = FirstCatch(track);
        if (pace.margin < review.tightestMargin) {
            review.tightestMargin = pace.margin;
            review.tightestMarginApple = pace.apple;
        }
        if (pace.reaction < review.leastReaction) {
            review.leastReaction = pace.reaction;
            review.leastReactionApple = pace.apple;
        }
    }
    if (review.apples.empty()) review.tightestMargin = review.leastReaction = 0;
    return review;
}
