// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The cache of rasterised texts: keys, least-recently-used eviction and its bounds.
#include <gtest/gtest.h>

#include <vector>

#include "platform/text/TextCache.h"

namespace kit::text {
namespace {

// Fills small caches with one-row pictures under hand-written keys, then checks which are left and
// how many bytes they take. Each test builds its own cache from a limit on entries and one on
// bytes, and the limit not under test is set too high to matter. A picture's width tells which
// insert a lookup found and, at four bytes a pixel, sets its cost.
Image Sized(int pixels) {
    return Image{pixels, 1, true, std::vector<std::uint32_t>(static_cast<std::size_t>(pixels), 1)};
}

TEST(TextCache, EveryPartOfTheKeyCounts) {
    TextCache cache(10, 1 << 20);
    cache.Insert({1, 0xFF, 0, "A"}, Sized(1));
    EXPECT_NE(cache.Find({1, 0xFF, 0, "A"}), nullptr);
    // Each differs from the stored key in a single part, the last by just a trailing space.
    const TextKey others[] = {
        {2, 0xFF, 0, "A"}, {1, 0xFE, 0, "A"}, {1, 0xFF, 1, "A"}, {1, 0xFF, 0, "B"}, {1, 0xFF, 0, "A "}};
    for (const TextKey& key : others) EXPECT_EQ(cache.Find(key), nullptr) << key.text;
}

TEST(TextCache, EvictsTheLeastRecentlyUsedBeyondTheCount) {
    TextCache cache(2, 1 << 20);
    cache.Insert({1, 0, 0, "a"}, Sized(1));
    cache.Insert({1, 0, 0, "b"}, Sized(2));
    ASSERT_NE(cache.Find({1, 0, 0, "a"}), nullptr);  // now "b" is the oldest
    cache.Insert({1, 0, 0, "c"}, Sized(3));
    EXPECT_EQ(cache.Entries(), 2u);
    EXPECT_NE(cache.Find({1, 0, 0, "a"}), nullptr);
    EXPECT_EQ(cache.Find({1, 0, 0, "b"}), nullptr);
    EXPECT_EQ(cache.Find({1, 0, 0, "c"})->width, 3);
}

TEST(TextCache, KeepsWithinItsBytesButAlwaysTheNewest) {
    TextCache cache(100, 40);
    cache.Insert({1, 0, 0, "a"}, Sized(4));
    cache.Insert({1, 0, 0, "b"}, Sized(4));
    EXPECT_EQ(cache.Bytes(), 32u);
    // Three pictures of 16 bytes make 48, over the limit of 40, so "a" goes and 32 remain.
    const std::shared_ptr<const Image> c = cache.Insert({1, 0, 0, "c"}, Sized(4));
    EXPECT_EQ(cache.Entries(), 2u);
    EXPECT_EQ(cache.Bytes(), 32u);
    // 400 bytes break the limit alone, yet the newest stays once the others are gone.
    const std::shared_ptr<const Image> huge = cache.Insert({1, 0, 0, "huge"}, Sized(100));
    EXPECT_EQ(huge->width, 100);
    EXPECT_EQ(cache.Entries(), 1u);
    EXPECT_EQ(cache.Bytes(), 400u);
    EXPECT_EQ(c->width, 4);  // evicted, and still whole for whoever holds it
}

TEST(TextCache, ForgetsAFontsTextsAndReplacesAKey) {
    TextCache cache(10, 1 << 20);
    cache.Insert({1, 0, 0, "a"}, Sized(1));
    cache.Insert({2, 0, 0, "a"}, Sized(2));
    cache.Insert({2, 0, 0, "a"}, Sized(5));
    EXPECT_EQ(cache.Entries(), 2u);
    EXPECT_EQ(cache.Find({2, 0, 0, "a"})->width, 5);
    cache.Forget(2);
    EXPECT_EQ(cache.Entries(), 1u);
    // One pixel of font 1: neither the replaced 8 bytes nor the forgotten 20 still count.
    EXPECT_EQ(cache.Bytes(), 4u);
    EXPECT_EQ(cache.Find({2, 0, 0, "a"}), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Find({1, 0, 0, "a"}), nullptr);
    EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace kit::text
