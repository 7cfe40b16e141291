// MP3 frames read in order with libmpg123, with the exact length found from the frame headers.
#pragma once

#include <memory>

#include "platform/audio/SoundBytes.h"
#include "platform/audio/SoundSource.h"

namespace kit::audio {

// Null when the data holds no MP3 audio. Its length is exact when every MPEG frame is there
// whole at one rate and channel count and, when an Info/Xing tag counts the frames, exactly
// those frames: the encoder's delay and padding the tag gives are then left out, as libmpg123
// leaves them out when decoding.
// `knownFrames`: see OpenSoundSource.
std::unique_ptr<SoundSource> OpenMp3(std::unique_ptr<SoundBytes> bytes, std::int64_t knownFrames = -1);

}  // namespace kit::audio
