// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The voice rules of a sound and its fixed-point mixing.
#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/SoundCache.h"

namespace kit::audio {

std::int32_t GainFromVolume(int volume) {
    const int v = std::clamp(volume, 0, 255);
    if (v == 0) return 0;
    return static_cast<std::int32_t>(std::lround(kUnityGain * std::pow(v / 255.0, 2.5)));
}

std::int32_t GainFromPercent(int percent) {
    const double p = std::clamp(percent, 0, 100) / 100.0;
    return static_cast<std::int32_t>(std::lround(kUnityGain * p * p));
}

namespace {

// At unity the sound's own gain is used untouched, so the default mix is the same to the bit.
std::int32_t Scaled(std::int32_t gain, std::int32_t scale) {
    if (scale == kUnityGain) return gain;
    return static_cast<std::int32_t>((static_cast<std::int64_t>(gain) * scale + 0x8000) >> 16);
}

}  // namespace

Sound::Sound(std::string path, std::shared_ptr<const SoundData> data, int voices)
    : path_(std::move(path)),
      data_(std::move(data)),
      voices_(static_cast<std::size_t>(std::clamp(voices, 1, kMaxVoices))) {
    if (!data_->IsLong()) return;
    for (Voice& voice : voices_) {
        voice.feed = std::make_shared<VoiceFeed>(data_->Reopen(), data_->Held(), data_->Frames());
        AddFeed(voice.feed);
    }
    // The voice that plays first has its ring filled from the head's end at once, so that it
    // does not meet an empty ring a quarter of a second after it starts.
    voices_[turn_].feed->ExpectAt(data_->Held());
}

void Sound::Start(bool loop, bool fromStart) {
    Voice& voice = voices_[turn_];
    if (fromStart) {
        voice.position = 0;
        turn_ = (turn_ + 1) % voices_.size();
    } else if (voice.playing) {
        return;
    }
    voice.playing = true;
    voice.looping = loop;
}

void Sound::Stop() {
    for (Voice& voice : voices_) voice.playing = false;
}

void Sound::SetVolume(int volume) { gain_ = GainFromVolume(volume); }

void Sound::SetPosition(int frame) {
    Voice& voice = voices_[turn_];
    voice.position = std::clamp(frame, 0, data_->Frames());
    if (voice.feed) voice.feed->ExpectAt(voice.position);  // its decoder can set off now
}

void Sound::StopLooping() {
    for (Voice& voice : voices_)
        if (voice.looping) voice.playing = false;
}

bool Sound::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; });
}

void Sound::MixInto(std::int32_t* mix, int frames, bool waitForDecoder, const VolumeScales& scales) {
    int furthest = -1;
    for (Voice& voice : voices_) {
        const std::int32_t gain = Scaled(gain_, voice.looping ? scales.music : scales.effects);
        if (voice.playing) MixVoice(voice, mix, frames, waitForDecoder, gain);
        if (voice.playing) furthest = std::max(furthest, voice.position);
    }
    if (!data_->Ready().ended) data_->NotePlayed(furthest);
}

void Sound::Skip(int frames) {
    const int length = data_->Frames();
    for (Voice& voice : voices_) {
        if (!voice.playing) continue;
        long long to = static_cast<long long>(voice.position) + frames;
        if (to >= length) {
            // A loop goes back to the very beginning, as in MixVoice.
            voice.playing = voice.looping && length > 0;
            to = voice.playing ? (to - length) % length : 0;
        }
        voice.position = static_cast<int>(to);
    }
}

void Sound::Add(const std::int16_t* from, int count, std::int32_t* mix, std::int32_t gain) {
    for (int i = 0; i < 2 * count; ++i) mix[i] += (from[i] * gain + 0x8000) >> 16;
}

void Sound::MixVoice(Voice& voice, std::int32_t* mix, int frames, bool waitForDecoder, std::int32_t gain) const {
    if (voice.feed) {
        MixLongVoice(voice, mix, frames, waitForDecoder, gain);
        return;
    }
    const std::int16_t* samples = data_->Samples();
    while (voice.playing) {
        // Waiting here too when the block is done: a voice that reached the end of the sound
        // leaves it at once, as it always did, and not one block later.
        if (waitForDecoder) WaitForFrame(*data_, voice.position);
        const SoundData::Progress progress = data_->Ready();
        if (voice.position >= progress.ready) {
            if (!progress.ended) return;  // the decoder is behind: hold this place
            // A loop goes back to the very beginning, wherever it was started from.
            voice.position = 0;
            voice.playing = voice.looping && progress.ready > 0;
            continue;
        }
        if (frames == 0) return;
        const int count = std::min(frames, progress.ready - voice.position);
        Add(samples + 2 * static_cast<std::size_t>(voice.position), count, mix, gain);
        mix += 2 * count;
        frames -= count;
        voice.position += count;
    }
}

// The head comes from the shared samples, decoded whole at load; the rest from the voice's feed.
void Sound::MixLongVoice(Voice& voice, std::int32_t* mix, int frames, bool waitForDecoder, std::int32_t gain) const {
    const int head = data_->Held();
    VoiceFeed& feed = *voice.feed;
    while (voice.playing) {
        if (voice.position >= data_->Frames()) {
            voice.position = 0;  // a loop goes back to the very beginning
            voice.playing = voice.looping;
            continue;
        }
        if (frames == 0) return;
        const std::int16_t* from = nullptr;
        int count = 0;
        if (voice.position < head) {
            feed.ExpectAt(head);
            from = data_->Samples() + 2 * static_cast<std::size_t>(voice.position);
            count = std::min(frames, head - voice.position);
        } else {
            count = std::min(frames, feed.Peek(voice.position, &from));
            if (count == 0) {
                if (feed.Stopped()) {
                    // The file broke off, or the decoder stopped: the sound ends here.
                    voice.position = data_->Frames();
                    continue;
                }
                if (!waitForDecoder) return;  // the decoder is behind: hold this place
                feed.WaitFor(voice.position);
                continue;
            }
        }
        Add(from, count, mix, gain);
        if (voice.position >= head) feed.Consume(count);  // only now may the decoder write there again
        mix += 2 * count;
        frames -= count;
        voice.position += count;
    }
}

}  // namespace kit::audio
