// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Opening a sound file for the mixer: its start decoded now and the rest piece by piece, or whole at once.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/Converter.h"
#include "platform/audio/SoundData.h"

namespace kit::audio {

// Sound decoded ahead of playing: a quarter of a second at load (well under a millisecond of
// decoding), far more than one device buffer while the decoder thread takes over; then as
// much at a time, so that the thread can turn to a sound that is wanted sooner, or stop,
// between pieces.
constexpr int kFirstPieceFrames = kSampleRate / 4;
constexpr int kPieceFrames = kSampleRate / 4;
// Longer sounds are held as their first piece only, each voice reading the rest through a
// feed of its own (see VoiceFeed): a sound held whole costs 10.6 MB a minute. Our own
// music, at most 43 seconds, is held whole.
constexpr int kLongSoundFrames = 48 * kSampleRate;

class SoundStream {
public:
    // A sound whose exact length is known without decoding it (every WAV, and an MP3 whose
    // frame headers tell it) is decoded here up to `firstFrames`, and the rest later, into
    // memory, or through the voices' feeds when longer than `longFrames`. Any other sound is
    // decoded whole here. Null when the file cannot be decoded.
    static std::unique_ptr<SoundStream> Open(const std::string& path, int firstFrames,
                                             int longFrames = kLongSoundFrames);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const std::shared_ptr<SoundData>& Data() const { return data_; }
    bool Ended() const { return !converter_; }
    // Decodes and converts `frames` more (the last piece may be shorter), then returns. Where
    // the file breaks off, the sound ends: its length becomes what was decoded.
    void Continue(int frames);
    // Stops decoding: the sound ends at what was decoded so far.
    void Abandon();

private:
    SoundStream() = default;

    std::unique_ptr<Converter> converter_;
    std::shared_ptr<SoundData> data_;
};

}  // namespace kit::audio
