// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The on-screen log: 30 lines that scroll, drawn only into the composed frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "GraphicsFixture.h"
#include "PngFixture.h"
#include "platform/Platform.h"
#include "platform/core/TraceSink.h"
#include "platform/text/ScreenLog.h"

namespace kit::test {
namespace {

class ScreenLog : public GraphicsTest {
protected:
    static std::vector<std::uint32_t> Compose() {
        std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
        text::ComposeFrame(frame.data(), kScreenWidth);
        return frame;
    }
    // Whether anything was drawn over the back buffer in rows [16 line, 16 line + 16).
    static bool LineDrawn(const std::vector<std::uint32_t>& frame, int line) {
        for (int y = 16 * line; y < 16 * line + 16 && y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (frame[static_cast<std::size_t>(y) * kScreenWidth + x] != Pixel(x, y)) return true;
        return false;
    }
};

TEST_F(ScreenLog, ComposedFrameIsTheBackBufferWhileTheLogIsEmpty) {
    FillBox(0, 0, 640, 480, 0x336699, 1);
    FillBox(100, 100, 200, 200, 0xFF0000, 1);
    EXPECT_EQ(Compose(), Screen().pixels);
}

TEST_F(ScreenLog, LinesAreDrawnOverTheFrameButNotIntoTheBackBuffer) {
    FillBox(0, 0, 640, 480, 0x336699, 1);
    const std::vector<std::uint32_t> before = Screen().pixels;
    EXPECT_EQ(PrintScreenLog("file %s not found", "data/NormalEventList.txt"), 0);
    const std::vector<std::uint32_t> frame = Compose();
    EXPECT_EQ(Screen().pixels, before);
    EXPECT_TRUE(LineDrawn(frame, 0));
    EXPECT_FALSE(LineDrawn(frame, 2));  // line 1 may hold line 0's descenders
    EXPECT_EQ(Compose(), frame);
}

TEST_F(ScreenLog, KeepsTheLastThirtyLinesSplitAtNewlines) {
    PrintScreenLog("first\nsecond\n");
    std::vector<std::uint32_t> frame = Compose();
    EXPECT_TRUE(LineDrawn(frame, 1));
    EXPECT_FALSE(LineDrawn(frame, 3));
    for (int i = 0; i < 28; ++i) PrintScreenLog("line %d", i);
    frame = Compose();
    EXPECT_TRUE(LineDrawn(frame, 29));
    // One more line pushes "first" out: every line moves up by one (the top line is left
    // out of the comparison, as "first"'s descenders reached into the old second line).
    const std::vector<std::uint32_t> full = frame;
    PrintScreenLog("line %d", 28);
    frame = Compose();
    for (int y = 16; y < 16 * 28; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            ASSERT_EQ(frame[static_cast<std::size_t>(y) * kScreenWidth + x],
                      full[static_cast<std::size_t>(y + 16) * kScreenWidth + x]);
}

TEST_F(ScreenLog, EveryLineGoesToTheTrace) {
    const std::string path = WriteTempFile("trace.txt", {});
    ASSERT_TRUE(OpenTrace(path));
    SetTracePass(3);
    PrintScreenLog("file %s not found\nnext", "x.txt");
    CloseTrace();
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), "3 log file x.txt not found\n3 log next\n");
}

TEST_F(ScreenLog, ComposeHonoursThePitch) {
    FillBox(0, 0, 640, 480, 0x123456, 1);
    const int pitch = kScreenWidth + 3;
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(pitch) * kScreenHeight, 0xDEAD);
    text::ComposeFrame(frame.data(), pitch);
    EXPECT_EQ(frame[static_cast<std::size_t>(pitch) * 479 + 639], 0x123456u);
    EXPECT_EQ(frame[static_cast<std::size_t>(pitch) * 479 + 640], 0xDEADu);
}

}  // namespace
}  // namespace kit::test
