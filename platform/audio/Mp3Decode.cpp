// MP3 decoding with libmpg123, fed the whole file from memory.
#include "platform/audio/Mp3Decode.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kit {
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

// Every rate libmpg123 knows, mono or stereo, always as s16: the converter does the rest.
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

bool Decode(mpg123_handle* handle, int maxSeconds, NativePcm* out) {
    std::size_t maxSamples = 0;
    for (;;) {
        off_t frameNumber = 0;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        const int result = mpg123_decode_frame(handle, &frameNumber, &audio, &bytes);
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) return true;
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) return false;
            if (out->rate != 0 && (out->rate != rate || out->channels != channels)) return false;
            out->rate = static_cast<int>(rate);
            out->channels = channels;
            maxSamples = static_cast<std::size_t>(rate) * static_cast<std::size_t>(channels) *
                         static_cast<std::size_t>(maxSeconds);
            // The whole track at once: growing by doubling copied it several times over.
            const off_t frames = mpg123_length(handle);
            if (frames > 0)
                out->samples.reserve(
                    std::min(maxSamples, static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels)));
            continue;
        }
        if (result != MPG123_OK) return false;
        const auto* samples = reinterpret_cast<const std::int16_t*>(audio);
        out->samples.insert(out->samples.end(), samples, samples + bytes / sizeof(std::int16_t));
        if (out->samples.size() > maxSamples) return false;
    }
}

// An open decoder already fed the whole file.
Mpg123 FedDecoder(const std::uint8_t* data, std::size_t size) {
    if (!LibraryReady() || size == 0) return nullptr;
    Mpg123 handle = OpenDecoder();
    if (!handle || mpg123_feed(handle.get(), data, size) != MPG123_OK) return nullptr;
    return handle;
}

// The decoded length in sample frames when it is known exactly before decoding, else -1.
// Only parses the frame headers, a fraction of a millisecond for a whole track: the Info tag
// alone would trust a cut file, or two files stitched together, to be as long as it says.
long ExactLength(const std::uint8_t* data, std::size_t size, long rate) {
    Mpg123 handle = FedDecoder(data, size);
    if (!handle) return -1;
    off_t framesInData = 0;
    off_t framesInTag = 0;
    off_t length = -1;
    int result = MPG123_OK;
    while ((result = mpg123_framebyframe_next(handle.get())) == MPG123_OK || result == MPG123_NEW_FORMAT) {
        mpg123_frameinfo2 info{};
        if (mpg123_info2(handle.get(), &info) != MPG123_OK || info.rate != rate || info.mode == MPG123_M_MONO)
            return -1;
        if (framesInData++ == 0) {
            framesInTag = mpg123_framelength(handle.get());
            length = mpg123_length(handle.get());
        }
    }
    long accurate = 0;
    long stitched = 1;
    if (result != MPG123_NEED_MORE || framesInData != framesInTag || length <= 0 ||
        mpg123_getstate(handle.get(), MPG123_ACCURATE, &accurate, nullptr) != MPG123_OK || accurate != 1 ||
        mpg123_getstate(handle.get(), MPG123_FRANKENSTEIN, &stitched, nullptr) != MPG123_OK || stitched != 0)
        return -1;
    return static_cast<long>(length);
}

}  // namespace

bool DecodeMp3(const std::uint8_t* data, std::size_t size, int maxSeconds, NativePcm* out) {
    *out = NativePcm{};
    Mpg123 handle = FedDecoder(data, size);
    if (!handle || !Decode(handle.get(), maxSeconds, out) || out->samples.empty()) {
        *out = NativePcm{};
        return false;
    }
    return true;
}

struct Mp3Stream::Handle {
    Mpg123 decoder;
};

Mp3Stream::Mp3Stream(std::unique_ptr<Handle> handle, int frames) : handle_(std::move(handle)), frames_(frames) {}

Mp3Stream::~Mp3Stream() = default;

std::unique_ptr<Mp3Stream> Mp3Stream::Open(const std::uint8_t* data, std::size_t size, int rate, int maxSeconds) {
    const long length = ExactLength(data, size, rate);
    if (length <= 0 || length > static_cast<long>(rate) * maxSeconds) return nullptr;
    // A decoder of its own, set up exactly as DecodeMp3's, so that the samples are the same.
    auto handle = std::make_unique<Handle>(Handle{FedDecoder(data, size)});
    if (!handle->decoder) return nullptr;
    off_t frameNumber = 0;
    unsigned char* audio = nullptr;
    std::size_t bytes = 0;
    long formatRate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_decode_frame(handle->decoder.get(), &frameNumber, &audio, &bytes) != MPG123_NEW_FORMAT ||
        mpg123_getformat(handle->decoder.get(), &formatRate, &channels, &encoding) != MPG123_OK || formatRate != rate ||
        channels != 2)
        return nullptr;
    return std::unique_ptr<Mp3Stream>(new Mp3Stream(std::move(handle), static_cast<int>(length)));
}

Mp3Stream::Piece Mp3Stream::Decode(std::int16_t* out, int room, int want) {
    Piece piece;
    while (piece.frames < want) {
        off_t frameNumber = 0;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        const int result = mpg123_decode_frame(handle_->decoder.get(), &frameNumber, &audio, &bytes);
        // A change of format mid-way breaks the stream, as it fails DecodeMp3.
        if (result != MPG123_OK) return piece;
        const auto frames = static_cast<int>(bytes / (2 * sizeof(std::int16_t)));
        const int fits = std::min(frames, room - piece.frames);
        std::memcpy(out + 2 * static_cast<std::size_t>(piece.frames), audio,
                    2 * sizeof(std::int16_t) * static_cast<std::size_t>(fits));
        piece.frames += fits;
        if (fits < frames) return piece;  // more than its length: not the file the tag described
    }
    piece.more = true;
    return piece;
}

}  // namespace kit
