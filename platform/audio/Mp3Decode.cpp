// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// MP3 decoding with libmpg123, fed the file a piece at a time.
#include "platform/audio/Mp3Decode.h"

#include <mpg123.h>

#include <algorithm>
#include <memory>

namespace kit::audio {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Mpg123 = std::unique_ptr<mpg123_handle, HandleDeleter>;

// Only needed by libmpg123 before 1.27, harmless after.
bool LibraryReady() {
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

// Every rate libmpg123 knows, mono or stereo, always as s16 at the file's own rate.
Mpg123 OpenDecoder() {
    Mpg123 handle(mpg123_new(nullptr, nullptr));
    if (!handle) return nullptr;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle.get()) != MPG123_OK) return nullptr;
    return handle;
}

// Feeds libmpg123 the file's bytes as it asks for them, so that it never holds a copy of a
// whole file (a cover picture alone may be megabytes).
class Feeder {
public:
    explicit Feeder(SoundBytes& bytes) : bytes_(bytes) {}
    // False at the end of the file.
    bool FeedMore(mpg123_handle* handle) {
        const std::size_t got = bytes_.ReadAt(at_, chunk_, sizeof(chunk_));
        at_ += got;
        return got > 0 && mpg123_feed(handle, chunk_, got) == MPG123_OK;
    }
    // The next frame's samples (in libmpg123's buffer), fed more of the file while it needs it;
    // libmpg123's result for that frame.
    int DecodeFrame(mpg123_handle* handle, unsigned char** audio, std::size_t* bytes) {
        off_t frameNumber = 0;
        int result = MPG123_NEED_MORE;
        do {
            result = mpg123_decode_frame(handle, &frameNumber, audio, bytes);
        } while (result == MPG123_NEED_MORE && FeedMore(handle));
        return result;
    }

private:
    SoundBytes& bytes_;
    std::uint64_t at_ = 0;
    unsigned char chunk_[64 * 1024];
};

int SamplesPerFrame(const mpg123_frameinfo2& info) {
    if (info.layer == 1) return 384;
    if (info.layer == 2 || info.version == MPG123_1_0) return 1152;
    return 576;  // layer III of MPEG-2 and 2.5
}

// The decoded length in sample frames, from the frame headers alone (a millisecond for a
// long track), or -1 when it is not certain. Without a LAME tag's encoder delay, every frame
// decodes to its full count of samples. With one, libmpg123 trims the delay and padding, and
// its length is exact if the tag counts exactly the frames the data holds: the tag alone
// would trust a cut file, or two files stitched together, to be as long as it says.
std::int64_t ExactLength(SoundBytes& bytes) {
    Mpg123 handle = OpenDecoder();
    if (!handle) return -1;
    auto feeder = std::make_unique<Feeder>(bytes);
    off_t framesInData = 0;
    off_t framesInTag = 0;
    off_t tagLength = -1;
    std::int64_t samples = 0;
    mpg123_frameinfo2 first{};
    int result = MPG123_OK;
    for (;;) {
        result = mpg123_framebyframe_next(handle.get());
        if (result == MPG123_NEED_MORE && feeder->FeedMore(handle.get())) continue;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) break;
        mpg123_frameinfo2 info{};
        if (mpg123_info2(handle.get(), &info) != MPG123_OK) return -1;
        if (framesInData++ == 0) {
            first = info;
            framesInTag = mpg123_framelength(handle.get());
            tagLength = mpg123_length(handle.get());
        } else if (info.rate != first.rate || (info.mode == MPG123_M_MONO) != (first.mode == MPG123_M_MONO)) {
            return -1;  // a change of format breaks the decode there
        }
        samples += SamplesPerFrame(info);
    }
    if (result != MPG123_NEED_MORE || framesInData == 0) return -1;
    long accurate = 0;
    long stitched = 1;
    long delay = -1;
    if (mpg123_getstate(handle.get(), MPG123_FRANKENSTEIN, &stitched, nullptr) != MPG123_OK || stitched != 0 ||
        mpg123_getstate(handle.get(), MPG123_ENC_DELAY, &delay, nullptr) != MPG123_OK)
        return -1;
    if (delay < 0) return samples;  // no encoder delay known: nothing is trimmed
    // LAME counts its tag frame among an MPEG-2 file's frames, not among an MPEG-1 file's.
    const bool allThere = framesInTag == framesInData || framesInTag == framesInData + 1;
    if (!allThere || tagLength <= 0 || tagLength > samples - delay ||
        mpg123_getstate(handle.get(), MPG123_ACCURATE, &accurate, nullptr) != MPG123_OK || accurate != 1)
        return -1;
    return tagLength;
}

class Mp3Source final : public SoundSource {
public:
    Mp3Source(std::unique_ptr<SoundBytes> bytes, std::unique_ptr<Feeder> feeder, Mpg123 decoder, int rate, int channels,
              std::int64_t frames)
        : bytes_(std::move(bytes)), feeder_(std::move(feeder)), decoder_(std::move(decoder)), channels_(channels) {
        rate_ = rate;
        frames_ = frames;
    }

    int Read(std::int16_t* out, int frames) override {
        int done = 0;
        while (done < frames) {
            if (left_ == 0 && !NextFrame()) break;
            const int count = std::min(frames - done, left_);
            for (int i = 0; i < count; ++i, ++done, at_ += channels_, --left_) {
                out[2 * done] = at_[0];
                out[2 * done + 1] = at_[channels_ - 1];  // mono plays on both sides
            }
        }
        return done;
    }

private:
    bool NextFrame() {
        if (ended_) return false;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        const int result = feeder_->DecodeFrame(decoder_.get(), &audio, &bytes);
        if (result != MPG123_OK) {
            ended_ = true;
            // The end of the data; anything else (a change of format too) breaks the stream.
            broken_ = result != MPG123_NEED_MORE && result != MPG123_DONE;
            return false;
        }
        at_ = reinterpret_cast<const std::int16_t*>(audio);
        left_ = static_cast<int>(bytes / (sizeof(std::int16_t) * static_cast<std::size_t>(channels_)));
        return true;
    }

    std::unique_ptr<SoundBytes> bytes_;
    std::unique_ptr<Feeder> feeder_;
    Mpg123 decoder_;
    int channels_ = 2;
    const std::int16_t* at_ = nullptr;  // in libmpg123's buffer, valid until the next decode
    int left_ = 0;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<SoundSource> OpenMp3(std::unique_ptr<SoundBytes> bytes, std::int64_t knownFrames) {
    if (!LibraryReady() || !bytes) return nullptr;
    const std::int64_t length = knownFrames >= 0 ? knownFrames : ExactLength(*bytes);
    Mpg123 decoder = OpenDecoder();
    if (!decoder) return nullptr;
    auto feeder = std::make_unique<Feeder>(*bytes);
    unsigned char* audio = nullptr;
    std::size_t size = 0;
    const int result = feeder->DecodeFrame(decoder.get(), &audio, &size);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (result != MPG123_NEW_FORMAT || mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK ||
        channels < 1 || channels > 2)
        return nullptr;
    return std::make_unique<Mp3Source>(std::move(bytes), std::move(feeder), std::move(decoder), static_cast<int>(rate),
                                       channels, length);
}

}  // namespace kit::audio
