// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The event timeline: activation, expiry and the arrow marker's blink.
#include "stage/Timeline.h"

#include <cstdint>

#include "stage/ActiveList.h"
#include "stage/FrameMath.h"

void ExpireTimedApples(std::vector<Apple*>& activeApples, int frame) {
    RemoveInOrder(activeApples, [frame](const Apple& apple) { return apple.endFrame == frame; });
}

void TakeMarkerEvent(const std::map<int, int>& markerEvents, int frame, int& markerFrame, int& markerX) {
    const auto it = markerEvents.find(frame);
    if (it == markerEvents.end()) return;
    markerFrame = frame;
    markerX = it->second;
}

bool IsArrowShown(int frame, int markerFrame) {
    // The start value means no marker yet; a marker at that very frame is never shown.
    if (markerFrame == kNoMarkerFrame) return false;
    const std::int64_t d = FramesSince(frame, markerFrame);
    return d < 120 && d % 30 < 15;
}
