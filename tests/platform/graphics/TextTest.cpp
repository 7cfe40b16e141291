// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fonts and texts: the 40-font limit, widths from glyph advances, drawing and its cache.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "platform/Platform.h"

namespace kit::test {
namespace {

constexpr const char* kFace = "HGS創英角ﾎﾟｯﾌﾟ体";

class Text : public GraphicsTest {
protected:
    // Size 30 with an edge of 2. Every call makes a new font that counts towards the limit of 40.
    static FontHandle Menu() { return CreateFontToHandle(kFace, 30, -1, 19, -1, 2, 0, -1); }

    // Pixels of the back buffer that are not black.
    static int LitPixels() {
        int count = 0;
        // Each comparison adds 0 or 1 to the count.
        for (const std::uint32_t p : Screen().pixels) count += p != 0;
        return count;
    }

    // Draws one text on a cleared back buffer and returns a copy, so later drawing does not alter
    // the result. The back buffer keeps the text too, which lets LitPixels count it afterwards.
    static std::vector<std::uint32_t> DrawnAlone(int x, int y, const char* text, Color color, FontHandle font,
                                                 Color edge) {
        std::fill(Screen().pixels.begin(), Screen().pixels.end(), 0u);
        // A fatal ASSERT needs a function returning void, so a failed draw is only recorded here.
        EXPECT_EQ(DrawTextToHandle(x, y, text, color, font, edge, 0), 0);
        return Screen().pixels;
    }
};

TEST_F(Text, AtMostFortyFontsLiveAtOnce) {
    std::vector<FontHandle> fonts;
    // Identical arguments still give separate fonts, each taking one of the 40 places.
    for (int i = 0; i < 40; ++i) {
        fonts.push_back(CreateFontToHandle(kFace, -1, -1, 19, -1, -1, 0, -1));
        ASSERT_NE(fonts.back(), -1) << i;
    }
    EXPECT_EQ(CreateFontToHandle(kFace, 20, -1, 19, -1, 2, 0, -1), -1);
    EXPECT_EQ(ReleaseFont(fonts[5]), 0);
    EXPECT_EQ(ReleaseFont(fonts[5]), -1);
    // The freed place can be used again, but under a new handle, so the released one cannot come
    // to mean another font.
    const FontHandle again = CreateFontToHandle("Arial", 20, -1, 0, -1, -1, 0, -1);
    EXPECT_NE(again, -1);
    EXPECT_NE(again, fonts[5]);
    // Full again: the failed second release did not free another place.
    EXPECT_EQ(CreateFontToHandle(kFace, 20, -1, 19, -1, 2, 0, -1), -1);
    EXPECT_EQ(DrawTextToHandle(0, 0, "A", 0xFFFFFF, fonts[5], 0, 0), -1);
    // The screen log's font is the kit's own and still draws with every game font taken.
    PrintScreenLog("log");
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    graphics::ComposeFrame(frame.data(), kScreenWidth);
    // The frame differs from all zeros if even one pixel was drawn.
    EXPECT_NE(std::count(frame.begin(), frame.end(), 0u), static_cast<std::ptrdiff_t>(frame.size()));
}

TEST_F(Text, WidthIsTheSumOfAdvancesOfTheGivenBytes) {
    const FontHandle font = Menu();
    ASSERT_NE(font, -1);
    const char* text = "GAME START";
    int sum = 0;
    // Each character here is one byte, so text + i with length 1 measures it alone. An equal sum
    // means that neighbouring letters do not change each other's advance.
    for (std::size_t i = 0; i < std::strlen(text); ++i) sum += GetTextWidthToHandle(text + i, 1, font, 0);
    EXPECT_EQ(GetTextWidthToHandle(text, static_cast<int>(std::strlen(text)), font, 0), sum);
    EXPECT_GT(GetTextWidthToHandle("A", 1, font, 0), 0);
    // A length of 0 means no bytes, not the whole string.
    EXPECT_EQ(GetTextWidthToHandle(text, 0, font, 0), 0);
    // Only the first four bytes may count, even though the string goes on.
    EXPECT_EQ(GetTextWidthToHandle(text, 4, font, 0), GetTextWidthToHandle("GAME", 4, font, 0));
    // The arrow takes three bytes in UTF-8, so with "A" the length is 4.
    EXPECT_EQ(GetTextWidthToHandle("→", 3, font, 0) + GetTextWidthToHandle("A", 1, font, 0),
              GetTextWidthToHandle("→A", 4, font, 0));
    EXPECT_EQ(GetTextWidthToHandle("→", 2, font, 0), 0);  // half a character
    EXPECT_LT(GetTextWidthToHandle("GAME", 4, font, 0), GetTextWidthToHandle("GAME START", 10, font, 0));
    // Size -1 stands for 16, which must measure narrower than the menu font's 30.
    const FontHandle small = CreateFontToHandle(kFace, -1, -1, 19, -1, -1, 0, -1);
    EXPECT_LT(GetTextWidthToHandle(text, 10, small, 0), GetTextWidthToHandle(text, 10, font, 0));
}

TEST_F(Text, DrawsTheArrowInsideItsBoxWithTheEdgeColour) {
    const FontHandle font = Menu();
    const std::vector<std::uint32_t> pixels = DrawnAlone(100, 200, "→", 0xFFFFFF, font, 0xFF0000);
    const int width = GetTextWidthToHandle("→", 3, font, 0);
    int white = 0;
    int red = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
            if (p == 0) continue;
            // The box allows 4 pixels beyond the advance width, twice the edge of 2, and 60 rows,
            // twice the font size.
            EXPECT_TRUE(x >= 100 && x < 100 + width + 4 && y >= 200 && y < 200 + 60) << x << "," << y;
            // Only exact colours count. Soft pixels that mix body, edge and background add to
            // neither sum.
            white += p == 0xFFFFFF;
            red += p == 0xFF0000;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(red, 20);
}

TEST_F(Text, DrawingIsDeterministicAndCachedDrawsMatch) {
    const FontHandle font = Menu();
    const std::vector<std::uint32_t> first = DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, font, 0);
    // LitPixels looks at what DrawnAlone just left in the back buffer, so this rules out two blank
    // drawings comparing equal.
    EXPECT_GT(LitPixels(), 100);
    const std::vector<std::uint32_t> cached = DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, font, 0);
    EXPECT_EQ(first, cached);
    // A fresh font renders it anew: the same pixels.
    ReleaseFont(font);
    const FontHandle fresh = Menu();
    EXPECT_EQ(DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, fresh, 0), first);
    // Changing only the text colour, or only the edge colour, must change the pixels; a cached
    // drawing must not be reused across colours.
    EXPECT_NE(DrawnAlone(46, 340, "EXTRA START", 0x00FFFF, fresh, 0), first);
    EXPECT_NE(DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, fresh, 0x0000FF), first);
}

TEST_F(Text, TextIsPlacedByItsTopLeftCornerAndClipped) {
    const FontHandle font = Menu();
    const std::vector<std::uint32_t> atOrigin = DrawnAlone(0, 0, "A", 0xFFFFFF, font, 0);
    const std::vector<std::uint32_t> moved = DrawnAlone(7, 5, "A", 0xFFFFFF, font, 0);
    // The bounds keep x + 7 and y + 5 on the screen, so each pixel at the origin is compared with
    // the one 7 to the right and 5 down.
    for (int y = 0; y + 5 < kScreenHeight; ++y)
        for (int x = 0; x + 7 < kScreenWidth; ++x)
            ASSERT_EQ(atOrigin[static_cast<std::size_t>(y) * kScreenWidth + x],
                      moved[static_cast<std::size_t>(y + 5) * kScreenWidth + x + 7]);
    // Text wholly off the screen still counts as a successful draw, which DrawnAlone checks, but
    // lights nothing.
    DrawnAlone(-1000, -1000, "A", 0xFFFFFF, font, 0);
    EXPECT_EQ(LitPixels(), 0);
    // This starts 40 pixels from the right and bottom edges, so the part that fits must still
    // appear.
    DrawnAlone(600, 440, "WWW", 0xFFFFFF, font, 0);
    EXPECT_GT(LitPixels(), 0);
}

TEST_F(Text, FormattedTextIsPrintfThenDrawnWithABlackEdge) {
    const FontHandle font = CreateFontToHandle(kFace, -1, -1, 19, -1, -1, 0, -1);
    const std::vector<std::uint32_t> plain = DrawnAlone(10, 10, "  7 Apples", 0xFFFFFF, font, 0);
    // DrawnAlone cannot make the formatted call, so the buffer is cleared by hand to start from
    // the same black.
    std::fill(Screen().pixels.begin(), Screen().pixels.end(), 0u);
    // "%3d" pads 7 to "  7", giving exactly the plain text above. No edge colour is passed, so
    // matching it shows that the edge is black.
    EXPECT_EQ(DrawFormatTextToHandle(10, 10, 0xFFFFFF, font, "%3d Apples", 7), 0);
    EXPECT_EQ(Screen().pixels, plain);
}

TEST_F(Text, DefaultsAreSixteenPixelsWithAOnePixelEdge) {
    // The first three values make the font under test; the other three spell out the font it must
    // equal.
    struct Case {
        int size, fontType, edge;
        int sameSize, sameFontType, sameEdge;
    };
    // Size -1 acts as 16 and edge -1 as 1, while a given edge of 2 is kept. In the last case font
    // type 0 ignores its edge of 3 and looks like type 19 with none.
    const Case cases[] = {{-1, 19, -1, 16, 19, 1}, {-1, 19, 2, 16, 19, 2}, {20, 0, 3, 20, 19, 0}};
    for (const Case& c : cases) {
        const FontHandle a = CreateFontToHandle(kFace, c.size, -1, c.fontType, -1, c.edge, 0, -1);
        const FontHandle b = CreateFontToHandle(kFace, c.sameSize, -1, c.sameFontType, -1, c.sameEdge, 0, -1);
        EXPECT_EQ(GetTextWidthToHandle("Apples", 6, a, 0), GetTextWidthToHandle("Apples", 6, b, 0));
        // White text on a red edge makes a difference in edge width show up in the pixels.
        EXPECT_EQ(DrawnAlone(5, 5, "Apples", 0xFFFFFF, a, 0xFF0000), DrawnAlone(5, 5, "Apples", 0xFFFFFF, b, 0xFF0000))
            << c.size << " " << c.fontType << " " << c.edge;
        ReleaseFont(a);
        ReleaseFont(b);
    }
}

TEST_F(Text, EmptyTextDrawsNothing) {
    const FontHandle font = Menu();
    // Empty text is a success that draws nothing, whereas null is refused with -1.
    EXPECT_EQ(DrawTextToHandle(0, 0, "", 0xFFFFFF, font, 0, 0), 0);
    EXPECT_EQ(DrawTextToHandle(0, 0, nullptr, 0xFFFFFF, font, 0, 0), -1);
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(GetTextWidthToHandle("", 0, font, 0), 0);
}

}  // namespace
}  // namespace kit::test
