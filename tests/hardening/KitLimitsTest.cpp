// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Damaged or odd files must not make the kit spin, wait or reserve memory for data that is not
// there: the line reader with a 1-byte buffer, PNG and WAV chunks claiming more than the file
// holds, pipes, devices and folders in place of files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "platform/audio/SoundDecode.h"
#include "platform/graphics/PngImage.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RowName.h"
#include "tests/support/WavFile.h"

namespace {

// The process's highest virtual size so far, in kB: a huge allocation raises it even when
// its pages are never touched.
long long PeakVirtualKb() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        long long kb = 0;
        if (key == "VmPeak:" && status >> kb) return kb;
    }
    return -1;
}

constexpr long long kAllowedGrowthKb = 128 * 1024;

void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (bigEndian ? 24 - 8 * i : 8 * i));
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(LineReaderLimits, AOneByteBufferIsRefusedAndTheFileStaysUnread) {
    fixtures::TempDir dir;
    fixtures::WriteFile(dir / "f.txt", "a,1\r\n");
    const FileHandle file = OpenDataFile((dir / "f.txt").c_str(), 0);
    ASSERT_NE(file, 0);
    char buffer[256] = "untouched";
    EXPECT_EQ(ReadDataLine(buffer, 1, file), -1);
    EXPECT_EQ(ReadDataLine(buffer, 0, file), -1);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(IsDataFileAtEnd(file), 0);
    EXPECT_EQ(ReadDataLine(buffer, 255, file), 0);
    EXPECT_STREQ(buffer, "a,1");
    EXPECT_EQ(IsDataFileAtEnd(file), 1);
    CloseDataFile(file);
}

// A 2×2 PNG with a text chunk before its pixels, so that the chunk's length can be damaged.
std::vector<std::uint8_t> PngWithTextChunk() {
    fixtures::TempDir dir;
    fixtures::WriteSolidPng(dir / "p.png", 2, 2, 0xFF102030);
    std::vector<std::uint8_t> png = Bytes(fixtures::ReadFile(dir / "p.png"));
    const std::vector<std::uint8_t> text = {0, 0, 0, 4, 't', 'E', 'X', 't', 'a', 0, 'b', 'c', 0, 0, 0, 0};
    png.insert(png.begin() + 33, text.begin(), text.end());  // right after the header chunk
    return png;
}

TEST(PngLimits, IntactChunksStillDecode) {
    std::vector<std::uint8_t> png = PngWithTextChunk();
    png.insert(png.end(), {'j', 'u', 'n', 'k'});  // bytes after the end chunk do not matter
    kit::Image image;
    ASSERT_TRUE(kit::DecodePng(png.data(), png.size(), &image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.pixels[3], 0xFF102030u);
}

TEST(PngLimits, AChunkClaimingAGigabyteIsRefusedWithoutReservingIt) {
    // The whole file, and the file cut right after the chunk's length and type, or a little later.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{33 + 8}, std::size_t{33 + 8 + 4 + 2}})
        for (const std::uint32_t claimed : {0x7FFFFFFFu, 0x41544144u, 0x01000000u, 0x2D000025u}) {
            std::vector<std::uint8_t> png = PngWithTextChunk();
            Put32(png, 33, claimed, true);
            if (keep != 0) png.resize(keep);
            const long long before = PeakVirtualKb();
            kit::Image image;
            EXPECT_FALSE(kit::DecodePng(png.data(), png.size(), &image)) << claimed << " " << keep;
            EXPECT_LT(PeakVirtualKb() - before, kAllowedGrowthKb) << claimed << " " << keep;
            EXPECT_TRUE(image.pixels.empty());
        }
}

std::vector<std::uint8_t> WavOf(int frames) {
    fixtures::TempDir dir;
    fixtures::WriteWav(dir / "t.wav", 2, 44100, fixtures::Constant(frames, 1234));
    return Bytes(fixtures::ReadFile(dir / "t.wav"));
}

struct WavDamage {
    const char* name;
    std::size_t lengthAt;  // 4: the RIFF length, 16: the format chunk's, 40: the data chunk's
    std::uint32_t claimed;
    bool decodes;
};

class WavLimits : public ::testing::TestWithParam<WavDamage> {};

TEST_P(WavLimits, ClaimedLengthsAreCutToTheFile) {
    std::vector<std::uint8_t> wav = WavOf(100);
    Put32(wav, GetParam().lengthAt, GetParam().claimed, false);
    const long long before = PeakVirtualKb();
    kit::Pcm pcm;
    EXPECT_EQ(kit::DecodeSoundMemory(wav.data(), wav.size(), &pcm), GetParam().decodes);
    EXPECT_LT(PeakVirtualKb() - before, kAllowedGrowthKb);
    if (GetParam().decodes) {
        ASSERT_EQ(pcm.Frames(), 100);  // the samples that are there are kept
        EXPECT_EQ(pcm.samples[199], 1234);
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, WavLimits,
                         ::testing::Values(WavDamage{"DataClaimsFourGigabytes", 40, 0xFFFF0000u, true},
                                           WavDamage{"DataClaimsOneByteTooMany", 40, 401, true},
                                           WavDamage{"RiffClaimsFourGigabytes", 4, 0xFFFFFFF0u, true},
                                           WavDamage{"FormatClaimsFourGigabytes", 16, 0xFFFFFFF0u, false}),
                         fixtures::RowName());

// A named pipe without a writer would block an ordinary open for ever, and /dev/zero never
// ends: neither counts as a file of the game's, whichever way it is loaded.
class NotARegularFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mkfifo(Fifo().c_str(), 0600), 0); }
    void TearDown() override {
        // Should an open wait on the pipe after all, a writer comes along to end the wait.
        if (!done_) {
            const int unblock = open(Fifo().c_str(), O_RDWR | O_NONBLOCK);
            if (unblock >= 0) close(unblock);
        }
    }
    std::string Fifo() const { return (dir_ / "pipe").string(); }
    fixtures::TempDir dir_;
    std::atomic<bool> done_{false};
};

TEST_F(NotARegularFile, PipesDevicesAndFoldersDoNotLoad) {
    std::thread watchdog([this] {
        for (int i = 0; i < 300 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!done_) {
            const int unblock = open(Fifo().c_str(), O_WRONLY);  // lets a waiting open return
            if (unblock >= 0) close(unblock);
        }
    });
    for (const std::string& path : {Fifo(), std::string("/dev/zero"), dir_.path().string()}) {
        EXPECT_EQ(OpenDataFile(path.c_str(), 0), 0) << path;
        kit::Image image;
        EXPECT_FALSE(kit::LoadPngFile(path.c_str(), &image)) << path;
        kit::Pcm pcm;
        EXPECT_FALSE(kit::DecodeSoundFile(path, &pcm)) << path;
    }
    done_ = true;
    watchdog.join();
}

TEST(PngLimits, AFileLargerThanAnyPictureIsNotRead) {
    fixtures::TempDir dir;
    const std::filesystem::path big = dir / "huge.png";
    fixtures::WriteFile(big, "");
    std::filesystem::resize_file(big, static_cast<std::uintmax_t>(kit::kMaxPictureFileBytes) + 1);  // sparse
    const long long before = PeakVirtualKb();
    kit::Image image;
    EXPECT_FALSE(kit::LoadPngFile(big.c_str(), &image));
    EXPECT_LT(PeakVirtualKb() - before, kAllowedGrowthKb);
}

}  // namespace
