// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Frames drawn only where they differ from the frame before come out pixel for pixel as the
// same operations drawn one by one, and the rectangle said to have changed holds every changed
// pixel: a long run of stage-like frames, with every kind of operation, against the pixel loops
// called directly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PngFixture.h"
#include "platform/Platform.h"
#include "platform/graphics/Blit.h"
#include "platform/graphics/PictureCache.h"

namespace kit::test {
namespace {

struct Picture {
    GraphHandle handle = -1;
    std::shared_ptr<const Image> image;
};

// Every sample from the generator, so that each picture has opaque, clear and half-clear pixels.
Picture MakePicture(const std::string& name, PngKind kind, int width, int height, std::mt19937& random) {
    PngFixture png{kind, width, height, 8, {}, {}, {}};
    const int channels = kind == PngKind::Rgba ? 4 : 3;
    for (int i = 0; i < width * height * channels; ++i) {
        const int pick = static_cast<int>(random() % 4);
        png.samples.push_back(static_cast<std::uint16_t>(pick == 0 ? 0 : pick == 1 ? 255 : random() % 256));
    }
    const std::string path = WriteTempFile(name, EncodePng(png));
    return {LoadPicture(path.c_str(), 0), graphics::LoadSharedPicture(path)};
}

struct Sprite {
    int picture = 0;
    int x = 0;
    int y = 0;
    bool transparent = true;
    bool add = false;
    int param = 128;
};

class FrameList : public GraphicsTest {};

TEST_F(FrameList, DrawsEveryFrameAsTheOperationsOneByOneAndSaysWhereItChanged) {
    std::mt19937 random(20261231);
    // Two of one size, which only their pixels tell apart.
    const std::vector<Picture> pictures = {MakePicture("sprite.png", PngKind::Rgba, 64, 48, random),
                                           MakePicture("twin.png", PngKind::Rgba, 64, 48, random),
                                           MakePicture("keyed.png", PngKind::Rgb, 30, 20, random),
                                           MakePicture("wide.png", PngKind::Rgb, 700, 540, random)};
    for (const Picture& p : pictures) ASSERT_NE(p.handle, -1);
    Image expected{kScreenWidth, kScreenHeight, false, graphics::BackBufferToRead().pixels};
    const graphics::Canvas reference = graphics::CanvasOf(expected);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    const Color skies[] = {0x8FD3FF, 0x8FD3FE, 0x203040};
    int sky = 0;
    std::vector<Sprite> sprites(8);
    for (Sprite& s : sprites) s = {pick(3), pick(700) - 40, pick(520) - 20, pick(4) != 0, pick(8) == 0, 128};
    graphics::TakeChangedRect();
    std::vector<std::uint32_t> before = expected.pixels;
    int partFrames = 0;  // given less than the whole screen
    for (int frame = 0; frame < 1500; ++frame) {
        // Most frames start by covering the screen and change a little; some change all of
        // it, some cover nothing, some are looked at half way, and some are written to between.
        if (pick(30) == 0) sky = pick(3);
        for (Sprite& s : sprites)
            if (pick(4) == 0) s.x += pick(9) - 4, s.y += pick(5) - 2;
        Sprite& altered = sprites[static_cast<std::size_t>(pick(static_cast<int>(sprites.size())))];
        switch (pick(12)) {
            case 0:
                altered.picture = altered.picture == 0 ? 1 : 0;
                break;
            case 1:
                altered.transparent = !altered.transparent;
                break;
            case 2:
                altered.add = !altered.add;
                break;
            case 3:
                altered.param ^= 1;
                break;
            default:
                break;
        }
        if (pick(10) == 0) sprites.erase(sprites.begin() + pick(static_cast<int>(sprites.size())));
        if (pick(10) == 0 || sprites.empty())
            sprites.insert(sprites.begin() + pick(static_cast<int>(sprites.size()) + 1),
                           Sprite{pick(3), pick(700) - 40, pick(520) - 20, pick(4) != 0, pick(8) == 0, 128});
        const int start = pick(12);
        if (start == 0) {
            // Wider than the screen: it covers it wherever it moves by a little.
            const int x = -pick(3) * 30;
            const int y = -pick(3) * 30;
            ASSERT_EQ(DrawPicture(x, y, pictures[3].handle, 0), 0);
            graphics::DrawImage(reference, x, y, *pictures[3].image, false, {});
        } else if (start != 1) {
            ASSERT_EQ(FillBox(-5, -5, 700, 500, skies[sky], 1), 0);
            graphics::FillRect(reference, -5, -5, 700, 500, skies[sky], {});
        }
        ASSERT_EQ(FillBox(0, 380, 640, 480, 0x3C9A00, 1), 0);
        graphics::FillRect(reference, 0, 380, 640, 480, 0x3C9A00, {});
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const Sprite& s = sprites[i];
            const graphics::Blend blend{s.add ? kBlendAdd : kBlendNone, s.param};
            SetBlendMode(blend.mode, blend.param);
            ASSERT_EQ(DrawPicture(s.x, s.y, pictures[s.picture].handle, s.transparent), 0);
            graphics::DrawImage(reference, s.x, s.y, *pictures[s.picture].image, s.transparent, blend);
            SetBlendMode(kBlendNone, 0);
            if (i == 3 && pick(40) == 0) {
                ASSERT_EQ(graphics::BackBufferToRead().pixels, expected.pixels) << "frame " << frame << ", half way";
            }
        }
        if (pick(20) == 0) {
            SetBlendMode(kBlendAdd, 200);
            FillBox(0, 0, 640, 480, 0xFFFFFF, 1);
            graphics::FillRect(reference, 0, 0, 640, 480, 0xFFFFFF, {kBlendAdd, 200});
            SetBlendMode(kBlendNone, 0);
        }
        FillBox(10, 10, 50 + frame % 3, 26, 0xFFFFFF, 0);
        for (const auto& [x1, y1, x2, y2] :
             {std::array{10, 10, 50 + frame % 3, 11}, std::array{10, 25, 50 + frame % 3, 26},
              std::array{10, 11, 11, 25}, std::array{49 + frame % 3, 11, 50 + frame % 3, 25}})
            graphics::FillRect(reference, x1, y1, x2, y2, 0xFFFFFF, {});
        ASSERT_EQ(graphics::BackBufferToRead().pixels, expected.pixels) << "frame " << frame;
        // What a screen that keeps the frame before would be given: every pixel that changed.
        const graphics::ScreenRect changed = graphics::TakeChangedRect();
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + x;
                const bool inside = x >= changed.x1 && x < changed.x2 && y >= changed.y1 && y < changed.y2;
                if (!inside && expected.pixels[at] != before[at])
                    FAIL() << "frame " << frame << ": pixel " << x << "," << y << " changed outside the rectangle";
            }
        if (changed != graphics::ScreenRect{0, 0, kScreenWidth, kScreenHeight}) ++partFrames;
        before = expected.pixels;
        if (pick(40) == 0) {
            graphics::BackBuffer().pixels[1000] ^= 0x00FFFFFF;
            expected.pixels[1000] ^= 0x00FFFFFF;
            EXPECT_EQ(graphics::TakeChangedRect(), (graphics::ScreenRect{0, 0, kScreenWidth, kScreenHeight}));
            before = expected.pixels;
        }
    }
    EXPECT_GT(partFrames, 500);
}

}  // namespace
}  // namespace kit::test
