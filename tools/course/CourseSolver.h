// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Searches for a way to play a course that catches every apple that would otherwise fall.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/course/AppleTracks.h"

struct SolveOptions {
    bool extraCourse = false;
    std::size_t beamWidth = 2000;  // states kept per frame; the best by the slack they leave
};

struct SolveResult {
    bool cleared = false;
    // The input of every frame from the start frame on (may be empty); when not cleared, up to
    // the frame before the one an apple falls in, as far as any plan goes.
    std::vector<int> padBits;
    int mustCatch = 0;  // apples that fall past the bottom unless caught
    int caught = 0;     // apples the plan catches, timed ones included
    // Tightest margin of the plan: over the apples that must be caught, the fewest frames
    // between her catch and the last frame in which it could still have been caught.
    int tightestMargin = 0;
    int tightestApple = -1;
    // When not cleared: the apple every plan lets fall, and the frame it falls in.
    int failedApple = -1;
    int failedFrame = 0;
    int failedDistance = 0;  // how far from its reach the nearest plan still going stood at its last chance
                             // (INT_MAX when it never comes within reach)
};

SolveResult SolveCourse(const AppleTracks& tracks, const SolveOptions& options);

// Plays a plan against the tracks: the frame each apple is caught in, or -1.
std::vector<int> CatchFrames(const AppleTracks& tracks, const std::vector<int>& padBits, bool extraCourse);
