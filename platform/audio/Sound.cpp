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

Sound::Sound(std::string path, std::shared_ptr<const Pcm> pcm, int voices)
    : path_(std::move(path)), pcm_(std::move(pcm)),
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

void Sound::SetPosition(int frame) { voices_[turn_].position = std::clamp(frame, 0, pcm_->Frames()); }

void Sound::StopLooping() {
    for (Voice& voice : voices_)
        if (voice.looping) voice.playing = false;
}

bool Sound::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; });
}

void Sound::MixInto(std::int32_t* mix, int frames) {
    for (Voice& voice : voices_)
        if (voice.playing) MixVoice(voice, mix, frames);
}

void Sound::MixVoice(Voice& voice, std::int32_t* mix, int frames) const {
    const int length = pcm_->Frames();
    const std::int16_t* samples = pcm_->samples.data();
    while (frames > 0 && voice.playing) {
        const int count = std::min(frames, length - voice.position);
        const std::int16_t* from = samples + 2 * voice.position;
        for (int i = 0; i < 2 * count; ++i) mix[i] += (from[i] * gain_ + 0x8000) >> 16;
        mix += 2 * count;
        frames -= count;
        voice.position += count;
        if (voice.position < length) continue;
        // A loop goes back to the very beginning, wherever it was started from.
        voice.position = 0;
        voice.playing = voice.looping;
    }
}

}  // namespace kit::audio
