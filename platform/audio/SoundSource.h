// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A sound file's frames read in order, as stereo s16 at the file's own rate.
#pragma once

#include <cstdint>
#include <memory>

namespace kit::audio {

class SoundSource {
public:
    virtual ~SoundSource() = default;

    int Rate() const { return rate_; }
    // The exact number of frames, known without decoding them; -1 when only a whole decode can tell.
    std::int64_t Frames() const { return frames_; }
    // Up to `frames` more frames into `out` (interleaved stereo); fewer only at the end.
    virtual int Read(std::int16_t* out, int frames) = 0;
    // The data broke off or changed format before its end: what was read is all there is.
    bool Broken() const { return broken_; }

protected:
    int rate_ = 0;
    std::int64_t frames_ = -1;
    bool broken_ = false;
};

class SoundBytes;

// A WAV (told by its content) or else an MP3; null when neither, or when it holds no sound.
// `knownFrames`, when not -1, is the length an earlier opening of the same file found, so
// that opening it again does not walk a whole MP3 once more.
std::unique_ptr<SoundSource> OpenSoundSource(std::unique_ptr<SoundBytes> bytes, std::int64_t knownFrames = -1);

}  // namespace kit::audio
