// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// How hard a plan is for a person: the solver sees every apple coming, a player does not.
#pragma once

#include <vector>

#include "tools/course/AppleTracks.h"

struct ApplePace {
    int apple = -1;
    int caught = -1;   // frame of the catch in the plan
    int margin = 0;    // frames between the catch and its last chance
    int reaction = 0;  // frames to spare for one who catches the apple before standing under
                       // it, waits there until this one shows, then runs for it from a standstill
};

struct PlanReview {
    std::vector<ApplePace> apples;  // the apples that must be caught, by their last chance
    int tightestMargin = 0;
    int tightestMarginApple = -1;
    int leastReaction = 0;
    int leastReactionApple = -1;
};

PlanReview ReviewPlan(const AppleTracks& tracks, const std::vector<int>& padBits, bool extraCourse);
