// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The event timeline: activation on equal frames in file order, end frames, start frames
// past events, negative frames, and the arrow marker's blink.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "stage/FrameMath.h"
#include "stage/Timeline.h"

namespace {

// The timeline's part of the stage's frames, in the stage's order: removal, then activation.
struct TimelineRun {
    // The active lists hold bare pointers to entries inside events, so the entries must outlive
    // them and keep their addresses as more are added. A copied TimelineRun would still point into
    // the original.
    EventList events;
    std::vector<Apple*> activeApples;
    std::vector<Cloud*> activeClouds;
    int markerFrame = kNoMarkerFrame;
    int markerX = 0;

    void Frame(int frame) {
        // Removal has to come first. An apple that starts and ends on frame 100 is not yet in play
        // when that frame's ends are checked, so it stays; with the steps swapped it would vanish
        // in the frame it appeared.
        ExpireTimedApples(activeApples, frame);
        ActivateEvents(events.appleEvents, frame, activeApples);
        ActivateEvents(events.cloudEvents, frame, activeClouds);
        TakeMarkerEvent(events.markerEvents, frame, markerFrame, markerX);
    }
    void Frames(int first, int last) {
        // Both ends are included. last must stay below INT_MAX, since the loop's ++frame would
        // overflow; the wrap test steps with NextFrame instead.
        for (int frame = first; frame <= last; ++frame) Frame(frame);
    }
    Apple* AddApple(int frame, int endFrame, double x) {
        // An entry with a frame already present goes behind the earlier ones, which is what makes
        // the order of AddApple calls stand for file order.
        return &events.appleEvents.emplace(frame, Apple{endFrame, x, 0.0, 0.0, 0.0})->second;
    }
};

TEST(TimelineTest, ApplesOfOneFrameJoinInFileOrderBehindThoseInPlay) {
    TimelineRun run;
    Apple* earlier = run.AddApple(499, -1, 0.0);
    Apple* first = run.AddApple(500, -1, 1.0);
    Apple* second = run.AddApple(500, -1, 2.0);
    Apple* third = run.AddApple(500, -1, 3.0);
    run.Frames(499, 501);
    EXPECT_EQ(run.activeApples, (std::vector<Apple*>{earlier, first, second, third}));
}

TEST(TimelineTest, TimedApplesLeaveAtTheStartOfTheirEndFrame) {
    TimelineRun run;
    Apple* timed = run.AddApple(100, 160, 0.0);
    Apple* endsAtStart = run.AddApple(100, 100, 0.0);
    Apple* endsBeforeStart = run.AddApple(100, 50, 0.0);
    run.Frames(100, 159);
    // An end frame counts only when the current frame equals it. Ends of 100 and 50 have passed by
    // the time these two apples can be checked, so they remain in play through frame 400.
    EXPECT_EQ(run.activeApples, (std::vector<Apple*>{timed, endsAtStart, endsBeforeStart}));
    run.Frame(160);
    EXPECT_EQ(run.activeApples, (std::vector<Apple*>{endsAtStart, endsBeforeStart}));
    run.Frames(161, 400);
    EXPECT_EQ(run.activeApples.size(), 2u);
}

TEST(TimelineTest, StartFramePastEventsNeverActivatesThem) {
    TimelineRun run;
    run.AddApple(499, -1, 0.0);
    Apple* onStart = run.AddApple(500, -1, 0.0);
    run.events.cloudEvents.emplace(10, Cloud{});
    // Activation also needs an exact match: starting at 500 skips the apple of 499 and the cloud
    // of 10 for good, while the apple of 500 still joins.
    run.Frames(500, 600);
    EXPECT_EQ(run.activeApples, std::vector<Apple*>{onStart});
    EXPECT_TRUE(run.activeClouds.empty());
}

TEST(TimelineTest, NegativeFramesActivateAndUntimedApplesLeaveAtMinusOne) {
    TimelineRun run;
    Apple* untimed = run.AddApple(-3, -1, 0.0);
    Apple* timed = run.AddApple(-2, 5, 0.0);
    run.Frames(-5, -2);
    EXPECT_EQ(run.activeApples, (std::vector<Apple*>{untimed, timed}));
    // The -1 that marks an apple without an end is also a real frame number, so an untimed apple
    // already in play leaves when the counter reaches -1.
    run.Frame(-1);
    EXPECT_EQ(run.activeApples, std::vector<Apple*>{timed});
}

TEST(TimelineTest, FramesRunOnAcrossTheIntLimit) {
    TimelineRun run;
    Apple* last = run.AddApple(INT_MAX, -1, 0.0);
    Apple* wrapped = run.AddApple(INT_MIN, -1, 0.0);
    // Five frames are run: INT_MAX - 2, INT_MAX - 1, INT_MAX, INT_MIN and INT_MIN + 1. The apple
    // keyed INT_MIN joins last although it sorts first in the container.
    for (int frame = INT_MAX - 2, i = 0; i < 5; frame = NextFrame(frame), ++i) run.Frame(frame);
    EXPECT_EQ(run.activeApples, (std::vector<Apple*>{last, wrapped}));
}

TEST(TimelineTest, MarkerFollowsItsEvents) {
    TimelineRun run;
    run.events.markerEvents = {{500, 320}, {550, 100}};
    run.Frames(0, 499);
    EXPECT_EQ(run.markerFrame, kNoMarkerFrame);
    // The marker changes only on an event's own frame and then keeps its values, so 500 and 320
    // still stand at frame 549.
    run.Frames(500, 549);
    EXPECT_EQ(run.markerFrame, 500);
    EXPECT_EQ(run.markerX, 320);
    run.Frames(550, 700);
    EXPECT_EQ(run.markerFrame, 550);
    EXPECT_EQ(run.markerX, 100);
}

TEST(ArrowMarkerTest, BlinksFifteenOnFifteenOffForOneHundredTwentyFrames) {
    std::vector<int> shown;
    // The scan begins ten frames before the marker and runs well past its 120 frames, so an early
    // or late blink would show up too.
    for (int frame = 490; frame < 700; ++frame) {
        if (IsArrowShown(frame, 500)) shown.push_back(frame);
    }
    std::vector<int> expected;
    // Each start opens a 30-frame cycle whose first half is lit: 500 to 514, then dark until 530.
    // The last lit frame is 604.
    for (int start : {500, 530, 560, 590}) {
        for (int frame = start; frame < start + 15; ++frame) expected.push_back(frame);
    }
    EXPECT_EQ(shown, expected);
}

TEST(ArrowMarkerTest, StaysHiddenBeforeTheFirstMarkerAndBlinksAcrossTheIntLimit) {
    // The trailing numbers are frames since the marker: from INT_MAX - 10 to INT_MIN + 3 is 10 + 1
    // + 3 = 14, the last lit frame of a cycle. 104 is 14 into the fourth cycle and lit; 120 would
    // begin a fifth but is past the end. With kNoMarkerFrame the arrow must stay hidden even at
    // INT_MIN.
    const struct {
        int frame;
        int markerFrame;
        bool shown;
    } cases[] = {
        {INT_MIN, kNoMarkerFrame, false},     {INT_MIN + 5, kNoMarkerFrame, false},
        {0, kNoMarkerFrame, false},           {INT_MAX, INT_MAX - 10, true},  // 10 frames on
        {INT_MIN + 3, INT_MAX - 10, true},                                    // 14
        {INT_MIN + 4, INT_MAX - 10, false},                                   // 15
        {INT_MIN + 19, INT_MAX - 10, true},                                   // 30
        {INT_MIN + 93, INT_MAX - 10, true},                                   // 104
        {INT_MIN + 109, INT_MAX - 10, false},                                 // 120
    };
    for (const auto& c : cases) EXPECT_EQ(IsArrowShown(c.frame, c.markerFrame), c.shown) << c.frame;
}

}  // namespace
