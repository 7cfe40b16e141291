// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// MP3 frames read in order with libmpg123, with the exact length found from the frame headers.
#pragma once

#include <memory>

#include "platform/audio/SoundBytes.h"
#include "platform/audio/SoundSource.h"

namespace kit::audio {

// Null when the data holds no MP3 audio. Its length is known (else -1) when every MPEG frame
// is there whole at one rate and channel count and, when a LAME tag gives the encoder's delay
// and padding (which libmpg123 leaves out when decoding), it counts exactly those frames.
// `knownFrames`: see OpenSoundSource.
std::unique_ptr<SoundSource> OpenMp3(std::unique_ptr<SoundBytes> bytes, std::int64_t knownFrames = -1);

}  // namespace kit::audio
