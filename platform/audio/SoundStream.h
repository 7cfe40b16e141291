// Opening a sound file for the mixer: decoded whole at once, or its start now and the rest piece by piece.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundData.h"

namespace kit {
class Mp3Stream;
}

namespace kit::audio {

// Sound decoded ahead of playing: a quarter of a second at load (0.2 ms of decoding), far
// more than one device buffer while the decoder thread takes over; then as much at a time,
// so that the thread can turn to a sound that is wanted sooner, or stop, between pieces.
constexpr int kFirstPieceFrames = kSampleRate / 4;
constexpr int kPieceFrames = kSampleRate / 4;

class SoundStream {
public:
    // An MP3 whose exact length is known is decoded here up to `firstFrames`, any other sound
    // whole (WAV costs next to nothing; an MP3 without a trustworthy length cannot be given
    // a buffer up front). Null when the file cannot be decoded.
    static std::unique_ptr<SoundStream> Open(const std::string& path, int firstFrames);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const std::shared_ptr<SoundData>& Data() const { return data_; }
    bool Ended() const { return !mp3_; }
    // Decodes about `frames` more. At the end of the file, or where it breaks off, the sound
    // ends: its length becomes what was decoded.
    void Continue(int frames);
    // Stops decoding: the sound ends at what was decoded so far.
    void Abandon();

private:
    SoundStream() = default;

    std::shared_ptr<SoundData> data_;
    std::unique_ptr<Mp3Stream> mp3_;
};

}  // namespace kit::audio
