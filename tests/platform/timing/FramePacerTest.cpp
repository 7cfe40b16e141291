// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The timer pacer holds the frame loop to 60 passes per second. Only a wide lower bound is
// checked: it catches a pacer that does not wait at all (an absolute sleep refused at once),
// never a busy machine.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/timing/FramePacer.h"

TEST(FramePacer, NeverRunsFasterThanSixtyPassesASecond) {
    constexpr int kPasses = 31;  // the first wait starts the schedule, one period ahead
    kit::FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) pacer.Wait();
    const auto took = std::chrono::steady_clock::now() - start;
    // 60 passes a second with 10 % to spare: 31 waits take at least 0.47 s.
    EXPECT_GE(took, std::chrono::microseconds(kPasses * 1'000'000 / 66));
}
