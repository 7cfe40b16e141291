// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The stage's per-frame steps: each applies a rule of the timeline, the steering or the
// apples and clouds to this run, and makes the sounds and the fade that go with it.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Platform.h"
#include "stage/ApplesAndClouds.h"
#include "stage/FrameMath.h"
#include "stage/SeqPlay.h"
#include "stage/Steering.h"
#include "stage/Timeline.h"

void SeqPlay::RemoveExpiredApples() { ExpireTimedApples(activeApples, frame); }

void SeqPlay::ActivateAppleEvents() { ActivateEvents(appleEvents, frame, activeApples); }

void SeqPlay::ActivateCloudEvents() { ActivateEvents(cloudEvents, frame, activeClouds); }

void SeqPlay::UpdateMarker() { TakeMarkerEvent(markerEvents, frame, markerFrame, markerX); }

void SeqPlay::MovePlayer() {
    SteerPlayer(GetPadInput(kPadKeyboardAndFirstPad), extraCourse, playerX, playerSpeed, facingRight);
}

void SeqPlay::MoveApples() { MoveBodies(activeApples); }

void SeqPlay::MoveClouds() { MoveBodies(activeClouds); }

void SeqPlay::CatchApples() {
    JudgeApples(activeApples, playerX, playerY, [this](AppleFate fate) {
        if (fate == AppleFate::Caught) {
            if (appleCount < INT_MAX) ++appleCount;
            StartSound(soundGet, kPlayOnce, 1);
            return;
        }
        // Every missed apple repeats this, so two misses sound the miss twice.
        missed = true;
        StopSound(currentMusic);
        StartSound(soundMiss, kPlayOnce, 1);
        missFrame = frame;
    });
}

void SeqPlay::CullClouds() {
    RemoveInOrder(activeClouds, [this](const Cloud& cloud) { return IsCloudGone(cloud, cloudWidth); });
}

// The screen whitens by 4 per frame from the miss; the frame that is fully white hands
// over to the game-over screen.
void SeqPlay::MissFade() {
    const std::int64_t d = FramesSince(frame, missFrame);
    // The kit clamps the strength to 255 anyway; capping it keeps 4 * d an int.
    SetBlendMode(kBlendAdd, static_cast<int>(std::min<std::int64_t>(4 * d, 256)));
    FillBox(0, 0, 640, 480, MakeColor(255, 255, 255), 1);
    SetBlendMode(kBlendNone, 1);
    if (d >= 64) gameOverRequested = true;
}
