// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Sound files to the mixer's PCM: reading, telling WAV from MP3, and the whole-file decode.
#include "platform/audio/SoundDecode.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/audio/Mp3Decode.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/SoundBytes.h"
#include "platform/audio/SoundSource.h"
#include "platform/files/RegularFile.h"

namespace kit {
namespace {

// Turns the bytes of a sound file into interleaved stereo s16. OpenSoundSource looks at the first
// 12 bytes: a WAV goes to a reader that streams plain PCM from the file, or failing that is loaded
// whole through SDL, and anything else goes to the MP3 decoder. Each path yields a SoundSource
// that hands out frames at the file's own rate. DecodeWhole drains such a source and resamples the
// lot to 44100 Hz, and the memory and file entry points end in that same pair of steps.
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr std::size_t kMaxFileBytes = kMaxSoundFileBytes;
// What real files use, with room.
constexpr int kMinInputRate = 1000;
constexpr int kMaxInputRate = 384000;

// Lets a unique_ptr own the SDL stream, so that each early return in OpenOtherWav releases it.
struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

void PutLittleEndian32(std::uint8_t* p, std::size_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t LittleEndian32(const std::uint8_t* p) {
    // Each byte is widened before its shift: as a plain int, a top byte of 128 or more would
    // overflow when shifted by 24.
    return std::size_t{p[0]} | std::size_t{p[1]} << 8 | std::size_t{p[2]} << 16 | std::size_t{p[3]} << 24;
}

// SDL allocates a chunk's declared length before reading it, so a damaged header could ask for
// gigabytes. A chunk that runs past the end of the file is cut to what is there, which keeps
// the part of a truncated file that exists. Returns the patched copy, or nothing when no chunk
// needed it.
std::vector<std::uint8_t> FitWavChunks(const std::uint8_t* data, std::size_t size) {
    // Stays empty until the first patch, so a sound file with honest lengths is never copied. The
    // size - 8 below needs at least 8 bytes, which the caller has from IsWavData's minimum of 12.
    std::vector<std::uint8_t> fitted;
    const auto patch = [&](std::size_t at, std::size_t length) {
        if (fitted.empty()) fitted.assign(data, data + size);
        PutLittleEndian32(fitted.data() + at, length);
    };
    // The RIFF length counts what follows its own 8-byte header: a 1000-byte file claiming 5000 is
    // patched to 992. A length that is too small is left as it is.
    if (LittleEndian32(data + 4) > size - 8) patch(4, size - 8);
    constexpr std::size_t kChunkHeader = 8;
    for (std::size_t pos = 12; pos + kChunkHeader <= size;) {
        const std::size_t length = LittleEndian32(data + pos + 4);
        // The loop condition keeps pos + 8 within the file, so this subtraction cannot wrap. In a
        // 1000-byte file, a chunk at 36 has at most 956 bytes of body.
        if (length > size - pos - kChunkHeader) {
            patch(pos + 4, size - pos - kChunkHeader);
            // A cut chunk now reaches the end of the file, so no other can follow it.
            break;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one pad byte, which its
        // length leaves out, so the step is 8 + 5 + 1 = 14.
        pos += kChunkHeader + length + (length & 1);
    }
    return fitted;
}

std::uint16_t LittleEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Uncompressed 8- and 16-bit WAV, mono or stereo, read from the file a piece at a time.
class WavSource final : public audio::SoundSource {
public:
    WavSource(std::unique_ptr<audio::SoundBytes> bytes, std::uint64_t dataAt, std::int64_t frames, int rate,
              int channels, int bytesPerSample)
        : bytes_(std::move(bytes)), at_(dataAt), channels_(channels), bytesPerSample_(bytesPerSample) {
        rate_ = rate;
        frames_ = frames;
    }

    int Read(std::int16_t* out, int frames) override {
        const auto frameBytes = static_cast<std::size_t>(channels_ * bytesPerSample_);
        int done = 0;
        while (done < frames && read_ < frames_) {
            // The smallest of what the caller still wants, what the sound still has and what the
            // buffer holds: 16384 bytes are 4096 frames of 16-bit stereo, or 16384 of 8-bit mono.
            const auto count = static_cast<int>(std::min<std::int64_t>(
                {frames - done, frames_ - read_, static_cast<std::int64_t>(sizeof(chunk_) / frameBytes)}));
            const std::size_t got = bytes_->ReadAt(at_, chunk_, static_cast<std::size_t>(count) * frameBytes);
            // A frame cut in half by a short read is dropped.
            const auto whole = static_cast<int>(got / frameBytes);
            for (int i = 0; i < whole; ++i, ++done) {
                for (int side = 0; side < 2; ++side) {
                    // For mono, min(side, 0) picks the same sample for both sides; for stereo,
                    // side 1 lies one sample further on.
                    const std::uint8_t* p = chunk_ + static_cast<std::size_t>(i) * frameBytes +
                                            static_cast<std::size_t>(std::min(side, channels_ - 1) * bytesPerSample_);
                    // 8-bit WAV is unsigned, resting at 128.
                    out[2 * done + side] = bytesPerSample_ == 1 ? static_cast<std::int16_t>((p[0] - 128) * 256)
                                                                : static_cast<std::int16_t>(LittleEndian16(p));
                }
            }
            at_ += static_cast<std::uint64_t>(whole) * frameBytes;
            read_ += whole;
            if (whole < count) {
                broken_ = true;  // the file shrank or cannot be read any more
                break;
            }
        }
        return done;
    }

private:
    std::unique_ptr<audio::SoundBytes> bytes_;
    std::uint64_t at_;
    int channels_;
    int bytesPerSample_;
    // Frames handed out so far; it moves together with at_, the byte offset of the next frame.
    std::int64_t read_ = 0;
    std::uint8_t chunk_[16384];
};

// Frames already converted to stereo s16 at their own rate.
class PcmSource final : public audio::SoundSource {
public:
    PcmSource(std::vector<std::int16_t> samples, int rate) : samples_(std::move(samples)) {
        rate_ = rate;
        frames_ = static_cast<std::int64_t>(samples_.size() / 2);
    }

    int Read(std::int16_t* out, int frames) override {
        // At the end this is 0, so further calls copy nothing and return 0.
        const int count = static_cast<int>(std::min<std::int64_t>(frames, frames_ - read_));
        std::memcpy(out, samples_.data() + 2 * read_, 2 * sizeof(std::int16_t) * static_cast<std::size_t>(count));
        read_ += count;
        return count;
    }

private:
    std::vector<std::int16_t> samples_;
    std::int64_t read_ = 0;
};

// The plain PCM WAVs (8 or 16 bits, mono or stereo) our own reader streams; null for the rest.
// A data chunk claiming more than the file holds keeps the frames that are there.
std::unique_ptr<audio::SoundSource> OpenPlainWav(std::unique_ptr<audio::SoundBytes>& bytes) {
    // Ownership is taken from `bytes` only when a WavSource is made. On each null return the
    // caller still holds them and can try another reader.
    const std::uint64_t size = bytes->Size();
    std::uint8_t format[40] = {};
    std::size_t formatLength = 0;
    for (std::uint64_t pos = 12; pos + 8 <= size;) {
        std::uint8_t header[8];
        if (bytes->ReadAt(pos, header, 8) != 8) return nullptr;
        const std::uint64_t length = LittleEndian32(header + 4);
        const std::uint64_t body = pos + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            // The fields read below reach byte 16 of the format chunk, so a shorter one is
            // refused.
            if (length < 16 || length > size - body) return nullptr;
            formatLength = static_cast<std::size_t>(std::min<std::uint64_t>(length, sizeof(format)));
            if (bytes->ReadAt(body, format, formatLength) != formatLength) return nullptr;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // The samples can't be interpreted without a format, so the "fmt " chunk has to come
            // before the data.
            if (formatLength == 0) return nullptr;
            const int tag = LittleEndian16(format);
            const int channels = LittleEndian16(format + 2);
            const auto rate = static_cast<long>(LittleEndian32(format + 4));
            const int bits = LittleEndian16(format + 14);
            constexpr int kPcm = 1;
            constexpr int kExtensible = 0xFFFE;
            // An extensible header keeps its real format tag in the first two bytes of the
            // subformat at offset 24, hence the 26 bytes needed.
            const bool pcm =
                tag == kPcm || (tag == kExtensible && formatLength >= 26 && LittleEndian16(format + 24) == kPcm);
            if (!pcm || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < kMinInputRate ||
                rate > kMaxInputRate)
                return nullptr;
            const auto frameBytes = static_cast<std::uint64_t>(channels * bits / 8);
            // With 16-bit stereo, a chunk claiming 1000 bytes where 402 are left gives 402 / 4 =
            // 100 frames, and the odd 2 bytes are ignored.
            const std::uint64_t there = std::min(length, size - body);
            return std::make_unique<WavSource>(std::move(bytes), body, static_cast<std::int64_t>(there / frameBytes),
                                               static_cast<int>(rate), channels, bits / 8);
        }
        if (length > size - body) return nullptr;
        pos = body + length + (length & 1);
    }
    return nullptr;
}

// Any other WAV SDL reads (float, 24-bit, ADPCM...), converted to stereo s16 at its own rate.
std::unique_ptr<audio::SoundSource> OpenOtherWav(audio::SoundBytes& sound) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(sound.Size()));
    if (sound.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) return nullptr;
    const std::vector<std::uint8_t> fitted = FitWavChunks(bytes.data(), bytes.size());
    const std::uint8_t* data = fitted.empty() ? bytes.data() : fitted.data();
    // SDL reads this memory in place, so `bytes` and `fitted` must outlive the load. A patched
    // copy has the same size as the original, and the file size cap keeps the cast within an int.
    SDL_RWops* file = SDL_RWFromConstMem(data, static_cast<int>(bytes.size()));
    if (!file) return nullptr;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `file` even when loading fails. `length` comes back in bytes.
    if (!SDL_LoadWAV_RW(file, 1, &spec, &buffer, &length)) return nullptr;
    const std::unique_ptr<Uint8, WavDeleter> owned(buffer);
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8u * spec.channels;
    if (frameBytes == 0 || spec.freq < kMinInputRate || spec.freq > kMaxInputRate) return nullptr;
    // The same rate in and out: SDL only changes the sample format and channels, exactly.
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kOutputChannels, spec.freq));
    const std::size_t frames = length / frameBytes;
    std::vector<std::int16_t> samples(frames * kOutputChannels);
    // Only whole frames are put in. The flush tells the stream that no more input comes, so that
    // it releases whatever it still holds back.
    if (!stream || SDL_AudioStreamPut(stream.get(), buffer, static_cast<int>(frames * frameBytes)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        return nullptr;
    // SDL counts in bytes, two for each sample; the result is cut below to what really came out.
    const int got = SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size() * 2));
    if (got < 0) return nullptr;
    samples.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t));
    return std::make_unique<PcmSource>(std::move(samples), spec.freq);
}
}  // namespace

std::unique_ptr<audio::SoundSource> audio::OpenSoundSource(std::unique_ptr<SoundBytes> bytes,
                                                           std::int64_t knownFrames) {
    if (!bytes || bytes->Size() == 0 || bytes->Size() > kMaxFileBytes) return nullptr;
    std::uint8_t start[12] = {};
    const std::size_t got = bytes->ReadAt(0, start, sizeof(start));
    // A file shorter than 12 bytes fails the WAV test and is tried as MP3. A WAV that neither
    // reader accepts is not tried as MP3.
    if (!IsWavData(start, got)) return OpenMp3(std::move(bytes), knownFrames);
    if (auto plain = OpenPlainWav(bytes)) return plain;
    return bytes ? OpenOtherWav(*bytes) : nullptr;
}

bool DecodeWhole(audio::SoundSource& source, Pcm* out) {
    *out = Pcm{};
    // All of the file's frames first, then converted in one go: the reference the streamed
    // decode in pieces must match.
    const auto limit = static_cast<std::size_t>(source.Rate()) * (kMaxSoundSeconds + 1);
    std::vector<std::int16_t> native;
    constexpr int kChunk = 4096;
    for (;;) {
        const std::size_t had = native.size();
        // Grown by a full chunk of 8192 samples, then trimmed to what arrived: a last read of 1000
        // frames leaves 2000 of them.
        native.resize(had + 2 * kChunk);
        const int got = source.Read(native.data() + had, kChunk);
        native.resize(had + 2 * static_cast<std::size_t>(got));
        // A short read means the end. A sound of exactly 8192 frames therefore takes a third read,
        // which returns 0.
        if (got < kChunk || native.size() / 2 > limit) break;
    }
    const auto frames = static_cast<std::int64_t>(native.size() / 2);
    const audio::Resampler resampler(source.Rate(), kOutputRate);
    const std::int64_t outputFrames = resampler.OutputFrames(frames);
    // A source that broke off is refused whole, even if some frames were read. `out` is filled
    // only after this check, so it stays empty on failure.
    if (source.Broken() || outputFrames <= 0 || outputFrames > kMaxSoundFrames) return false;
    out->samples.resize(2 * static_cast<std::size_t>(outputFrames));
    resampler.Render(native.data(), 0, frames, 0, static_cast<int>(outputFrames), out->samples.data());
    return true;
}

bool DecodeSoundMemory(const std::uint8_t* data, std::size_t size, Pcm* out) {
    *out = Pcm{};
    // The source gets its own copy, so it never depends on how long the caller's buffer lives.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    std::unique_ptr<audio::SoundSource> source = audio::OpenSoundSource(audio::BytesInMemory(std::move(bytes)));
    return source && DecodeWhole(*source, out);
}

bool DecodeSoundFile(const std::string& path, Pcm* out) {
    std::vector<std::uint8_t> bytes;
    // DecodeSoundMemory empties `out` itself, but it isn't reached when reading fails.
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
    // The size test comes first, so the comparisons stay inside the data. Bytes 4 to 7, the RIFF
    // length, are not judged here.
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

}  // namespace kit
