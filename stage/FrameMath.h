// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Frame-counter and pixel arithmetic that stays defined at the ends of the int range.
#pragma once

#include <climits>
#include <cstdint>

// The frame counter runs on like a 32-bit clock: after 2147483647 comes -2147483648.
// Stopping it instead would freeze the miss fade and the ending, which count frames.
inline int NextFrame(int frame) { return static_cast<int>(static_cast<std::uint32_t>(frame) + 1u); }

// Frames from `then` to `now`, counted across the wrap of the counter (0 .. 2^32 - 1).
inline std::int64_t FramesSince(int now, int then) {
    return static_cast<std::uint32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(then));
}

// Truncation toward zero, saturating at the int limits so that an apple or cloud that has
// drifted absurdly far still gives a pixel position.
inline int TruncToInt(double value) {
    if (value >= 2147483647.0) return INT_MAX;
    if (!(value > -2147483648.0)) return INT_MIN;
    return static_cast<int>(value);
}
