// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// How much memory the process holds, for lorimell-sim's --memory figures.
#pragma once

namespace kit {

struct Resident {
    long long nowKb = -1;  // -1: not known
    long long peakKb = -1;
};

Resident ResidentKb();

}  // namespace kit
