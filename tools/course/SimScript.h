// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Turns a plan of inputs into a lorimell-sim script that plays it from the title screen.
#pragma once

#include <string>
#include <vector>

struct ScriptOptions {
    bool extraCourse = false;
    int startFrame = 0;
    std::string header;  // comment lines put first, each without its '#'
};

// The pass in which the stage runs `frame`: the title's first pass creates the stage, whose
// first Update comes in the next pass.
inline long long PassOfFrame(int frame, int startFrame) { return static_cast<long long>(frame) + 2 - startFrame; }

// Menu keys in pass 1, the plan's keys frame by frame, then Enter once the ending lets her
// back to the title, a release, and the window closed a few passes later.
std::string WriteSimScript(const std::vector<int>& padBits, const ScriptOptions& options);
