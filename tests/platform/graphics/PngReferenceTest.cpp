// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The kit's PNG decoding and opaque drawing checked pixel for pixel against ImageMagick's decode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "platform/Platform.h"
#include "platform/graphics/PngImage.h"
#include "platform/graphics/ScreenOrder.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Processes.h"
#include "tests/support/RowName.h"

namespace kit::test {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// ImageMagick's decode of `file` as raw samples (`map` is rgba or rgb) after `options`, written
// to `out` and read back; empty when convert failed.
std::vector<std::uint8_t> MagickRaw(const fs::path& file, const std::string& options, const std::string& map,
                                    const fs::path& out) {
    fs::remove(out);
    fixtures::Output("convert " + Quoted(file) + " " + options + " " + map + ":" + Quoted(out) + " 2>&1");
    return fixtures::ReadBytes(out);
}

// libpng's manual has two ways down from 16 bits: png_set_scale_16, "accurately", which its
// source gives as round(V / 257) (no ties: 257 is odd), and png_set_strip_16, which keeps the
// high byte. The kit asks for png_set_scale_16.
std::uint32_t Rounded(std::uint32_t v) { return (2 * v + 257) / 514; }
std::uint32_t Chopped(std::uint32_t v) { return v >> 8; }

// 16-bit big-endian samples brought down to 8 bits by `reduce`.
std::vector<std::uint8_t> Narrowed(const std::vector<std::uint8_t>& wide, std::uint32_t (*reduce)(std::uint32_t)) {
    std::vector<std::uint8_t> narrow;
    for (std::size_t i = 0; i + 1 < wide.size(); i += 2)
        narrow.push_back(static_cast<std::uint8_t>(reduce(std::uint32_t{wide[i]} << 8 | wide[i + 1])));
    return narrow;
}

// ImageMagick's decode as 8-bit samples. Its own `-depth 8` is not libpng's rounding: on this
// Q16 build it floors v * 255 / 65535 for colour and, as it keeps opacity rather than alpha,
// rounds alpha up, so each sample may be one step off the kit's (measured on the Rgba16 row).
// A 16-bit file is therefore taken at 16 bits and brought down by libpng's documented rule,
// which makes the comparison exact.
std::vector<std::uint8_t> MagickSamples(const fs::path& file, const std::string& options, const std::string& map,
                                        const fs::path& out, int bitDepth) {
    if (bitDepth != 16) return MagickRaw(file, options + " -depth 8", map, out);
    return Narrowed(MagickRaw(file, options + " -depth 16 -endian MSB", map, out), Rounded);
}

// 8-bit RGBA samples as 0xAARRGGBB, the kit's order.
std::vector<std::uint32_t> ArgbOf(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint32_t> argb;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        argb.push_back(std::uint32_t{rgba[i + 3]} << 24 | std::uint32_t{rgba[i]} << 16 |
                       std::uint32_t{rgba[i + 1]} << 8 | rgba[i + 2]);
    return argb;
}

// 8-bit RGB samples as 0xRRGGBB, a screen colour.
std::vector<std::uint32_t> RgbOf(const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        colours.push_back(std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    return colours;
}

// "" when the two pictures agree; otherwise how many pixels differ and the first that does.
std::string Differences(const std::vector<std::uint32_t>& kit, const std::vector<std::uint32_t>& magick, int width) {
    if (kit.size() != magick.size())
        return "the kit has " + std::to_string(kit.size()) + " pixels, ImageMagick " + std::to_string(magick.size());
    std::size_t differ = 0;
    std::size_t first = 0;
    for (std::size_t i = kit.size(); i-- > 0;)
        if (kit[i] != magick[i]) {
            ++differ;
            first = i;
        }
    if (differ == 0) return "";
    std::ostringstream text;
    text << differ << " of " << kit.size() << " pixels differ; the first at (" << first % std::size_t(width) << ","
         << first / std::size_t(width) << "): kit " << std::hex << kit[first] << ", ImageMagick " << magick[first];
    return text.str();
}

// What a PNG's own bytes say it is: IHDR's fields, and which of the chunks that change its
// decoding it carries.
struct Header {
    int bitDepth = 0;
    int colourType = -1;
    int interlace = -1;
    bool trns = false;
    bool gamma = false;
};

Header ReadHeader(const std::vector<std::uint8_t>& png) {
    Header header;
    const auto word = [&](std::size_t at) {
        return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 | std::uint32_t{png[at + 2]} << 8 |
               png[at + 3];
    };
    for (std::size_t pos = 8; pos + 12 <= png.size(); pos += 12 + word(pos)) {
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(pos) + 4,
                               png.begin() + static_cast<std::ptrdiff_t>(pos) + 8);
        if (type == "IHDR" && pos + 21 <= png.size()) {
            header.bitDepth = png[pos + 16];
            header.colourType = png[pos + 17];
            header.interlace = png[pos + 20];
        }
        header.trns = header.trns || type == "tRNS";
        header.gamma = header.gamma || type == "gAMA";
        if (type == "IEND") break;
    }
    return header;
}

// The kit's own decode against ImageMagick's of the same file: size, every channel of every
// pixel, and whether it has alpha. `scratch` takes ImageMagick's output.
void ExpectDecodedAsImageMagickDoes(const fs::path& file, const fs::path& scratch, const Header& header,
                                    bool hasAlpha) {
    std::istringstream size(fixtures::Output("identify -format '%w %h' " + Quoted(file)));
    int width = 0;
    int height = 0;
    size >> width >> height;
    ASSERT_GT(width, 0) << "identify cannot read it";
    Image image;
    ASSERT_TRUE(LoadPngFile(file.string().c_str(), &image));
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.hasAlpha, hasAlpha);
    const std::vector<std::uint8_t> rgba = MagickSamples(file, "", "rgba", scratch, header.bitDepth);
    ASSERT_EQ(rgba.size(), std::size_t(width) * std::size_t(height) * 4);
    EXPECT_EQ(Differences(image.pixels, ArgbOf(rgba), width), "");
}

// Every picture the game ships, found by walking data/, so that a new one is covered as it comes.
TEST(PngReference, EveryShippedPictureDecodesAsImageMagickDecodesIt) {
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(LORIMELL_DATA_DIR)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file() && extension == ".png") pictures.push_back(entry.path());
    }
    std::sort(pictures.begin(), pictures.end());
    ASSERT_FALSE(pictures.empty()) << "no PNG under " << LORIMELL_DATA_DIR;
    const fixtures::TempDir scratch;
    for (const fs::path& picture : pictures) {
        SCOPED_TRACE(picture.string());
        const Header header = ReadHeader(fixtures::ReadBytes(picture));
        const bool hasAlpha = header.colourType == 4 || header.colourType == 6 || header.trns;
        ExpectDecodedAsImageMagickDoes(picture, scratch / "picture.rgba", header, hasAlpha);
    }
}

// One PNG kind, made by ImageMagick from the source picture (kMakeSource), and what the file's
// bytes must say it is: a row that made another kind would test nothing.
struct Kind {
    const char* name;
    const char* make;  // run in the scratch folder, turning src.png into pic.png
    int colourType;    // 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA
    int bitDepth;
    bool interlaced;  // Adam7
    bool trns;
    bool gamma;             // a gAMA chunk: ImageMagick writes one unless told not to
    int transparentColour;  // 0xRRGGBB that `make` turned transparent by name, or -1
    bool HasAlpha() const { return colourType == 4 || colourType == 6 || trns; }
};

// The row's name where GoogleTest shows the row.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// 37x23, odd both ways, so that low-depth rows end inside a byte and the Adam7 passes end short:
// red across, green down, blue and alpha (0 to 1 in twelfths, so fully transparent pixels too,
// with colours under them) in stripes, all 16-bit.
constexpr const char* kMakeSource =
    "convert -size 37x23 xc:black -alpha set -channel R -fx 'i/(w-1)' -channel G -fx 'j/(h-1)' "
    "-channel B -fx '((5*i+3*j)%17)/16' -channel A -fx '((3*i+7*j)%13)/12' +channel -depth 16 src.png";

// ImageMagick leaves out bKGD so that it picks (or may be made to take) the smallest palette depth.
const Kind kKinds[] = {
    {"Palette8", "convert src.png -alpha off -colors 200 PNG8:pic.png", 3, 8, false, false, true, -1},
    {"Palette8BinaryTrns", "convert src.png -channel A -threshold 50% +channel PNG8:pic.png", 3, 8, false, true, true,
     -1},
    {"Palette8AlphaPerEntry", "convert src.png -colors 64 -depth 8 pic.png", 3, 8, false, true, true, -1},
    {"Palette4",
     "convert src.png -alpha off -colors 16 -define png:exclude-chunks=bKGD -define png:bit-depth=4 "
     "-define png:color-type=3 pic.png",
     3, 4, false, false, true, -1},
    {"Palette4Trns", "convert src.png -colors 12 -depth 8 -define png:exclude-chunks=bKGD pic.png", 3, 4, false, true,
     true, -1},
    {"Palette2",
     "convert src.png -alpha off -colors 4 -define png:exclude-chunks=bKGD -define png:bit-depth=2 "
     "-define png:color-type=3 pic.png",
     3, 2, false, false, true, -1},
    {"Palette2Trns", "convert src.png -colors 4 -depth 8 -define png:exclude-chunks=bKGD pic.png", 3, 2, false, true,
     true, -1},
    {"Palette1",
     "convert src.png -alpha off -colors 2 -define png:exclude-chunks=bKGD -define png:bit-depth=1 "
     "-define png:color-type=3 pic.png",
     3, 1, false, false, true, -1},
    {"Palette8Interlaced", "convert src.png -colors 64 -depth 8 -interlace PNG pic.png", 3, 8, true, true, true, -1},
    {"Palette2TrnsInterlaced",
     "convert src.png -colors 4 -depth 8 -define png:exclude-chunks=bKGD -interlace PNG pic.png", 3, 2, true, true,
     true, -1},
    {"Palette1Interlaced",
     "convert src.png -alpha off -colors 2 -interlace PNG -define png:exclude-chunks=bKGD -define png:bit-depth=1 "
     "-define png:color-type=3 pic.png",
     3, 1, true, false, true, -1},
    {"Grey1",
     "convert src.png -alpha off -colorspace Gray -depth 1 -define png:color-type=0 -define png:bit-depth=1 pic.png", 0,
     1, false, false, true, -1},
    {"Grey2",
     "convert src.png -alpha off -colorspace Gray -depth 2 -define png:color-type=0 -define png:bit-depth=2 pic.png", 0,
     2, false, false, true, -1},
    {"Grey4",
     "convert src.png -alpha off -colorspace Gray -depth 4 -define png:color-type=0 -define png:bit-depth=4 pic.png", 0,
     4, false, false, true, -1},
    {"Grey8",
     "convert src.png -alpha off -colorspace Gray -depth 8 -define png:color-type=0 -define png:bit-depth=8 pic.png", 0,
     8, false, false, true, -1},
    {"Grey16",
     "convert src.png -alpha off -colorspace Gray -depth 16 -define png:color-type=0 -define png:bit-depth=16 pic.png",
     0, 16, false, false, true, -1},
    // Without gAMA, libpng may take 16-bit samples for linear light: they are the colours stored.
    {"Grey16NoGamma",
     "convert src.png -alpha off -colorspace Gray -depth 16 -define png:exclude-chunks=gAMA -define png:color-type=0 "
     "-define png:bit-depth=16 pic.png",
     0, 16, false, false, false, -1},
    {"Grey2Interlaced",
     "convert src.png -alpha off -colorspace Gray -depth 2 -interlace PNG -define png:color-type=0 "
     "-define png:bit-depth=2 pic.png",
     0, 2, true, false, true, -1},
    {"GreyAlpha8", "convert src.png -colorspace Gray -depth 8 -define png:color-type=4 pic.png", 4, 8, false, false,
     true, -1},
    {"GreyAlpha16", "convert src.png -colorspace Gray -depth 16 -define png:color-type=4 pic.png", 4, 16, false, false,
     true, -1},
    {"GreyAlpha8Interlaced",
     "convert src.png -colorspace Gray -depth 8 -interlace PNG -define png:color-type=4 pic.png", 4, 8, true, false,
     true, -1},
    // ImageMagick writes a grey tRNS out of range below 8 bits and then drops it, so none of those.
    // A block painted in the colour made transparent, so that the gradient stays whole around it.
    {"GreyTrns8",
     "convert src.png -alpha off -colorspace Gray -depth 8 -fill 'gray(85)' +antialias -draw 'rectangle 3,4 8,9' "
     "-transparent 'gray(85)' -define png:color-type=0 -define png:bit-depth=8 pic.png",
     0, 8, false, true, true, 0x555555},
    {"GreyTrns16",
     "convert src.png -alpha off -colorspace Gray -fill 'gray(85)' +antialias -draw 'rectangle 3,4 8,9' "
     "-transparent 'gray(85)' -define png:color-type=0 -define png:bit-depth=16 pic.png",
     0, 16, false, true, true, 0x555555},
    {"Rgb8", "convert src.png -alpha off PNG24:pic.png", 2, 8, false, false, true, -1},
    {"Rgba8", "convert src.png PNG32:pic.png", 6, 8, false, false, true, -1},
    {"Rgb16", "convert src.png -alpha off PNG48:pic.png", 2, 16, false, false, true, -1},
    {"Rgba16", "convert src.png PNG64:pic.png", 6, 16, false, false, true, -1},
    {"Rgb16NoGamma", "convert src.png -alpha off -define png:exclude-chunks=gAMA,cHRM PNG48:pic.png", 2, 16, false,
     false, false, -1},
    {"Rgba16NoGamma", "convert src.png -define png:exclude-chunks=gAMA,cHRM PNG64:pic.png", 6, 16, false, false, false,
     -1},
    {"RgbTrns8",
     "convert src.png -alpha off -depth 8 -fill 'rgb(85,170,255)' +antialias -draw 'rectangle 3,4 8,9' "
     "-transparent 'rgb(85,170,255)' -define png:color-type=2 pic.png",
     2, 8, false, true, true, 0x55AAFF},
    {"RgbTrns16",
     "convert src.png -alpha off -fill 'rgb(85,170,255)' +antialias -draw 'rectangle 3,4 8,9' "
     "-transparent 'rgb(85,170,255)' -define png:color-type=2 -define png:bit-depth=16 pic.png",
     2, 16, false, true, true, 0x55AAFF},
    {"RgbTrns8Interlaced",
     "convert src.png -alpha off -depth 8 -fill 'rgb(85,170,255)' +antialias -draw 'rectangle 3,4 8,9' "
     "-transparent 'rgb(85,170,255)' -interlace PNG -define png:color-type=2 pic.png",
     2, 8, true, true, true, 0x55AAFF},
    {"Rgb8Interlaced", "convert src.png -alpha off -interlace PNG PNG24:pic.png", 2, 8, true, false, true, -1},
    {"Rgba8Interlaced", "convert src.png -interlace PNG PNG32:pic.png", 6, 8, true, false, true, -1},
    // Debian 12's libpng 1.6.39-2+deb12u4 gets these two wrong through its simplified API, which
    // the kit once read with: its 16-to-8 path for Adam7 pictures loses what the earlier passes
    // put in the even rows. The row-by-row reader the kit uses now reads them right.
    {"Rgba16Interlaced", "convert src.png -interlace PNG PNG64:pic.png", 6, 16, true, false, true, -1},
    {"Grey16Interlaced",
     "convert src.png -alpha off -colorspace Gray -depth 16 -interlace PNG -define png:color-type=0 "
     "-define png:bit-depth=16 pic.png",
     0, 16, true, false, true, -1},
};

constexpr int kWidth = 37;
constexpr int kHeight = 23;
constexpr std::size_t kPixels = std::size_t{kWidth} * kHeight;

class MadePng : public GraphicsTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        fixtures::Output("cd " + Quoted(dir_.path()) + " && " + kMakeSource + " && " + GetParam().make + " 2>&1");
        ASSERT_TRUE(fs::exists(Picture())) << GetParam().make;
    }

    fs::path Picture() const { return dir_ / "pic.png"; }
    // ImageMagick's decode of the picture, 8 bits a sample (MagickSamples).
    std::vector<std::uint8_t> Decoded(const std::string& options, const std::string& map) const {
        return MagickSamples(Picture(), options, map, dir_ / "samples", GetParam().bitDepth);
    }
    // ImageMagick's decode of the picture as `options` (a -depth) make it.
    std::vector<std::uint8_t> Raw(const std::string& options, const std::string& map) const {
        return MagickRaw(Picture(), options, map, dir_ / "raw");
    }

    fixtures::TempDir dir_;
};

TEST_P(MadePng, IsTheKindItsRowNames) {
    const Kind& kind = GetParam();
    const Header header = ReadHeader(fixtures::ReadBytes(Picture()));
    EXPECT_EQ(header.colourType, kind.colourType);
    EXPECT_EQ(header.bitDepth, kind.bitDepth);
    EXPECT_EQ(header.interlace, kind.interlaced ? 1 : 0);
    EXPECT_EQ(header.trns, kind.trns);
    EXPECT_EQ(header.gamma, kind.gamma);
}

TEST_P(MadePng, DecodesAsImageMagickDecodesIt) {
    const Kind& kind = GetParam();
    ExpectDecodedAsImageMagickDoes(Picture(), dir_ / "pic.rgba", ReadHeader(fixtures::ReadBytes(Picture())),
                                   kind.HasAlpha());
    if (kind.bitDepth != 16) return;
    // The picture must tell libpng's two reductions apart, and ImageMagick's own 8-bit decode
    // stays within the one step its other rounding explains (see MagickSamples).
    const std::vector<std::uint8_t> wide = Raw("-depth 16 -endian MSB", "rgba");
    EXPECT_NE(Narrowed(wide, Rounded), Narrowed(wide, Chopped)) << "rounding and chopping give the same picture";
    Image image;
    ASSERT_TRUE(LoadPngFile(Picture().string().c_str(), &image));
    const std::vector<std::uint32_t> own = ArgbOf(Raw("-depth 8", "rgba"));
    ASSERT_EQ(own.size(), image.pixels.size());
    int furthest = 0;
    for (std::size_t i = 0; i < own.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int kit = static_cast<int>(image.pixels[i] >> shift & 0xFF);
            furthest = std::max(furthest, std::abs(kit - static_cast<int>(own[i] >> shift & 0xFF)));
        }
    EXPECT_LE(furthest, 1);
}

// Drawn opaque, every pixel shows its stored colour, whatever its alpha, over a screen of
// another colour that stays as it was around the picture.
TEST_P(MadePng, DrawnOpaqueShowsTheColoursStoredUnderItsAlpha) {
    const Kind& kind = GetParam();
    const std::vector<std::uint8_t> rgb = Decoded("-alpha off", "rgb");
    const std::vector<std::uint8_t> rgba = Decoded("", "rgba");
    ASSERT_EQ(rgb.size(), kPixels * 3);
    ASSERT_EQ(rgba.size(), kPixels * 4);
    const std::vector<std::uint32_t> stored = RgbOf(rgb);
    const std::vector<std::uint32_t> argb = ArgbOf(rgba);
    // -alpha off must give the colour in the file, not one laid over a background.
    std::vector<std::uint32_t> rgbOfArgb;
    for (const std::uint32_t pixel : argb) rgbOfArgb.push_back(pixel & 0xFFFFFFu);
    EXPECT_EQ(Differences(stored, rgbOfArgb, kWidth), "");
    // Where the row made a colour transparent by name, that colour is the reference under alpha 0,
    // known without any decoder.
    if (kind.transparentColour >= 0) {
        int transparent = 0;
        for (std::size_t i = 0; i < kPixels; ++i)
            if (argb[i] >> 24 == 0) {
                ++transparent;
                EXPECT_EQ(stored[i], static_cast<std::uint32_t>(kind.transparentColour)) << "pixel " << i;
            }
        EXPECT_GT(transparent, 0);
    }

    constexpr Color kScreen = 0x5A3C1E;
    constexpr int kX = 101;
    constexpr int kY = 57;
    FillBox(0, 0, kScreenWidth, kScreenHeight, kScreen, 1);
    const GraphHandle picture = LoadPicture(Picture().string().c_str(), 0);
    ASSERT_NE(picture, -1);
    ASSERT_EQ(DrawPicture(kX, kY, picture, 0), 0);
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) shown.push_back(graphics::RgbOf(Pixel(kX + x, kY + y)));
    EXPECT_EQ(Differences(shown, stored, kWidth), "");
    for (int x = kX - 1; x <= kX + kWidth; ++x) {
        EXPECT_EQ(graphics::RgbOf(Pixel(x, kY - 1)), kScreen) << x;
        EXPECT_EQ(graphics::RgbOf(Pixel(x, kY + kHeight)), kScreen) << x;
    }
    for (int y = kY; y < kY + kHeight; ++y) {
        EXPECT_EQ(graphics::RgbOf(Pixel(kX - 1, y)), kScreen) << y;
        EXPECT_EQ(graphics::RgbOf(Pixel(kX + kWidth, y)), kScreen) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(PngReference, MadePng, ::testing::ValuesIn(kKinds), fixtures::RowName{});

}  // namespace
}  // namespace kit::test
