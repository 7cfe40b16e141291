// Sound files to the mixer's PCM: reading, telling WAV from MP3, and converting with SDL.
#include "platform/audio/SoundDecode.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/audio/Mp3Decode.h"
#include "platform/files/RegularFile.h"

namespace kit {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
// Ten minutes of 48 kHz float stereo fits; a bigger file is not a sound of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
constexpr int kConvertChunkBytes = 64 * 1024;
// What real files use, with room; SDL 2.26's resampler overflows on rates in the millions.
constexpr int kMinInputRate = 1000;
constexpr int kMaxInputRate = 384000;

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

// Streams the samples through SDL's converter into an output sized up front from the input's
// length, so nothing grows while converting. SDL 2.26 drops part of the tail when a resampling
// stream is flushed: silence is fed after the sound and the output cut back to its true length.
bool ConvertToOutput(SDL_AudioFormat format, int channels, int rate, const Uint8* data,
                     std::size_t bytes, Pcm* out) {
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8u * static_cast<std::size_t>(channels);
    if (frameBytes == 0 || rate < kMinInputRate || rate > kMaxInputRate) return false;
    const std::size_t inputFrames = bytes / frameBytes;
    const std::uint64_t outputFrames = std::uint64_t{inputFrames} * kOutputRate / static_cast<std::uint64_t>(rate);
    if (outputFrames == 0 || outputFrames > kMaxSoundFrames) return false;
    if (format == AUDIO_S16SYS && channels == kOutputChannels && rate == kOutputRate) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(data);
        out->samples.assign(samples, samples + inputFrames * kOutputChannels);
        return true;
    }
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(SDL_NewAudioStream(
        format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, kOutputChannels, kOutputRate));
    if (!stream) return false;
    out->samples.assign(outputFrames * kOutputChannels, 0);
    std::size_t filled = 0;
    const auto drain = [&] {
        while (filled < out->samples.size()) {
            const int got = SDL_AudioStreamGet(stream.get(), out->samples.data() + filled,
                                               static_cast<int>(std::min<std::size_t>(
                                                   kConvertChunkBytes, (out->samples.size() - filled) * 2)));
            if (got <= 0) return got == 0;
            filled += static_cast<std::size_t>(got) / sizeof(std::int16_t);
        }
        return true;
    };
    const auto put = [&](const void* chunk, std::size_t size) {
        return SDL_AudioStreamPut(stream.get(), chunk, static_cast<int>(size)) == 0 && drain();
    };
    const std::size_t wholeBytes = inputFrames * frameBytes;
    for (std::size_t offset = 0; offset < wholeBytes; offset += kConvertChunkBytes)
        if (!put(data + offset, std::min<std::size_t>(kConvertChunkBytes, wholeBytes - offset))) return false;
    // A tenth of a second of silence, more than SDL ever holds back; unsigned 8-bit rests at 0x80.
    const Uint8 silent = format == AUDIO_U8 ? 0x80 : 0;
    const std::vector<Uint8> silence(static_cast<std::size_t>(rate / 10 + 1) * frameBytes, silent);
    return put(silence.data(), silence.size()) && SDL_AudioStreamFlush(stream.get()) == 0 && drain();
}

void PutLittleEndian32(std::uint8_t* p, std::size_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t LittleEndian32(const std::uint8_t* p) {
    return std::size_t{p[0]} | std::size_t{p[1]} << 8 | std::size_t{p[2]} << 16 | std::size_t{p[3]} << 24;
}

// SDL allocates a chunk's declared length before reading it, so a damaged header could ask for
// gigabytes. A chunk that runs past the end of the file is cut to what is there, which keeps
// the part of a truncated file that exists. Returns the patched copy, or nothing when no chunk
// needed it.
std::vector<std::uint8_t> FitWavChunks(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> fitted;
    const auto patch = [&](std::size_t at, std::size_t length) {
        if (fitted.empty()) fitted.assign(data, data + size);
        PutLittleEndian32(fitted.data() + at, length);
    };
    if (LittleEndian32(data + 4) > size - 8) patch(4, size - 8);
    constexpr std::size_t kChunkHeader = 8;
    for (std::size_t pos = 12; pos + kChunkHeader <= size;) {
        const std::size_t length = LittleEndian32(data + pos + 4);
        if (length > size - pos - kChunkHeader) {
            patch(pos + 4, size - pos - kChunkHeader);
            break;
        }
        pos += kChunkHeader + length + (length & 1);
    }
    return fitted;
}

bool DecodeWav(const std::uint8_t* data, std::size_t size, Pcm* out) {
    const std::vector<std::uint8_t> fitted = FitWavChunks(data, size);
    if (!fitted.empty()) data = fitted.data();
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!source) return false;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) return false;
    const std::unique_ptr<Uint8, WavDeleter> owned(buffer);
    return ConvertToOutput(spec.format, spec.channels, spec.freq, buffer, length, out);
}

bool DecodeMp3ToOutput(const std::uint8_t* data, std::size_t size, Pcm* out) {
    NativePcm native;
    if (!DecodeMp3(data, size, kMaxSoundSeconds, &native)) return false;
    if (native.channels == kOutputChannels && native.rate == kOutputRate) {
        out->samples = std::move(native.samples);  // the usual case: no copy of the whole track
        return true;
    }
    return ConvertToOutput(AUDIO_S16SYS, native.channels, native.rate,
                           reinterpret_cast<const Uint8*>(native.samples.data()),
                           native.samples.size() * sizeof(std::int16_t), out);
}

}  // namespace

bool DecodeSoundMemory(const std::uint8_t* data, std::size_t size, Pcm* out) {
    out->samples.clear();
    const bool decoded = size > 0 && size <= kMaxFileBytes &&
                         (IsWavData(data, size) ? DecodeWav(data, size, out)
                                            : DecodeMp3ToOutput(data, size, out));
    if (!decoded) *out = Pcm{};
    return decoded;
}

bool DecodeSoundFile(const std::string& path, Pcm* out) {
    std::vector<std::uint8_t> bytes;
    if (!ReadSoundFile(path, &bytes)) {
        *out = Pcm{};
        return false;
    }
    return DecodeSoundMemory(bytes.data(), bytes.size(), out);
}

bool ReadSoundFile(const std::string& path, std::vector<std::uint8_t>* bytes) {
    return ReadRegularFile(path.c_str(), static_cast<long long>(kMaxFileBytes), bytes) && !bytes->empty();
}

bool IsWavData(const std::uint8_t* data, std::size_t size) {
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

}  // namespace kit
