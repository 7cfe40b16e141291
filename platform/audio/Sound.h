// One loaded sound: its decoded PCM, its voices used in turn, its volume, and their mixing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundDecode.h"

namespace kit::audio {

constexpr int kMaxVoices = 16;
constexpr std::int32_t kUnityGain = 1 << 16;

// Q16 gain for a volume on the 0..255 scale (clamped): 50*log10(v/255) dB, 0 is silence.
std::int32_t GainFromVolume(int volume);

class Sound {
public:
    // voices is clamped to 1..kMaxVoices.
    Sound(std::string path, std::shared_ptr<const Pcm> pcm, int voices);

    const std::string& Path() const { return path_; }
    // fromStart: (re)start the voice whose turn it is from frame 0 and pass the turn on.
    // Otherwise start that voice where it stands, unless it is already playing.
    void Start(bool loop, bool fromStart);
    void Stop();  // every voice; positions stay
    void SetVolume(int volume);
    // Where the voice whose turn it is stands, clamped to 0..length.
    void SetPosition(int frame);
    void StopLooping();
    bool IsPlaying() const;
    // Adds `frames` frames of every playing voice to `mix` (interleaved stereo) and advances them.
    void MixInto(std::int32_t* mix, int frames);

private:
    struct Voice {
        int position = 0;
        bool playing = false;
        bool looping = false;
    };

    void MixVoice(Voice& voice, std::int32_t* mix, int frames) const;

    std::string path_;
    std::shared_ptr<const Pcm> pcm_;
    std::vector<Voice> voices_;
    std::size_t turn_ = 0;
    std::int32_t gain_ = kUnityGain;
};

}  // namespace kit::audio
