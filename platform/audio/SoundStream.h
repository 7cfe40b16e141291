// Opening a sound file for the mixer: its start decoded now and the rest piece by piece, or whole at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundSource.h"

namespace kit::audio {

// Sound decoded ahead of playing: a quarter of a second at load (well under a millisecond of
// decoding), far more than one device buffer while the decoder thread takes over; then as
// much at a time, so that the thread can turn to a sound that is wanted sooner, or stop,
// between pieces.
constexpr int kFirstPieceFrames = kSampleRate / 4;
constexpr int kPieceFrames = kSampleRate / 4;

class SoundStream {
public:
    // A sound whose exact length is known without decoding it (every WAV, and an MP3 whose
    // frame headers tell it) is decoded here up to `firstFrames`; any other sound whole.
    // Null when the file cannot be decoded.
    static std::unique_ptr<SoundStream> Open(const std::string& path, int firstFrames);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const std::shared_ptr<SoundData>& Data() const { return data_; }
    bool Ended() const { return !source_; }
    // Decodes and converts `frames` more (the last piece may be shorter), then returns. Where
    // the file breaks off, the sound ends: its length becomes what was decoded.
    void Continue(int frames);
    // Stops decoding: the sound ends at what was decoded so far.
    void Abandon();

private:
    SoundStream(std::unique_ptr<SoundSource> source);

    // Reads the file's frames up to (not including) `end`, or to where it ends.
    void ReadUpTo(std::int64_t end);

    std::unique_ptr<SoundSource> source_;
    Resampler resampler_;
    std::shared_ptr<SoundData> data_;
    // The file's frames [inputStart_, inputStart_ + input_.size() / 2) still needed: the
    // resampler's state carried from one piece to the next.
    std::vector<std::int16_t> input_;
    std::int64_t inputStart_ = 0;
    bool inputEnded_ = false;
};

}  // namespace kit::audio
