// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Pictures shared between loads, decoded again when their file changes, and decoded ahead.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PngFixture.h"
#include "platform/Platform.h"
#include "platform/graphics/PictureCache.h"

namespace kit::test {
namespace {

namespace fs = std::filesystem;

// A w x 1 RGBA picture whose pixels count up from `first`, alpha 0 at both ends.
std::vector<unsigned char> Strip(int w, std::uint16_t first) {
    PngFixture fixture{PngKind::Rgba, w, 1, 8, std::vector<std::uint16_t>(static_cast<std::size_t>(w) * 4), {}, {}};
    for (int x = 0; x < w; ++x) {
        // Strip(4, 10) holds the greys 10, 11, 12 and 13.
        const auto v = static_cast<std::uint16_t>(first + x);
        const auto at = static_cast<std::size_t>(x) * 4;
        fixture.samples[at] = fixture.samples[at + 1] = fixture.samples[at + 2] = v;
        // With a width of 1 or 2 no pixel is opaque, so the tests use at least 3.
        fixture.samples[at + 3] = x == 0 || x == w - 1 ? 0 : 255;
    }
    return EncodePng(fixture);
}

class PictureCache : public GraphicsTest {};

TEST_F(PictureCache, LoadsOfOneFileShareTheDecodedPicture) {
    const std::string path = WriteTempFile("shared.png", Strip(4, 10));
    const auto first = graphics::LoadSharedPicture(path);
    ASSERT_NE(first, nullptr);
    // Pixel 1 is 10 + 1 = 11, or 0x0B, in each colour, under an alpha of 255 in the top byte.
    EXPECT_EQ(first->pixels[1], 0xFF0B0B0Bu);
    ASSERT_EQ(first->visible.size(), 1u);  // worked out at decode
    // The end is exclusive: of pixels 0 to 3 only 1 and 2 are opaque, so the one span runs from 1
    // to 3.
    EXPECT_EQ(first->visible[0].first, 1);
    EXPECT_EQ(first->visible[0].end, 3);
    // Compares pointers, so an equal copy decoded a second time would fail.
    EXPECT_EQ(graphics::LoadSharedPicture(path), first);
    // The added "." spells the same file another way, and it must still find the picture already
    // decoded.
    const fs::path spelled = fs::path(path).parent_path() / "." / "shared.png";
    EXPECT_EQ(graphics::LoadSharedPicture(spelled.string()), first);
}

TEST_F(PictureCache, ChangedFileIsDecodedAgain) {
    const std::string path = WriteTempFile("changing.png", Strip(4, 10));
    const auto before = graphics::LoadSharedPicture(path);
    // Same name, new contents; the width of 6 instead of 4 tells which decoding a load returns.
    WriteTempFile("changing.png", Strip(6, 50));
    const auto after = graphics::LoadSharedPicture(path);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->width, 6);
    EXPECT_EQ(before->width, 4);  // the old one lives on with whoever holds it
}

TEST_F(PictureCache, BrokenOrMissingFilesLoadAsMinusOne) {
    std::vector<unsigned char> broken = Strip(8, 0);
    // A PNG ends in a 12-byte IEND chunk, so cutting 16 bytes also takes the checksum of the chunk
    // before it. The start of the file is still a valid PNG.
    broken.resize(broken.size() - 16);
    const std::string cases[] = {WriteTempFile("broken.png", broken), WriteTempFile("text.png", {'h', 'i'}),
                                 WriteTempFile("nothing.png", {}) + ".missing"};
    for (const std::string& path : cases) {
        EXPECT_EQ(graphics::LoadSharedPicture(path), nullptr) << path;
        EXPECT_EQ(LoadPicture(path.c_str(), 0), -1) << path;
    }
    EXPECT_EQ(LoadPicture(nullptr, 0), -1);
}

TEST_F(PictureCache, ReleasingOneHandleLeavesTheOtherDrawing) {
    const std::string path = WriteTempFile("two.png", Strip(3, 100));
    // Two loads of one file give two handles, each released on its own, even though the decoded
    // picture may be shared.
    const GraphHandle a = LoadPicture(path.c_str(), 0);
    const GraphHandle b = LoadPicture(path.c_str(), 0);
    ASSERT_NE(a, -1);
    ASSERT_NE(b, -1);
    EXPECT_NE(a, b);
    EXPECT_EQ(ReleasePicture(a), 0);
    // A second release of the same handle is refused and must not count against b.
    EXPECT_EQ(ReleasePicture(a), -1);
    EXPECT_EQ(DrawPicture(0, 0, a, 1), -1);
    EXPECT_EQ(DrawPicture(5, 7, b, 1), 0);
    // The strip's middle pixel is 100 + 1 = 101, or 0x65, and lands at x 5 + 1. Its clear left end
    // leaves x 5 black.
    EXPECT_EQ(Pixel(6, 7), 0x656565u);
    EXPECT_EQ(Pixel(5, 7), 0u);
    int w = 0;
    int h = 0;
    EXPECT_EQ(GetPictureSize(b, &w, &h), 0);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 1);
}

TEST_F(PictureCache, PrefetchedPicturesLoadTheSame) {
    // The empty probe file is written only to learn where the temporary folder is.
    const fs::path folder = fs::path(WriteTempFile("probe.png", {})).parent_path() / "prefetch";
    fs::create_directories(folder / "deep");
    const std::string big = (folder / "deep" / "big.png").string();
    const std::string small = (folder / "small.png").string();
    WriteTempFile("prefetch/deep/big.png", Strip(40, 0));
    WriteTempFile("prefetch/small.png", Strip(3, 7));
    WriteTempFile("prefetch/notes.txt", {'x'});
    const std::vector<std::string> found = graphics::PictureFilesUnder(folder.string(), 10);
    EXPECT_EQ(found, (std::vector<std::string>{big, small}));  // largest first, PNGs only
    // Both PNGs qualify, so a limit of 1 has to drop one.
    EXPECT_EQ(graphics::PictureFilesUnder(folder.string(), 1).size(), 1u);

    graphics::PrefetchPictures(found);
    // Loaded straight after the prefetch is asked for, so the result must be right whether or not
    // the decoding ahead has reached this file.
    const auto picture = graphics::LoadSharedPicture(small);
    ASSERT_NE(picture, nullptr);
    // The strip starts at 7, so pixel 1 is 8 in each colour.
    EXPECT_EQ(picture->pixels[1], 0xFF080808u);
    EXPECT_EQ(graphics::LoadSharedPicture(big)->width, 40);
}

TEST_F(PictureCache, ClearingStopsALongQueueAndLoadsStillWork) {
    const std::string path = WriteTempFile("queued.png", Strip(64, 1));
    // None of the 5000 queued paths names the file written above, so the load below has to decode
    // it itself.
    graphics::PrefetchPictures(std::vector<std::string>(5000, path + ".gone"));
    graphics::ClearPictureCache();
    // Clearing must leave the cache usable: a load after it decodes as usual.
    const auto picture = graphics::LoadSharedPicture(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 64);
}

}  // namespace
}  // namespace kit::test
