// Small WAV files written byte by byte for the sound tests.
#include "tests/platform/audio/WavFile.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace kit::test {
namespace {

// Builds PCM WAV files in memory, low byte first whatever the host's byte order, and stores them
// for the sound tests. WriteWav appends the header fields and then the samples, so the order of
// its Put calls is the file's layout, and WriteBytes saves the result. Ramp and Constant supply
// stereo samples for it, and TempPath supplies names that keep the files of different tests apart.
void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Put16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Copies exactly four characters, without the terminating zero, so a tag must not be shorter.
void PutTag(std::vector<std::uint8_t>& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

}  // namespace

void WriteWav(const std::string& path, int channels, int rate, const std::vector<std::int16_t>& samples,
              std::uint32_t claimedDataBytes) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // Zero stands for the true size, so a false claim of zero bytes cannot be made.
    const std::uint32_t claimed = claimedDataBytes ? claimedDataBytes : dataBytes;
    std::vector<std::uint8_t> bytes;
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, so 400 data
    // bytes give 436.
    Put32(bytes, 36 + claimed);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, static_cast<std::uint16_t>(channels));
    Put32(bytes, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(bytes, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(bytes, static_cast<std::uint16_t>(channels * 2));
    Put16(bytes, 16);
    PutTag(bytes, "data");
    Put32(bytes, claimed);
    for (std::int16_t sample : samples) Put16(bytes, static_cast<std::uint16_t>(sample));
    WriteBytes(path, bytes);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The assertion leaves just this function, so a caller carries on after a failed write.
    ASSERT_TRUE(file.good()) << path;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes; a file that cannot be opened gives an empty
    // vector.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string TempPath(const std::string& name) {
    // Null outside a running test, so paths can be made just from within one.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::string(test->test_suite_name()) + "_" + test->name() + "_" + name;
    for (char& c : unique)
        if (c == '/') c = '_';  // parameterised test names hold slashes
    return ::testing::TempDir() + "lorimell_" + unique;
}

// Ramp(2) is 1, -1, 2, -2. Frames above 32767 would not fit the sample type.
std::vector<std::int16_t> Ramp(int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 1; i <= frames; ++i) {
        samples.push_back(static_cast<std::int16_t>(i));
        samples.push_back(static_cast<std::int16_t>(-i));
    }
    return samples;
}

std::vector<std::int16_t> Constant(int frames, std::int16_t value) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, value);
}

}  // namespace kit::test
