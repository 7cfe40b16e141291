// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Handles: kind, staleness and capacity.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/HandleTable.h"

namespace {

// Adds, finds and removes entries in small tables to show how long a handle leads to its object. A
// handle is good for a table of its own kind and until its entry is removed, even if a later entry
// takes over the slot. A table at its capacity refuses more.
TEST(HandleTable, StaleAndForeignHandlesAreNotFound) {
    kit::HandleTable<int> pictures(kit::HandleKind::Picture, 4);
    kit::HandleTable<int> sounds(kit::HandleKind::Sound, 4);
    const int a = pictures.Add(std::make_unique<int>(1));
    ASSERT_GE(a, 0);
    EXPECT_EQ(*pictures.Find(a), 1);
    EXPECT_EQ(sounds.Find(a), nullptr);  // a picture handle is no sound
    EXPECT_EQ(pictures.Find(-1), nullptr);
    EXPECT_EQ(pictures.Find(0), nullptr);
    EXPECT_TRUE(pictures.Remove(a));
    EXPECT_EQ(pictures.Find(a), nullptr);
    const int b = pictures.Add(std::make_unique<int>(2));  // reuses the slot
    // If both were equal, a holder of the old handle would reach the new object.
    EXPECT_NE(a, b);
    EXPECT_EQ(pictures.Find(a), nullptr);
    EXPECT_EQ(pictures.Count(), 1u);
}

TEST(HandleTable, FullTableRefuses) {
    kit::HandleTable<int> fonts(kit::HandleKind::Font, 2);
    EXPECT_GE(fonts.Add(std::make_unique<int>(1)), 0);
    const int second = fonts.Add(std::make_unique<int>(2));
    EXPECT_GE(second, 0);
    EXPECT_EQ(fonts.Add(std::make_unique<int>(3)), -1);
    // Removing one entry must make room for exactly such an Add as was just refused.
    fonts.Remove(second);
    EXPECT_GE(fonts.Add(std::make_unique<int>(3)), 0);
}

}  // namespace
