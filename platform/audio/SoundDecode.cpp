// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Sound files to the mixer's PCM: reading, telling WAV from MP3, and the whole-file decode.
#include "platform/audio/SoundDecode.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "platform/audio/Mp3Decode.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/SoundBytes.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/WavFormats.h"
#include "platform/files/RegularFile.h"

namespace kit {
namespace {

constexpr int kOutputRate = 44100;
constexpr std::size_t kMaxFileBytes = kMaxSoundFileBytes;

// Each byte is widened before its shift, so a high fourth byte cannot reach an int's sign bit, and
// the result does not depend on the host's byte order. Bytes 44 AC 00 00 (hex) give 0xAC44, which
// is 44100.
std::size_t LittleEndian32(const std::uint8_t* p) {
    return std::size_t{p[0]} | std::size_t{p[1]} << 8 | std::size_t{p[2]} << 16 | std::size_t{p[3]} << 24;
}

// A WAV's data chunk, read from the file a piece at a time.
class WavSource final : public audio::SoundSource {
public:
    WavSource(std::unique_ptr<audio::SoundBytes> bytes, const audio::WavFormat& format, std::uint64_t dataAt,
              std::uint64_t dataBytes)
        : bytes_(std::move(bytes)), format_(format), at_(dataAt), left_(dataBytes) {
        rate_ = format.Rate();
        // Known from the chunk size alone, so SoundStream can size its buffer before anything is
        // decoded.
        frames_ = format.Frames(dataBytes);
    }

    // Serves what is left in `pcm_` before refilling, so requests need not line up with file
    // reads. The count falls short only when Refill has nothing more to give.
    int Read(std::int16_t* out, int frames) override {
        int done = 0;
        while (done < frames && (next_ < decoded_ || Refill())) {
            const int count = std::min(frames - done, decoded_ - next_);
            std::memcpy(out + 2 * done, pcm_.data() + 2 * next_,
                        2 * sizeof(std::int16_t) * static_cast<std::size_t>(count));
            next_ += count;
            done += count;
        }
        return done;
    }

private:
    // The next whole blocks of the data, as many as fit a read of kReadBytes (at least one).
    bool Refill() {
        constexpr std::size_t kReadBytes = 16384;
        const std::size_t block = format_.BlockBytes();
        if (left_ == 0 || broken_) return false;
        // Whole blocks keep a frame from being split between two reads: with 6-byte blocks, 16384
        // / 6 * 6 asks for 16380 bytes. A block larger than kReadBytes makes that product 0, and
        // the max then asks for one block.
        const auto want =
            static_cast<std::size_t>(std::min<std::uint64_t>(left_, std::max(block, kReadBytes / block * block)));
        raw_.resize(want);
        std::size_t got = bytes_->ReadAt(at_, raw_.data(), want);
        if (got < want) {
            broken_ = true;  // the file shrank or cannot be read any more
            // Whole blocks that did arrive are still played: with 4-byte blocks, 1002 bytes are
            // cut to 1000. The next call stops at `broken_`.
            got -= got % block;
        }
        at_ += got;
        left_ -= got;
        pcm_.resize(2 * static_cast<std::size_t>(format_.Frames(got)));
        decoded_ = format_.Decode(raw_.data(), got, pcm_.data());
        next_ = 0;
        return decoded_ > 0;
    }

    std::unique_ptr<audio::SoundBytes> bytes_;
    audio::WavFormat format_;
    std::uint64_t at_;
    std::uint64_t left_;
    std::vector<std::uint8_t> raw_;
    std::vector<std::int16_t> pcm_;
    // Both count frames within `pcm_`, not samples; when they are equal the buffer is used up, as
    // it is before the first Read.
    int decoded_ = 0;
    int next_ = 0;
};

// Null when the WAV holds no format the kit reads. A data chunk claiming more than the file
// holds keeps the frames that are there.
std::unique_ptr<audio::SoundSource> OpenWav(std::unique_ptr<audio::SoundBytes> bytes) {
    const std::uint64_t size = bytes->Size();
    std::optional<audio::WavFormat> format;
    // Chunks start after the 12 bytes that IsWavData checks. The condition also ensures `body`
    // never passes `size`, so `size - body` below cannot wrap.
    for (std::uint64_t pos = 12; pos + 8 <= size;) {
        std::uint8_t header[8];
        if (bytes->ReadAt(pos, header, 8) != 8) return nullptr;
        const std::uint64_t length = LittleEndian32(header + 4);
        const std::uint64_t body = pos + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (length > size - body) return nullptr;
            std::uint8_t chunk[audio::WavFormat::kMaxChunkBytes];
            // Only the part of a long format chunk that fits is read; the step to the next chunk
            // still uses its full length.
            const auto read = static_cast<std::size_t>(std::min<std::uint64_t>(length, sizeof(chunk)));
            if (bytes->ReadAt(body, chunk, read) != read) return nullptr;
            format = audio::WavFormat::Read(chunk, read);
            if (!format) return nullptr;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // The samples cannot be interpreted without a format, so a data chunk that comes first
            // is refused.
            if (!format) return nullptr;
            return std::make_unique<WavSource>(std::move(bytes), *format, body, std::min(length, size - body));
        }
        if (length > size - body) return nullptr;
        // Chunks are padded to an even size: a body of 5 bytes at 20 puts the next header at 26,
        // not 25.
        pos = body + length + (length & 1);
    }
    return nullptr;
}
}  // namespace

// Takes over `bytes` and hands them to the chosen reader. `knownFrames` goes only to the MP3
// reader, since a WAV's length follows from its chunk size.
std::unique_ptr<audio::SoundSource> audio::OpenSoundSource(std::unique_ptr<SoundBytes> bytes,
                                                           std::int64_t knownFrames) {
    if (!bytes || bytes->Size() == 0 || bytes->Size() > kMaxFileBytes) return nullptr;
    std::uint8_t start[12] = {};
    const std::size_t got = bytes->ReadAt(0, start, sizeof(start));
    if (!IsWavData(start, got)) return OpenMp3(std::move(bytes), knownFrames);
    return OpenWav(std::move(bytes));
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
        // Grown by a full chunk for Read to write into, then cut back to what came, so the
        // vector's size is always the true count.
        native.resize(had + 2 * kChunk);
        const int got = source.Read(native.data() + had, kChunk);
        native.resize(had + 2 * static_cast<std::size_t>(got));
        if (got < kChunk || native.size() / 2 > limit) break;
    }
    const auto frames = static_cast<std::int64_t>(native.size() / 2);
    const audio::Resampler resampler(source.Rate(), kOutputRate);
    const std::int64_t outputFrames = resampler.OutputFrames(frames);
    // A broken source fails here, whereas SoundStream::Continue keeps the frames made before the
    // break. The upper bound also makes the casts to int below fit.
    if (source.Broken() || outputFrames <= 0 || outputFrames > kMaxSoundFrames) return false;
    out->samples.resize(2 * static_cast<std::size_t>(outputFrames));
    resampler.Render(native.data(), 0, frames, 0, static_cast<int>(outputFrames), out->samples.data());
    return true;
}

bool DecodeSoundMemory(const std::uint8_t* data, std::size_t size, Pcm* out) {
    *out = Pcm{};
    // The bytes are copied, so the source shares ownership of its own data and does not rely on
    // the caller's buffer.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    std::unique_ptr<audio::SoundSource> source = audio::OpenSoundSource(audio::BytesInMemory(std::move(bytes)));
    return source && DecodeWhole(*source, out);
}

bool DecodeSoundFile(const std::string& path, Pcm* out) {
    std::vector<std::uint8_t> bytes;
    if (!ReadSoundFile(path, &bytes)) {
        *out = Pcm{};
        return false;
    }
    return DecodeSoundMemory(bytes.data(), bytes.size(), out);
}

// An empty file counts as a failure even when the read itself succeeded.
bool ReadSoundFile(const std::string& path, std::vector<std::uint8_t>* bytes) {
    return ReadRegularFile(path.c_str(), static_cast<long long>(kMaxFileBytes), bytes) && !bytes->empty();
}

// The size is tested first so that neither comparison reads past a short buffer. Bytes 4 to 7,
// between the two tags, are ignored.
bool IsWavData(const std::uint8_t* data, std::size_t size) {
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

}  // namespace kit
