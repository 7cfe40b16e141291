// MP3 decoding with libmpg123, fed the whole file from memory.
#include "platform/audio/Mp3Decode.h"

#include <mpg123.h>

#include <algorithm>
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

}  // namespace

bool DecodeMp3(const std::uint8_t* data, std::size_t size, int maxSeconds, NativePcm* out) {
    *out = NativePcm{};
    if (!LibraryReady() || size == 0) return false;
    Mpg123 handle = OpenDecoder();
    if (!handle || mpg123_feed(handle.get(), data, size) != MPG123_OK || !Decode(handle.get(), maxSeconds, out) ||
        out->samples.empty()) {
        *out = NativePcm{};
        return false;
    }
    return true;
}

}  // namespace kit
