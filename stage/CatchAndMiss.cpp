// What catching and missing an apple do to the stage: the count, the sounds, the fade.
#include <algorithm>
#include <climits>

#include "platform/Platform.h"
#include "stage/ApplesAndClouds.h"
#include "stage/FrameMath.h"
#include "stage/SeqPlay.h"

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
