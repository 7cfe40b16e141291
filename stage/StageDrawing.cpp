// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The stage's picture, layer by layer: sky, ground, badge, girl, clouds, apples, arrow, count.
#include "platform/Platform.h"
#include "stage/FrameMath.h"
#include "stage/SeqPlay.h"
#include "stage/SkyColors.h"
#include "stage/Timeline.h"

namespace {

Color ToColor(const Rgb& rgb) { return MakeColor(TruncToInt(rgb[0]), TruncToInt(rgb[1]), TruncToInt(rgb[2])); }

}  // namespace

void SeqPlay::UpdateSkyColors() {
    const SkyColors colors = SkyColorsAt(frame);
    skyColor = colors.sky;
    groundColor = colors.ground;
}

void SeqPlay::DrawBackground() {
    FillBox(0, 0, 640, 480, ToColor(skyColor), 1);
    FillBox(0, 380, 640, 480, ToColor(groundColor), 1);
    if (extraCourse) DrawPicture(10, 440, pictureExtra, 1);
}

void SeqPlay::DrawGirl() { DrawPicture(playerX, playerY, facingRight ? pictureGirlRight : pictureGirlLeft, 1); }

void SeqPlay::DrawBackClouds() {
    for (const Cloud* cloud : activeClouds) {
        if (cloud->behindApples) DrawPicture(TruncToInt(cloud->x), TruncToInt(cloud->y), pictureCloud, 1);
    }
}

// Last activated first, so that the earliest apple in play ends up on top.
void SeqPlay::DrawApples() {
    for (auto it = activeApples.rbegin(); it != activeApples.rend(); ++it) {
        DrawPicture(TruncToInt((*it)->x), TruncToInt((*it)->y), pictureApple, 1);
    }
}

void SeqPlay::DrawArrowMarker() {
    // markerX comes straight from the course file; near the int limit the offset saturates.
    if (IsArrowShown(frame, markerFrame)) DrawPicture(TruncToInt(markerX - 58.0), 20, pictureArrow, 1);
}

void SeqPlay::DrawFrontClouds() {
    for (const Cloud* cloud : activeClouds) {
        if (!cloud->behindApples) DrawPicture(TruncToInt(cloud->x), TruncToInt(cloud->y), pictureCloud, 1);
    }
}

void SeqPlay::DrawAppleCount() {
    DrawFormatTextToHandle(10, 10, MakeColor(255, 255, 255), fontSmall, "%3d Apples", appleCount);
}
