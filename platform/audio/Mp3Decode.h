// MP3 to s16 samples in the file's own rate and channel count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

struct NativePcm {
    std::vector<std::int16_t> samples;  // interleaved
    int channels = 0;
    int rate = 0;
};

// False when the data holds no MP3 audio, breaks mid-stream, changes format, or runs past
// maxSeconds (decoding stops there, so a huge file never fills memory).
bool DecodeMp3(const std::uint8_t* data, std::size_t size, int maxSeconds, NativePcm* out);

}  // namespace kit
