// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The public drawing operations: pictures by handle, boxes, colours and the blend mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PngFixture.h"
#include "platform/Platform.h"

namespace kit::test {
namespace {

// Draws through the public calls and reads single pixels back from the back buffer. The base
// fixture starts each test on a black screen, so an untouched pixel reads 0. Pictures are encoded,
// written to a temporary file and loaded, and the handle that comes back is what the drawing, size
// and release calls take. The blend mode stays set between calls, so the tests that change it go
// back to none after their blended drawing.
class Drawing : public GraphicsTest {
protected:
    // A 2x1 picture: an opaque red pixel and a transparent (or black) one.
    static GraphHandle Load(PngKind kind, const std::string& name) {
        // The clear pixel holds green under its alpha of 0, so a drawing that ignores alpha shows
        // 0x00FF00.
        const PngFixture rgba{PngKind::Rgba, 2, 1, 8, {255, 0, 0, 255, 0, 255, 0, 0}, {}, {}};
        const PngFixture rgb{PngKind::Rgb, 2, 1, 8, {255, 0, 0, 0, 0, 0}, {}, {}};
        return LoadPicture(WriteTempFile(name, EncodePng(kind == PngKind::Rgba ? rgba : rgb)).c_str(), 0);
    }
};

TEST_F(Drawing, MakeColorPacksAndClamps) {
    struct Case {
        int r, g, b;
        Color expected;
    };
    // In the last row 300 clamps to 255 and -1 to 0, while 128 stays 0x80, which gives 0xFF0080.
    const Case cases[] = {{0, 0, 0, 0}, {255, 255, 255, 0xFFFFFF}, {1, 2, 3, 0x010203}, {300, -1, 128, 0xFF0080}};
    for (const Case& c : cases) EXPECT_EQ(MakeColor(c.r, c.g, c.b), c.expected);
}

TEST_F(Drawing, PicturesDrawByTheirKindAndFlag) {
    const GraphHandle withAlpha = Load(PngKind::Rgba, "alpha.png");
    const GraphHandle withoutAlpha = Load(PngKind::Rgb, "plain.png");
    ASSERT_NE(withAlpha, -1);
    ASSERT_NE(withoutAlpha, -1);
    // Grey, so that a black pixel drawn and a pixel left out can be told apart.
    FillBox(0, 0, 640, 480, 0x404040, 1);
    struct Case {
        GraphHandle picture;
        int flag;
        int y;
        std::uint32_t second;
    };
    const Case cases[] = {{withAlpha, 1, 0, 0x404040},
                          {withAlpha, 0, 1, 0x00FF00},
                          {withoutAlpha, 1, 2, 0x404040},
                          {withoutAlpha, 0, 3, 0x000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(DrawPicture(10, c.y, c.picture, c.flag), 0);
        EXPECT_EQ(Pixel(10, c.y), 0xFF0000u);
        EXPECT_EQ(Pixel(11, c.y), c.second) << "row " << c.y;
    }
}

TEST_F(Drawing, FillBoxOutlineIsOnePixelInsideTheEdges) {
    EXPECT_EQ(FillBox(10, 20, 14, 25, 0x00FF00, 0), 0);
    // Runs one pixel past the box on every side; the right and bottom edges are exclusive, so x 14
    // and y 25 must stay black.
    for (int y = 19; y <= 25; ++y)
        for (int x = 9; x <= 14; ++x) {
            const bool inBox = x >= 10 && x < 14 && y >= 20 && y < 25;
            const bool onEdge = inBox && (x == 10 || x == 13 || y == 20 || y == 24);
            EXPECT_EQ(Pixel(x, y), onEdge ? 0x00FF00u : 0u) << x << "," << y;
        }
}

TEST_F(Drawing, AdditiveOutlineTouchesEachPixelOnce) {
    // Adding white at 10 gives 0x0A per channel; a corner drawn by two edges would read 0x14.
    SetBlendMode(kBlendAdd, 10);
    FillBox(0, 0, 3, 3, 0xFFFFFF, 0);
    // In a 1x1 box all four edges fall on one pixel, which must still be added to once.
    FillBox(5, 0, 6, 1, 0xFFFFFF, 0);
    SetBlendMode(kBlendNone, 0);
    EXPECT_EQ(Pixel(0, 0), 0x0A0A0Au);
    EXPECT_EQ(Pixel(2, 2), 0x0A0A0Au);
    EXPECT_EQ(Pixel(1, 1), 0u);
    EXPECT_EQ(Pixel(5, 0), 0x0A0A0Au);
}

TEST_F(Drawing, BlendModeStaysUntilChangedAndAppliesToPictures) {
    const GraphHandle picture = Load(PngKind::Rgba, "add.png");
    // A strength above 255 is accepted and acts as 255: the two fills of 0x010101 add up to
    // 0x020202.
    EXPECT_EQ(SetBlendMode(kBlendAdd, 300), 0);
    FillBox(0, 0, 640, 480, 0x010101, 1);
    FillBox(0, 0, 640, 480, 0x010101, 1);
    DrawPicture(0, 0, picture, 1);
    EXPECT_EQ(SetBlendMode(7, 1), -1);  // unknown modes change nothing
    // Still additive after the refused mode: red 2 + 255 stops at 255, and green and blue keep
    // their 2, so the pixel is 0xFF0202.
    DrawPicture(0, 1, picture, 1);
    EXPECT_EQ(SetBlendMode(kBlendNone, 1), 0);
    FillBox(0, 2, 1, 3, 0x010101, 1);
    EXPECT_EQ(Pixel(639, 479), 0x020202u);
    EXPECT_EQ(Pixel(0, 0), 0xFF0202u);
    EXPECT_EQ(Pixel(1, 0), 0x020202u);
    EXPECT_EQ(Pixel(0, 1), 0xFF0202u);
    EXPECT_EQ(Pixel(0, 2), 0x010101u);
}

TEST_F(Drawing, WhiteVeilOfEveryStrength) {
    for (const int p : {0, 4, 252, 255, 256}) {
        // Black again in each round, so the sum is the strength itself: 4 gives 0x040404, and 256
        // gives the same white as 255.
        FillBox(0, 0, 640, 480, 0, 1);
        SetBlendMode(kBlendAdd, p);
        FillBox(0, 0, 640, 480, MakeColor(255, 255, 255), 1);
        SetBlendMode(kBlendNone, 1);
        const auto v = static_cast<std::uint32_t>(std::min(p, 255));
        EXPECT_EQ(Pixel(320, 240), (v << 16) | (v << 8) | v) << p;
    }
}

TEST_F(Drawing, LoadFailuresGiveMinusOne) {
    const std::string missing = WriteTempFile("gone.png", {}) + ".missing";
    EXPECT_EQ(LoadPicture(missing.c_str(), 0), -1);
    EXPECT_EQ(LoadPicture(WriteTempFile("empty.png", {}).c_str(), 0), -1);
    EXPECT_EQ(LoadPicture(WriteTempFile("text.png", {'h', 'i'}).c_str(), 0), -1);
    EXPECT_EQ(LoadPicture(nullptr, 0), -1);
}

TEST_F(Drawing, InvalidStaleAndForeignHandlesAreRefused) {
    const GraphHandle picture = Load(PngKind::Rgba, "stale.png");
    const FontHandle font = CreateFontToHandle("x", -1, -1, 19, -1, -1, 0, -1);
    ASSERT_NE(font, -1);
    int width = 77;
    int height = 88;
    EXPECT_EQ(GetPictureSize(picture, &width, &height), 0);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(ReleasePicture(picture), 0);
    // Loaded after the release: it must get a new handle value, or the old handle would reach this
    // picture.
    const GraphHandle reused = Load(PngKind::Rgba, "reused.png");
    EXPECT_NE(reused, picture);
    // The font handle is live but of another kind. 77 and 88 are set again each round to show that
    // a refused call leaves the outputs alone.
    for (const GraphHandle bad : {-1, 0, picture, font, 12345}) {
        width = 77;
        height = 88;
        EXPECT_EQ(GetPictureSize(bad, &width, &height), -1) << bad;
        EXPECT_EQ(width, 77);
        EXPECT_EQ(height, 88);
        EXPECT_EQ(DrawPicture(0, 0, bad, 0), -1);
        EXPECT_EQ(ReleasePicture(bad), -1);
    }
    // A refused draw that went through would have left red here.
    EXPECT_EQ(Pixel(0, 0), 0u);
    EXPECT_EQ(ReleaseFont(reused), -1);
    EXPECT_EQ(GetTextWidthToHandle("a", 1, reused, 0), -1);
    EXPECT_EQ(DrawTextToHandle(0, 0, "a", 0xFFFFFF, reused, 0, 0), -1);
    EXPECT_EQ(DrawFormatTextToHandle(0, 0, 0xFFFFFF, reused, "%d", 1), -1);
}

TEST_F(Drawing, ShutdownReleasesPictures) {
    const GraphHandle picture = Load(PngKind::Rgba, "shutdown.png");
    graphics::Shutdown();
    EXPECT_EQ(DrawPicture(0, 0, picture, 0), -1);
    // Set up again because TearDown shuts the graphics down once more.
    graphics::Init();
}

}  // namespace
}  // namespace kit::test
