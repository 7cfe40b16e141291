// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// One loaded sound: its samples, its voices used in turn, its volume, and their mixing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundData.h"

namespace kit::audio {

constexpr int kMaxVoices = 16;
constexpr std::int32_t kUnityGain = 1 << 16;

// Q16 gain for a volume on the 0..255 scale (clamped): 50*log10(v/255) dB, 0 is silence.
std::int32_t GainFromVolume(int volume);

// Q16 gain for the player's own volume in percent (clamped to 0..100): (p/100)^2 in amplitude,
// about -12 dB at 50 %, the squared fader most mixers use; 0 is silence, 100 exactly unity.
std::int32_t GainFromPercent(int percent);

// The player's volumes, on top of every sound's own: a looping voice is music, any other an effect.
struct VolumeScales {
    std::int32_t music = kUnityGain;
    std::int32_t effects = kUnityGain;
};

class Sound {
public:
    // voices is clamped to 1..kMaxVoices.
    Sound(std::string path, std::shared_ptr<const SoundData> data, int voices);

    const std::string& Path() const { return path_; }
    // fromStart: (re)start the voice whose turn it is from frame 0 and pass the turn on.
    // Otherwise start that voice where it stands, unless it is already playing.
    void Start(bool loop, bool fromStart);
    void Stop();  // every voice; positions stay
    void SetVolume(int volume);
    // Where the voice whose turn it is stands, clamped to 0..length (the length the file
    // declares: a voice past where a broken file ends is at its end).
    void SetPosition(int frame);
    void StopLooping();
    bool IsPlaying() const;
    // Adds `frames` frames of every playing voice to `mix` (interleaved stereo) and advances them.
    // A sound still being decoded: with waitForDecoder, waits for the frames it needs, so the
    // output never depends on the decoder thread's timing; without (the device's callback
    // must not wait), a voice that catches up with the decoder holds its place and is silent
    // for the rest of the block.
    void MixInto(std::int32_t* mix, int frames, bool waitForDecoder, const VolumeScales& scales = {});
    // Advances every playing voice by `frames` as mixing would, unheard; a long voice's decoder
    // is sent to its new place by its next mixing.
    void Skip(int frames);

private:
    struct Voice {
        int position = 0;
        bool playing = false;
        bool looping = false;
        std::shared_ptr<VoiceFeed> feed;  // a long sound's frames past its head
    };

    void MixVoice(Voice& voice, std::int32_t* mix, int frames, bool waitForDecoder, std::int32_t gain) const;
    void MixLongVoice(Voice& voice, std::int32_t* mix, int frames, bool waitForDecoder, std::int32_t gain) const;
    static void Add(const std::int16_t* from, int count, std::int32_t* mix, std::int32_t gain);

    std::string path_;
    std::shared_ptr<const SoundData> data_;
    std::vector<Voice> voices_;
    std::size_t turn_ = 0;
    std::int32_t gain_ = kUnityGain;
};

}  // namespace kit::audio
