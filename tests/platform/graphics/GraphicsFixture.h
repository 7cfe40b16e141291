// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The drawing and text rooms set up for one test and torn down after it, on a black back buffer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/Platform.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Text.h"

namespace kit::test {

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        graphics::Init();
        ASSERT_TRUE(text::Init());
        std::fill(Screen().pixels.begin(), Screen().pixels.end(), 0u);
    }
    void TearDown() override {
        graphics::Shutdown();
        text::Shutdown();
    }

    static Image& Screen() { return graphics::BackBuffer(); }
    static std::uint32_t Pixel(int x, int y) { return Screen().pixels[static_cast<std::size_t>(y) * kScreenWidth + x]; }
};

}  // namespace kit::test
