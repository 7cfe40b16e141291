// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The sample encodings a WAV may hold, told from its "fmt " chunk and decoded to stereo s16.
#include "platform/audio/WavFormats.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace kit::audio {
namespace {

// What real files use, with room.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
// Sizes the per-channel arrays of the decoders and the downmix. `left_` and `right_` in the class
// hold eight entries as well, and `kDefaultSpeakers` has a row for each count up to this one, so
// raising it means growing those too.
constexpr int kMaxChannels = 8;

constexpr int kTagPcm = 1;
constexpr int kTagMsAdpcm = 2;
constexpr int kTagFloat = 3;
constexpr int kTagALaw = 6;
constexpr int kTagMuLaw = 7;
constexpr int kTagImaAdpcm = 0x11;
constexpr int kTagExtensible = 0xFFFE;

// The cast through int16 carries the sign: bytes FF FF give -1, not 65535. Samples and predictor
// coefficients need that.
std::int32_t Le16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | p[1] << 8); }
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
// Unsigned, for header fields: read through Le16, the tag 0xFFFE would become -2 and never match
// `kTagExtensible`.
int LeU16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

// Takes 64 bits so that callers can add and scale first and limit last, without the sum wrapping
// on the way.
std::int32_t ClampS16(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -32768, 32767)); }

// G.711 expanded to 16-bit linear, as telephony defines it.
constexpr std::int16_t ALawSample(std::uint8_t code) {
    // A-law is stored with every other bit flipped, and the XOR undoes that. Code 0xD5 becomes
    // 0x80: segment 0, magnitude 8, sign bit set, so +8. Code 0xAA becomes 0xFF: (248 + 256) << 6
    // = 32256.
    const int a = code ^ 0x55;
    const int segment = (a & 0x70) >> 4;
    int magnitude = (a & 0x0F) << 4 | 8;
    if (segment > 0) magnitude = (magnitude + 0x100) << (segment - 1);
    return static_cast<std::int16_t>(a & 0x80 ? magnitude : -magnitude);
}
constexpr std::int16_t MuLawSample(std::uint8_t code) {
    // Mu-law is stored inverted. The bias 0x84 is added before the shift and taken off again after
    // it, so code 0xFF gives exactly 0, while code 0x00 gives 0x84 - (252 << 7) = -32124.
    const int u = ~code & 0xFF;
    const int magnitude = (((u & 0x0F) << 3) + 0x84) << ((u & 0x70) >> 4);
    return static_cast<std::int16_t>(u & 0x80 ? 0x84 - magnitude : magnitude - 0x84);
}
// Runs the expansion for all 256 codes at compile time, so that decoding a G.711 sample is one
// table lookup.
template <std::int16_t (*ToLinear)(std::uint8_t)>
constexpr std::array<std::int16_t, 256> LawTable() {
    std::array<std::int16_t, 256> table{};
    for (int i = 0; i < 256; ++i) table[static_cast<std::size_t>(i)] = ToLinear(static_cast<std::uint8_t>(i));
    return table;
}
constexpr auto kALaw = LawTable<ALawSample>();
constexpr auto kMuLaw = LawTable<MuLawSample>();

// One sample as s16: 8-bit WAV is unsigned, resting at 128; the wider ones and float round to
// the nearest step of s16.
std::int32_t PcmU8(const std::uint8_t* p) { return (p[0] - 128) * 256; }
std::int32_t PcmS16(const std::uint8_t* p) { return Le16(p); }
// The upper two bytes bring the sign and the lowest is joined on beneath. Adding 0x80 rounds to
// nearest, which lifts the largest value, 0x7FFFFF, to 32768 after the shift; the clamp brings it
// back to 32767.
std::int32_t PcmS24(const std::uint8_t* p) { return ClampS16(((Le16(p + 1) * 256 | p[0]) + 0x80) >> 8); }
// Widened to 64 bits before the rounding half is added, as a sample near the top of the 32-bit
// range would overflow otherwise.
std::int32_t PcmS32(const std::uint8_t* p) {
    return ClampS16((std::int64_t{static_cast<std::int32_t>(Le32(p))} + 0x8000) >> 16);
}
std::int32_t FromFloat(double v) {
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(v)) return 0;
    // The first clamp keeps infinities and huge values within what the integer conversion can
    // hold; the second does the real limiting. So 1.0 becomes 32768 and then 32767, and -1.0
    // becomes -32768.
    return ClampS16(static_cast<std::int64_t>(std::floor(std::clamp(v, -2.0, 2.0) * 32768 + 0.5)));
}
std::int32_t Float32(const std::uint8_t* p) {
    float v = 0;
    // Copied rather than read through a cast pointer, since a sample may start at any byte
    // address.
    std::memcpy(&v, p, sizeof(v));
    return FromFloat(v);
}
std::int32_t Float64(const std::uint8_t* p) {
    double v = 0;
    std::memcpy(&v, p, sizeof(v));
    return FromFloat(v);
}

std::int32_t ALaw(const std::uint8_t* p) { return kALaw[*p]; }
std::int32_t MuLaw(const std::uint8_t* p) { return kMuLaw[*p]; }

// The choice of encoding made once for `count` samples, each `step` bytes apart.
template <std::int32_t (*Sample)(const std::uint8_t*)>
void Expand(const std::uint8_t* in, int count, std::size_t step, std::int32_t* out) {
    for (int i = 0; i < count; ++i, in += step) out[i] = Sample(in);
}

// IMA ADPCM's step sizes and how each code moves through them.
constexpr std::int32_t kImaSteps[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the low three bits of a code, its size without the sign: small codes move to a finer
// step, large ones to a coarser one.
constexpr int kImaIndexMoves[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// Microsoft ADPCM: how each code scales the step, and the predictor pairs every decoder knows.
constexpr std::int32_t kMsAdapt[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
// In 1/256, as MsChannel::Next shifts its prediction down by 8. {256, 0} repeats the last sample;
// {512, -256} carries on the straight line through the last two.
constexpr std::int32_t kMsStandardCoefficients[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                                        {240, 0}, {460, -208}, {392, -232}};

// One channel's IMA state, carried from code to code within a block and set afresh from each
// block's header. `index` must lie in 0..88 before the first call, because Next reads the step
// table before it clamps.
struct ImaChannel {
    std::int32_t sample;
    int index;
    std::int32_t Next(int code) {
        const std::int32_t step = kImaSteps[index];
        // Adds up the parts of the step that the code's bits select, plus an eighth that is always
        // there, each part truncated by itself. At index 0 the step is 7, so code 7 gives 0 + 7 +
        // 3 + 1 = 11 and moves the index to 8. Multiplying once instead would round differently
        // and drift from the encoder.
        std::int32_t diff = step >> 3;
        if (code & 4) diff += step;
        if (code & 2) diff += step >> 1;
        if (code & 1) diff += step >> 2;
        sample = ClampS16(code & 8 ? sample - diff : sample + diff);
        index = std::clamp(index + kImaIndexMoves[code & 7], 0, 88);
        return sample;
    }
};

// One channel's Microsoft ADPCM state: `sample1` is the newest output and `sample2` the one before
// it. DecodeMs fills the fields by position, so their order matters.
struct MsChannel {
    std::int32_t coefficient1;
    std::int32_t coefficient2;
    std::int64_t delta;
    std::int32_t sample1;
    std::int32_t sample2;
    std::int32_t Next(int code) {
        const std::int64_t predicted =
            (std::int64_t{sample1} * coefficient1 + std::int64_t{sample2} * coefficient2) >> 8;
        // The code is a four-bit two's complement number: 8 stands for -8 and 15 for -1. The
        // step's scaling below still uses the raw code as its index.
        const int signedCode = code >= 8 ? code - 16 : code;
        // The history moves on only after the prediction has used it, and the step adapts only
        // after the sample has used it. With samples 100 and 50, the pair {512, -256}, step 16 and
        // code 2, the prediction is 150 and the output 182; the step would shrink to 14 and is
        // held at 16.
        sample2 = sample1;
        sample1 = ClampS16(predicted + signedCode * delta);
        // A damaged block's step could grow without end; no real one comes near this.
        delta = std::clamp<std::int64_t>(delta * kMsAdapt[code] >> 8, 16, 1 << 20);
        return sample1;
    }
};

// The speakers of WAVE_FORMAT_EXTENSIBLE's channel mask, in its order, and their share of each
// side: front speakers whole, the centres at -3 dB to both sides, surround and height at -3 dB
// to their own side, the LFE left out, as ITU-R BS.775 folds 5.1 down to stereo.
// In order: FL, FR, FC, LFE, BL, BR, FLC, FRC, BC, SL, SR, TC, TFL, TFC, TFR, TBL, TBC, TBR.
constexpr double kHalfPower = 0.70710678118654752;
// A row for each mask bit, a column for each side. These are relative weights; SetDownmix scales
// them so that a side adds up to one.
constexpr double kSpeakerShares[18][2] = {{1, 0},
                                          {0, 1},
                                          {kHalfPower, kHalfPower},
                                          {0, 0},
                                          {kHalfPower, 0},
                                          {0, kHalfPower},
                                          {1, 0},
                                          {0, 1},
                                          {kHalfPower, kHalfPower},
                                          {kHalfPower, 0},
                                          {0, kHalfPower},
                                          {kHalfPower, kHalfPower},
                                          {kHalfPower, 0},
                                          {kHalfPower, kHalfPower},
                                          {0, kHalfPower},
                                          {kHalfPower, 0},
                                          {kHalfPower, kHalfPower},
                                          {0, kHalfPower}};

// The speakers a file without a usable mask is taken to have: mono is the centre, four are
// quadraphonic, six are 5.1, eight 7.1.
constexpr std::uint32_t kDefaultSpeakers[kMaxChannels + 1] = {0, 0x4, 0x3, 0x7, 0x33, 0x37, 0x3F, 0x70F, 0x63F};

}  // namespace

// Checks the chunk field by field and gives nothing at the first one that does not fit. The later
// steps lean on these checks: the channel count indexes fixed arrays, the block size is divided
// by, and the sample width picks the expander.
std::optional<WavFormat> WavFormat::Read(const std::uint8_t* chunk, std::size_t length) {
    if (length < 16) return std::nullopt;
    int tag = LeU16(chunk);
    WavFormat format;
    format.channels_ = LeU16(chunk + 2);
    const std::uint32_t rate = Le32(chunk + 4);
    const auto blockAlign = static_cast<std::size_t>(LeU16(chunk + 12));
    const int bits = LeU16(chunk + 14);
    std::uint32_t speakers = 0;
    const bool extensible = tag == kTagExtensible;
    if (extensible) {
        // The mask sits at offset 20 and the sixteen-byte subformat GUID at 24, which ends at 40.
        // The GUID's first two bytes hold the real encoding tag, which replaces the outer one.
        if (length < 40) return std::nullopt;
        speakers = Le32(chunk + 20);
        tag = LeU16(chunk + 24);
    }
    // The rate is compared while still unsigned, so a huge value is refused instead of turning
    // negative as an int.
    if (format.channels_ < 1 || format.channels_ > kMaxChannels || rate < kMinRate || rate > kMaxRate)
        return std::nullopt;
    format.rate_ = static_cast<int>(rate);
    const auto channels = static_cast<std::size_t>(format.channels_);
    switch (tag) {
        case kTagPcm:
            if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
            format.encoding_ = Encoding::kPcm;
            break;
        case kTagFloat:
            if (bits != 32 && bits != 64) return std::nullopt;
            format.encoding_ = Encoding::kFloat;
            break;
        case kTagALaw:
        case kTagMuLaw:
            if (bits != 8) return std::nullopt;
            format.encoding_ = tag == kTagALaw ? Encoding::kALaw : Encoding::kMuLaw;
            break;
        case kTagImaAdpcm:
            // Room for at least the channel headers and one four-byte group each. It also keeps
            // the block size from being zero.
            if (bits != 4 || blockAlign < 8 * channels) return std::nullopt;
            format.encoding_ = Encoding::kImaAdpcm;
            format.blockBytes_ = blockAlign;
            break;
        case kTagMsAdpcm:
            if (bits != 4 || blockAlign < 8 * channels) return std::nullopt;
            format.encoding_ = Encoding::kMsAdpcm;
            format.blockBytes_ = blockAlign;
            // The file's own table: a count at offset 20, then four bytes a pair, so seven pairs
            // need 50 bytes. At least one pair is required because DecodeMs falls back on the
            // last, and a one-byte predictor number cannot reach past 256. An extensible chunk has
            // its speaker mask at offset 20, so it takes the standard pairs.
            if (!extensible && length >= 22) {
                const auto count = static_cast<std::size_t>(LeU16(chunk + 20));
                if (count == 0 || count > 256 || length < 22 + 4 * count) return std::nullopt;
                for (std::size_t i = 0; i < count; ++i)
                    format.coefficients_.push_back({Le16(chunk + 22 + 4 * i), Le16(chunk + 24 + 4 * i)});
            } else {
                for (const auto& pair : kMsStandardCoefficients) format.coefficients_.push_back({pair[0], pair[1]});
            }
            break;
        default:
            return std::nullopt;
    }
    // Still zero only for the encodings without packets. Their block is one frame, worked out from
    // the bit depth and not from the chunk's own block size: 16-bit stereo gives 4 bytes.
    if (format.blockBytes_ == 0) {
        format.sampleBytes_ = bits / 8;
        format.blockBytes_ = channels * static_cast<std::size_t>(format.sampleBytes_);
    }
    // A mask counts only when it names exactly one speaker for each channel. Without an extensible
    // chunk it is 0, which never matches, so the defaults apply.
    format.SetDownmix(std::popcount(speakers) == format.channels_ ? speakers : kDefaultSpeakers[channels]);
    return format;
}

// Hands the channels to the mask's set bits from the lowest up, then scales each side's weights to
// 1/65536 units. For 5.1 the left side weighs 1 + 0.7071 + 0.7071 = 2.4142, so front left gets
// 27146 and the centre and back left 19195 each, 65536 together.
void WavFormat::SetDownmix(std::uint32_t speakers) {
    double shares[kMaxChannels][2] = {};
    double sums[2] = {};
    int channel = 0;
    for (int speaker = 0; speaker < 32 && channel < channels_; ++speaker) {
        if (!(speakers >> speaker & 1)) continue;
        for (int side = 0; side < 2; ++side) {
            // A bit past the known speakers still uses up its channel, but silently, so the
            // channels after it keep their places.
            shares[channel][side] = speaker < 18 ? kSpeakerShares[speaker][side] : 0;
            sums[side] += shares[channel][side];
        }
        ++channel;
    }
    // No channel reaches either side, as with a mono file marked LFE: the default layout is used
    // instead. The comparison stops this from calling itself again with the same mask.
    if (sums[0] == 0 && sums[1] == 0) {
        if (speakers != kDefaultSpeakers[channels_]) SetDownmix(kDefaultSpeakers[channels_]);
        return;
    }
    // A side no speaker reaches plays the other's; each side's shares then add up to one, so
    // that every speaker at full scale is still full scale, never beyond.
    const int lonely = sums[0] == 0 ? 0 : sums[1] == 0 ? 1 : -1;
    if (lonely >= 0) {
        for (auto& share : shares) share[lonely] = share[1 - lonely];
        sums[lonely] = sums[1 - lonely];
    }
    // Both sums are above zero by now, so neither division can fail.
    for (std::size_t c = 0; c < static_cast<std::size_t>(channels_); ++c) {
        left_[c] = static_cast<std::int32_t>(std::lround(shares[c][0] / sums[0] * 65536));
        right_[c] = static_cast<std::int32_t>(std::lround(shares[c][1] / sums[1] * 65536));
    }
    // Mono to both sides and stereo as it is, the common files, copied without arithmetic.
    direct_ = left_[0] == 65536 && right_[static_cast<std::size_t>(channels_ - 1)] == 65536 &&
              (channels_ == 1 || (left_[1] == 0 && right_[0] == 0));
}

// With ADPCM, whole packets count in full and the remainder is measured by itself. Stereo IMA in
// 2048-byte blocks holds 2041 frames a block, so 5000 bytes give 2 * 2041 + 897 = 4979. Other
// encodings drop a trailing partial frame.
std::int64_t WavFormat::Frames(std::uint64_t bytes) const {
    if (encoding_ != Encoding::kImaAdpcm && encoding_ != Encoding::kMsAdpcm)
        return static_cast<std::int64_t>(bytes / blockBytes_);
    return static_cast<std::int64_t>(bytes / blockBytes_) * BlockFrames(blockBytes_) +
           BlockFrames(static_cast<std::size_t>(bytes % blockBytes_));
}

// An IMA block has one frame in its header and eight for each complete group of four bytes a
// channel; a Microsoft block has two in its seven-byte headers and then two codes a byte. A mono
// Microsoft block of 256 bytes gives 2 + 249 * 2 = 500. Too short for its headers, a block holds
// none.
int WavFormat::BlockFrames(std::size_t bytes) const {
    const auto channels = static_cast<std::size_t>(channels_);
    if (encoding_ == Encoding::kImaAdpcm)
        return bytes < 4 * channels ? 0 : static_cast<int>(1 + 8 * ((bytes - 4 * channels) / (4 * channels)));
    return bytes < 7 * channels ? 0 : static_cast<int>(2 + (bytes - 7 * channels) * 2 / channels);
}

// ADPCM state starts anew with each block, so `in` must begin on a block boundary, and successive
// calls need nothing from one another.
int WavFormat::Decode(const std::uint8_t* in, std::size_t bytes, std::int16_t* out) const {
    if (encoding_ != Encoding::kImaAdpcm && encoding_ != Encoding::kMsAdpcm)
        return DecodeFrames(in, static_cast<int>(bytes / blockBytes_), out);
    int frames = 0;
    for (std::size_t at = 0; at < bytes; at += blockBytes_) {
        const std::size_t block = std::min(blockBytes_, bytes - at);
        // The output position uses the count from before this block is added, so each block lands
        // right behind the last.
        frames += encoding_ == Encoding::kImaAdpcm ? DecodeIma(in + at, block, out + 2 * frames)
                                                   : DecodeMs(in + at, block, out + 2 * frames);
    }
    return frames;
}

int WavFormat::DecodeFrames(const std::uint8_t* in, int frames, std::int16_t* out) const {
    // A batch at a time, the encoding chosen once a batch.
    constexpr int kBatchFrames = 256;
    std::int32_t samples[kBatchFrames * kMaxChannels];
    for (int done = 0; done < frames; done += kBatchFrames) {
        // The last batch may be short: 600 frames go as 256, 256 and 88.
        const int count = std::min(kBatchFrames, frames - done);
        ExpandSamples(in + static_cast<std::size_t>(done) * blockBytes_, count * channels_, samples);
        std::int16_t* stereo = out + 2 * done;
        if (direct_) {
            // First and last channel: for mono they are the same sample, for stereo the left and
            // the right.
            for (int f = 0, last = channels_ - 1; f < count; ++f, stereo += 2) {
                stereo[0] = static_cast<std::int16_t>(samples[f * channels_]);
                stereo[1] = static_cast<std::int16_t>(samples[f * channels_ + last]);
            }
        } else {
            for (int f = 0; f < count; ++f) ToStereo(samples + f * channels_, stereo + 2 * f);
        }
    }
    return frames;
}

// `count` is in samples, not frames, with the channels still interleaved. Read admits only the
// widths listed here, so for each encoding that comes this way exactly one expander runs.
void WavFormat::ExpandSamples(const std::uint8_t* in, int count, std::int32_t* out) const {
    const auto step = static_cast<std::size_t>(sampleBytes_);
    switch (encoding_) {
        case Encoding::kPcm:
            if (sampleBytes_ == 1) Expand<PcmU8>(in, count, step, out);
            if (sampleBytes_ == 2) Expand<PcmS16>(in, count, step, out);
            if (sampleBytes_ == 3) Expand<PcmS24>(in, count, step, out);
            if (sampleBytes_ == 4) Expand<PcmS32>(in, count, step, out);
            break;
        case Encoding::kFloat:
            if (sampleBytes_ == 4) Expand<Float32>(in, count, step, out);
            if (sampleBytes_ == 8) Expand<Float64>(in, count, step, out);
            break;
        case Encoding::kALaw:
            Expand<ALaw>(in, count, step, out);
            break;
        case Encoding::kMuLaw:
            Expand<MuLaw>(in, count, step, out);
            break;
        case Encoding::kImaAdpcm:
        case Encoding::kMsAdpcm:
            break;  // decoded a block at a time
    }
}

// Decodes one block, possibly cut short. BlockFrames has already dropped an incomplete group, so
// the loop of whole groups stays within both the input and the room in `out`.
int WavFormat::DecodeIma(const std::uint8_t* in, std::size_t bytes, std::int16_t* out) const {
    const int frames = BlockFrames(bytes);
    if (frames == 0) return 0;
    const auto channels = static_cast<std::size_t>(channels_);
    ImaChannel state[kMaxChannels];
    std::int32_t frame[kMaxChannels] = {};
    for (std::size_t c = 0; c < channels; ++c) {
        // Each four-byte header holds the first sample and the step index. The index is a raw byte
        // from the file and is capped before it can reach past the 89 steps.
        state[c] = {Le16(in + 4 * c), std::min<int>(in[4 * c + 2], 88)};
        frame[c] = state[c].sample;
    }
    ToStereo(frame, out);
    // Then eight samples a channel at a time, four bytes each, low nibble first.
    const std::uint8_t* group = in + 4 * channels;
    std::int32_t samples[kMaxChannels][8];
    for (int done = 1; done < frames; done += 8, group += 4 * channels) {
        for (std::size_t c = 0; c < channels; ++c) {
            for (int k = 0; k < 8; ++k) {
                const std::uint8_t byte = group[4 * c + static_cast<std::size_t>(k / 2)];
                samples[c][k] = state[c].Next(k % 2 == 0 ? byte & 0x0F : byte >> 4);
            }
        }
        // The group held each channel's eight samples in one run, while ToStereo wants one sample
        // from every channel, so they are regrouped by time here.
        for (int k = 0; k < 8; ++k) {
            for (std::size_t c = 0; c < channels; ++c) frame[c] = samples[c][k];
            ToStereo(frame, out + 2 * (done + k));
        }
    }
    return frames;
}

// The header is laid out by field, not by channel: all predictor numbers, then all steps, all
// newer samples and all older ones. For stereo these start at bytes 0, 2, 6 and 10, and the codes
// at 14.
int WavFormat::DecodeMs(const std::uint8_t* in, std::size_t bytes, std::int16_t* out) const {
    const int frames = BlockFrames(bytes);
    if (frames == 0) return 0;
    const auto channels = static_cast<std::size_t>(channels_);
    MsChannel state[kMaxChannels];
    for (std::size_t c = 0; c < channels; ++c) {
        // A damaged block may name a predictor the file lacks: its last one stands in.
        const auto& pair = coefficients_[std::min<std::size_t>(in[c], coefficients_.size() - 1)];
        state[c] = {pair[0], pair[1], Le16(in + channels + 2 * c), Le16(in + 3 * channels + 2 * c),
                    Le16(in + 5 * channels + 2 * c)};
    }
    std::int32_t frame[kMaxChannels] = {};
    // The older of the two header samples plays first.
    for (std::size_t c = 0; c < channels; ++c) frame[c] = state[c].sample2;
    ToStereo(frame, out);
    for (std::size_t c = 0; c < channels; ++c) frame[c] = state[c].sample1;
    ToStereo(frame, out + 2);
    // Then a code a channel in turn, high nibble first.
    const std::uint8_t* codes = in + 7 * channels;
    // Runs on across channels and frames without a reset: in mono, one byte holds the codes of two
    // successive frames.
    std::size_t nibble = 0;
    for (int f = 2; f < frames; ++f) {
        for (std::size_t c = 0; c < channels; ++c, ++nibble) {
            const std::uint8_t byte = codes[nibble / 2];
            frame[c] = state[c].Next(nibble % 2 == 0 ? byte >> 4 : byte & 0x0F);
        }
        ToStereo(frame, out + 2 * f);
    }
    return frames;
}

void WavFormat::ToStereo(const std::int32_t* frame, std::int16_t* out) const {
    // Half of 65536, so that the shift below rounds to nearest. The sums are 64-bit because a full
    // share of a full-scale sample already reaches 2^31 in size.
    std::int64_t left = 0x8000;
    std::int64_t right = 0x8000;
    for (std::size_t c = 0; c < static_cast<std::size_t>(channels_); ++c) {
        left += std::int64_t{left_[c]} * frame[c];
        right += std::int64_t{right_[c]} * frame[c];
    }
    // The shares were rounded one by one and may add up to slightly more than one, as in 7.1 with
    // 20996 + 3 * 14847 = 65537; the clamp keeps the narrowing cast from ever wrapping.
    out[0] = static_cast<std::int16_t>(ClampS16(left >> 16));
    out[1] = static_cast<std::int16_t>(ClampS16(right >> 16));
}

}  // namespace kit::audio
