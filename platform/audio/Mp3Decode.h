// MP3 to s16 samples in the file's own rate and channel count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A stereo MP3 whose exact decoded length is known before decoding it, decoded a piece at a
// time into the caller's buffer. It gives exactly the samples DecodeMp3 gives.
class Mp3Stream {
public:
    struct Piece {
        int frames = 0;     // sample frames written
        bool more = false;  // false at the end, or when the stream broke off
    };

    // Null unless every MPEG frame is stereo at `rate` Hz, the file's Info tag gives its decoded
    // length, and the frames in the data are exactly those the tag counts (a cut or stitched
    // file is not); so also when it is longer than maxSeconds or holds no audio.
    static std::unique_ptr<Mp3Stream> Open(const std::uint8_t* data, std::size_t size, int rate, int maxSeconds);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    int Frames() const { return frames_; }
    // Decodes whole MPEG frames into `out` (interleaved stereo, room for `room` frames) until
    // at least `want` frames are written or the stream ends.
    Piece Decode(std::int16_t* out, int room, int want);

private:
    struct Handle;
    Mp3Stream(std::unique_ptr<Handle> handle, int frames);

    std::unique_ptr<Handle> handle_;
    int frames_ = 0;
};

}  // namespace kit
