// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fonts and texts: the 40-font limit, widths from glyph advances, drawing and its cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "platform/Platform.h"
#include "platform/text/ScreenLog.h"
#include "tests/support/Processes.h"

namespace kit::test {
namespace {

// Creates fonts through the kit's public calls, draws with them into the back buffer and reads the
// pixels back. Widths and ink boxes are held against ImageMagick, run as a command on the font
// file that fontconfig names, while the other tests compare one drawing of the kit with another.
// Those comparisons go through DrawnAlone, which blacks out the shared back buffer first, so that
// a picture holds one text and nothing from an earlier draw.
constexpr const char* kFace = "HGS創英角ﾎﾟｯﾌﾟ体";

class Text : public GraphicsTest {
protected:
    // 30 pixels high, font type 19, with an edge 2 pixels wide; the tests that need a visible edge
    // or a large face start from it.
    static FontHandle Menu() { return CreateFontToHandle(kFace, 30, -1, 19, -1, 2, 0, -1); }

    // Pixels of the back buffer that are not black.
    static int LitPixels() {
        // Reads the live back buffer, so after DrawnAlone it counts the text just drawn. An edge
        // drawn in colour 0 on black is not counted.
        int count = 0;
        for (const std::uint32_t p : Screen().pixels) count += p != 0;
        return count;
    }

    static std::vector<std::uint32_t> DrawnAlone(int x, int y, const char* text, Color color, FontHandle font,
                                                 Color edge) {
        // Without this, pixels of the previous text would stay and two drawings could not be
        // compared whole. The return value is a copy, so it outlives the next draw.
        std::fill(Screen().pixels.begin(), Screen().pixels.end(), 0u);
        EXPECT_EQ(DrawTextToHandle(x, y, text, color, font, edge, 0), 0);
        return Screen().pixels;
    }
};

TEST_F(Text, AtMostFortyFontsLiveAtOnce) {
    std::vector<FontHandle> fonts;
    for (int i = 0; i < 40; ++i) {
        fonts.push_back(CreateFontToHandle(kFace, -1, -1, 19, -1, -1, 0, -1));
        ASSERT_NE(fonts.back(), -1) << i;
    }
    // All 40 places are taken, so the next font is refused with -1 until one is released.
    EXPECT_EQ(CreateFontToHandle(kFace, 20, -1, 19, -1, 2, 0, -1), -1);
    EXPECT_EQ(ReleaseFont(fonts[5]), 0);
    EXPECT_EQ(ReleaseFont(fonts[5]), -1);
    // The freed place can be used again, but under a new handle: the old one must stay dead, or a
    // stale handle would draw with somebody else's font. The DrawTextToHandle call below checks
    // that it is refused.
    const FontHandle again = CreateFontToHandle("Arial", 20, -1, 0, -1, -1, 0, -1);
    EXPECT_NE(again, -1);
    EXPECT_NE(again, fonts[5]);
    EXPECT_EQ(CreateFontToHandle(kFace, 20, -1, 19, -1, 2, 0, -1), -1);
    EXPECT_EQ(DrawTextToHandle(0, 0, "A", 0xFFFFFF, fonts[5], 0, 0), -1);
    // The screen log's font is the kit's own and still draws with every game font taken.
    PrintScreenLog("log");
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    text::ComposeFrame(frame.data(), kScreenWidth);
    // The frame is not all zeros, so the log drew something.
    EXPECT_NE(std::count(frame.begin(), frame.end(), 0u), static_cast<std::ptrdiff_t>(frame.size()));
}

TEST_F(Text, WidthIsTheSumOfAdvancesOfTheGivenBytes) {
    const FontHandle font = Menu();
    ASSERT_NE(font, -1);
    const char* text = "GAME START";
    int sum = 0;
    // One byte at a time works because the text is ASCII. Equality with the whole string means
    // that nothing is added or taken away between neighbouring letters.
    for (std::size_t i = 0; i < std::strlen(text); ++i) sum += GetTextWidthToHandle(text + i, 1, font, 0);
    EXPECT_EQ(GetTextWidthToHandle(text, static_cast<int>(std::strlen(text)), font, 0), sum);
    EXPECT_GT(GetTextWidthToHandle("A", 1, font, 0), 0);
    EXPECT_EQ(GetTextWidthToHandle(text, 0, font, 0), 0);
    // The count of bytes ends the text, not its terminator: 4 bytes of "GAME START" measure as
    // "GAME".
    EXPECT_EQ(GetTextWidthToHandle(text, 4, font, 0), GetTextWidthToHandle("GAME", 4, font, 0));
    // The arrow takes three bytes in UTF-8, so arrow and "A" together are 4 bytes.
    EXPECT_EQ(GetTextWidthToHandle("→", 3, font, 0) + GetTextWidthToHandle("A", 1, font, 0),
              GetTextWidthToHandle("→A", 4, font, 0));
    EXPECT_EQ(GetTextWidthToHandle("→", 2, font, 0), 0);  // half a character
    EXPECT_LT(GetTextWidthToHandle("GAME", 4, font, 0), GetTextWidthToHandle("GAME START", 10, font, 0));
    const FontHandle small = CreateFontToHandle(kFace, -1, -1, 19, -1, -1, 0, -1);
    EXPECT_LT(GetTextWidthToHandle(text, 10, small, 0), GetTextWidthToHandle(text, 10, font, 0));
}

// The font file the kit draws with, as fontconfig's own fc-match names it: the game's face when
// it is installed, else the machine's sans-serif.
std::string FontFileOfTheMachine() {
    // fc-match names some nearest font even when the one asked for is absent, so the family it
    // answers with has to be compared. Matching only the start lets further family names follow.
    const std::string family = fixtures::Output("fc-match -f '%{family}' 'RocknRoll One'");
    return fixtures::Output(std::string("fc-match -f '%{file}' ") +
                            (family.rfind("RocknRoll One", 0) == 0 ? "'RocknRoll One'" : "sans-serif"));
}

// Widths as ImageMagick's FreeType text measures them: at 72 dpi a point size is a pixel size,
// and its "width" is the sum of the glyphs' hinted advances (a label drops leading blanks).
int ImageMagickWidth(const std::string& file, int pixels, const std::string& text) {
    // The metrics come out as debug text on the error stream, hence 2>&1; the picture itself is
    // thrown away into null:.
    const std::string metrics =
        fixtures::Output("convert -density 72 -pointsize " + std::to_string(pixels) + " -font '" + file +
                         "' -debug annotate 'label:" + text + "' null: 2>&1");
    // The marker is 9 characters long, so the number starts at `at + 9`, and stoi stops at the
    // first character that is not part of it. Output without the marker gives -1, which the
    // caller's check for a positive width turns into a failure.
    const std::size_t at = metrics.find("; width: ");
    return at == std::string::npos ? -1 : std::stoi(metrics.substr(at + 9));
}

// Both fonts have an edge, 2 pixels and the default 1, while ImageMagick measures bare glyphs: the
// edge must not widen the advance.
TEST_F(Text, WidthsAreThoseImageMagickMeasuresWithTheSameFont) {
    const std::string file = FontFileOfTheMachine();
    ASSERT_FALSE(file.empty()) << "fc-match found no font";
    const FontHandle menu = Menu();
    const FontHandle small = CreateFontToHandle(kFace, -1, -1, 19, -1, -1, 0, -1);  // 16 pixels
    const struct {
        FontHandle font;
        int pixels;
        const char* text;
    } rows[] = {{menu, 30, "A"},  {menu, 30, "GAME START"}, {menu, 30, "EXTRA START"}, {menu, 30, "EXIT"},
                {small, 16, "7"}, {small, 16, "7 Apples"},  {small, 16, "WAVE"}};
    for (const auto& row : rows) {
        const int expected = ImageMagickWidth(file, row.pixels, row.text);
        ASSERT_GT(expected, 0) << row.text;
        EXPECT_EQ(GetTextWidthToHandle(row.text, static_cast<int>(std::strlen(row.text)), row.font, 0), expected)
            << row.text << " at " << row.pixels;
    }
}

// The box of the pixels a text lights, as x, y, width and height; ImageMagick's "%@" of the
// label it draws in white on black with the same font.
struct InkBox {
    int x = 0, y = 0, width = 0, height = 0;
};

InkBox ImageMagickInk(const std::string& file, int pixels, const std::string& text) {
    InkBox box;
    const std::string geometry =
        fixtures::Output("convert -density 72 -pointsize " + std::to_string(pixels) + " -font '" + file +
                         "' -background black -fill white 'label:" + text + "' -format '%@' info:");
    // The geometry reads width, height, then offsets: "20x22+1+5" is a box of 20 by 22 at (1,5).
    // If the text does not parse, the width stays 0 and the caller's assertion stops the test.
    std::sscanf(geometry.c_str(), "%dx%d+%d+%d", &box.width, &box.height, &box.x, &box.y);
    return box;
}

TEST_F(Text, DrawnLettersCoverTheBoxImageMagickDrawsThemIn) {
    const std::string file = FontFileOfTheMachine();
    // An edge would light pixels around the letters and make the box larger than ImageMagick's.
    const FontHandle plain = CreateFontToHandle(kFace, 30, -1, 0, -1, -1, 0, -1);  // no edge
    for (const char* text : {"A", "GAME START", "EXIT", "7 Apples"}) {
        // Drawn at (0,0), so that the box can be compared directly with offsets measured from the
        // label's corner.
        const std::vector<std::uint32_t> pixels = DrawnAlone(0, 0, text, 0xFFFFFF, plain, 0);
        // Starts inside out, so the first lit pixel sets all four sides.
        int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (pixels[static_cast<std::size_t>(y) * kScreenWidth + x] != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        const InkBox expected = ImageMagickInk(file, 30, text);
        ASSERT_GT(expected.width, 0) << text;
        // Two rasterisers of one outline may differ in a faint pixel at an edge, never by more.
        EXPECT_NEAR(left, expected.x, 1) << text;
        EXPECT_NEAR(top, expected.y, 1) << text;
        // Both ends are lit pixels, hence the + 1: columns 2 to 21 are 20 wide.
        EXPECT_NEAR(right - left + 1, expected.width, 1) << text;
        EXPECT_NEAR(bottom - top + 1, expected.height, 1) << text;
    }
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
            // The edge of 2 pixels on either side accounts for the 4 beyond the advance width.
            EXPECT_TRUE(x >= 100 && x < 100 + width + 4 && y >= 200 && y < 200 + 60) << x << "," << y;
            // Only pure colours count; blends of letter, edge and background match neither.
            white += p == 0xFFFFFF;
            red += p == 0xFF0000;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(red, 20);
}

TEST_F(Text, DrawingIsDeterministicAndCachedDrawsMatch) {
    const FontHandle font = Menu();
    const std::vector<std::uint32_t> first = DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, font, 0);
    EXPECT_GT(LitPixels(), 100);
    // Same font, text and colours, so this draw may come from the cache and must not show it.
    const std::vector<std::uint32_t> cached = DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, font, 0);
    EXPECT_EQ(first, cached);
    // A fresh font renders it anew: the same pixels.
    ReleaseFont(font);
    const FontHandle fresh = Menu();
    EXPECT_EQ(DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, fresh, 0), first);
    // A new text colour, then a new edge colour, must not bring back the picture kept for the old
    // one.
    EXPECT_NE(DrawnAlone(46, 340, "EXTRA START", 0x00FFFF, fresh, 0), first);
    EXPECT_NE(DrawnAlone(46, 340, "EXTRA START", 0xFFFF00, fresh, 0x0000FF), first);
}

TEST_F(Text, TextIsPlacedByItsTopLeftCornerAndClipped) {
    const FontHandle font = Menu();
    const std::vector<std::uint32_t> atOrigin = DrawnAlone(0, 0, "A", 0xFFFFFF, font, 0);
    const std::vector<std::uint32_t> moved = DrawnAlone(7, 5, "A", 0xFFFFFF, font, 0);
    // Pixel (x, y) of the first drawing must turn up at (x + 7, y + 5) in the second; the bounds
    // leave out what would fall off the screen.
    for (int y = 0; y + 5 < kScreenHeight; ++y)
        for (int x = 0; x + 7 < kScreenWidth; ++x)
            ASSERT_EQ(atOrigin[static_cast<std::size_t>(y) * kScreenWidth + x],
                      moved[static_cast<std::size_t>(y + 5) * kScreenWidth + x + 7]);
    // Wholly outside the screen: the draw lights nothing. The next one starts 40 pixels from the
    // right and bottom sides and must still show its visible part.
    DrawnAlone(-1000, -1000, "A", 0xFFFFFF, font, 0);
    EXPECT_EQ(LitPixels(), 0);
    DrawnAlone(600, 440, "WWW", 0xFFFFFF, font, 0);
    EXPECT_GT(LitPixels(), 0);
}

TEST_F(Text, FormattedTextIsPrintfThenDrawnWithABlackEdge) {
    const FontHandle font = CreateFontToHandle(kFace, -1, -1, 19, -1, -1, 0, -1);
    // "%3d" pads 7 to three places, which gives the two leading blanks here.
    const std::vector<std::uint32_t> plain = DrawnAlone(10, 10, "  7 Apples", 0xFFFFFF, font, 0);
    std::fill(Screen().pixels.begin(), Screen().pixels.end(), 0u);
    EXPECT_EQ(DrawFormatTextToHandle(10, 10, 0xFFFFFF, font, "%3d Apples", 7), 0);
    EXPECT_EQ(Screen().pixels, plain);
}

TEST_F(Text, DefaultsAreSixteenPixelsWithAOnePixelEdge) {
    struct Case {
        int size, fontType, edge;
        int sameSize, sameFontType, sameEdge;
    };
    // The last row pairs an edge of 3 with one of 0: font type 0 has no edge, whatever width is
    // asked for.
    const Case cases[] = {{-1, 19, -1, 16, 19, 1}, {-1, 19, 2, 16, 19, 2}, {20, 0, 3, 20, 19, 0}};
    for (const Case& c : cases) {
        const FontHandle a = CreateFontToHandle(kFace, c.size, -1, c.fontType, -1, c.edge, 0, -1);
        const FontHandle b = CreateFontToHandle(kFace, c.sameSize, -1, c.sameFontType, -1, c.sameEdge, 0, -1);
        EXPECT_EQ(GetTextWidthToHandle("Apples", 6, a, 0), GetTextWidthToHandle("Apples", 6, b, 0));
        // The red edge makes a difference in edge width visible, which black on black would hide.
        EXPECT_EQ(DrawnAlone(5, 5, "Apples", 0xFFFFFF, a, 0xFF0000), DrawnAlone(5, 5, "Apples", 0xFFFFFF, b, 0xFF0000))
            << c.size << " " << c.fontType << " " << c.edge;
        ReleaseFont(a);
        ReleaseFont(b);
    }
}

TEST_F(Text, EmptyTextDrawsNothing) {
    const FontHandle font = Menu();
    EXPECT_EQ(DrawTextToHandle(0, 0, "", 0xFFFFFF, font, 0, 0), 0);
    // An empty string succeeds without drawing, whereas a null one is refused with -1.
    EXPECT_EQ(DrawTextToHandle(0, 0, nullptr, 0xFFFFFF, font, 0, 0), -1);
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(GetTextWidthToHandle("", 0, font, 0), 0);
}

}  // namespace
}  // namespace kit::test
