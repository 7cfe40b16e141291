// The voice rules of a sound and its fixed-point mixing.
#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kit::audio {

std::int32_t GainFromVolume(int volume) {
    const int v = std::clamp(volume, 0, 255);
    if (v == 0) return 0;
    return static_cast<std::int32_t>(std::lround(kUnityGain * std::pow(v / 255.0, 2.5)));
}

Sound::Sound(std::string path, std::shared_ptr<const SoundData> data, int voices)
    : path_(std::move(path)),
      data_(std::move(data)),
      voices_(static_cast<std::size_t>(std::clamp(voices, 1, kMaxVoices))) {}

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

void Sound::SetPosition(int frame) { voices_[turn_].position = std::clamp(frame, 0, data_->Frames()); }

void Sound::StopLooping() {
    for (Voice& voice : voices_)
        if (voice.looping) voice.playing = false;
}

bool Sound::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; });
}

void Sound::MixInto(std::int32_t* mix, int frames, bool waitForDecoder) {
    int furthest = -1;
    for (Voice& voice : voices_) {
        if (voice.playing) MixVoice(voice, mix, frames, waitForDecoder);
        if (voice.playing) furthest = std::max(furthest, voice.position);
    }
    if (!data_->Ready().ended) data_->NotePlayed(furthest);
}

void Sound::MixVoice(Voice& voice, std::int32_t* mix, int frames, bool waitForDecoder) const {
    const std::int16_t* samples = data_->Samples();
    while (voice.playing) {
        // Waiting here too when the block is done: a voice that reached the end of the sound
        // leaves it at once, as it always did, and not one block later.
        if (waitForDecoder) data_->WaitFor(voice.position);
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
        const std::int16_t* from = samples + 2 * static_cast<std::size_t>(voice.position);
        for (int i = 0; i < 2 * count; ++i) mix[i] += (from[i] * gain_ + 0x8000) >> 16;
        mix += 2 * count;
        frames -= count;
        voice.position += count;
    }
}

}  // namespace kit::audio
