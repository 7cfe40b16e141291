// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Fuzzes sound loading (WAV and MP3, told apart by content): either a stereo sound within the
// length limit or a clean failure with nothing kept.
#include <cstdint>
#include <cstdlib>

#include "platform/audio/SoundDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kit::Pcm pcm;
    if (!kit::DecodeSoundMemory(data, size, &pcm)) {
        if (!pcm.samples.empty()) std::abort();
        return 0;
    }
    if (pcm.samples.empty() || pcm.samples.size() % 2 != 0 || pcm.Frames() > kit::kMaxSoundFrames) std::abort();
    return 0;
}
