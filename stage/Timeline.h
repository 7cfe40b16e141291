// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The event timeline: entries come into play on the frame that equals theirs.
#pragma once

#include <climits>
#include <map>
#include <vector>

#include "stage/EventList.h"

// markerFrame before the first marker event.
inline constexpr int kNoMarkerFrame = INT_MIN;

// Timed apples whose end frame is `frame` leave play.
void ExpireTimedApples(std::vector<Apple*>& activeApples, int frame);

// Appends the records of `frame`, in file order, behind those already in play.
template <class Record>
void ActivateEvents(std::multimap<int, Record>& events, int frame, std::vector<Record*>& active) {
    const auto [first, last] = events.equal_range(frame);
    for (auto it = first; it != last; ++it) active.push_back(&it->second);
}

// Takes the marker event of `frame`, if there is one.
void TakeMarkerEvent(const std::map<int, int>& markerEvents, int frame, int& markerFrame, int& markerX);

// The arrow blinks for 120 frames from its event: shown 15 frames, hidden 15.
bool IsArrowShown(int frame, int markerFrame);
