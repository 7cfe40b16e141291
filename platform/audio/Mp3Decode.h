// MP3 frames read in order with libmpg123, with the exact length found from the frame headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/SoundSource.h"

namespace kit::audio {

// Null when the data holds no MP3 audio. Its length is exact when every MPEG frame is there
// whole at one rate and channel count and, when an Info/Xing tag counts the frames, exactly
// those frames: the encoder's delay and padding the tag gives are then left out, as libmpg123
// leaves them out when decoding.
std::unique_ptr<SoundSource> OpenMp3(const std::uint8_t* data, std::size_t size);

}  // namespace kit::audio
