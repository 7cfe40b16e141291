// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Shared set-up of the voice tests: fixture sounds on disk and mixing to observe them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/audio/Audio.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WavFile.h"

namespace kit::test {

class SoundTest : public ::testing::Test {
protected:
    void TearDown() override { audio::Shutdown(); }

    // A loaded sound of stereo frames from Ramp or Constant, at the mixer's own rate.
    SoundHandle LoadFrames(const std::vector<std::int16_t>& samples, int voices = 3,
                           const std::string& name = "sound.wav") {
        const std::string path = fixtures::TempFile(name).string();
        fixtures::WriteWav(path, 2, audio::kSampleRate, samples);
        return LoadSound(path.c_str(), voices, -1);
    }

    // Mixes `frames` frames and gives their left samples.
    static std::vector<int> MixLeft(int frames) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 12345);
        audio::Mix(out.data(), frames);
        std::vector<int> left;
        for (int i = 0; i < frames; ++i) left.push_back(out[2 * static_cast<std::size_t>(i)]);
        return left;
    }

    // The left values a lone unity-gain Ramp voice gives from `frame` on.
    static std::vector<int> RampFrom(int frame, int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) values.push_back(frame + i + 1);
        return values;
    }
};

}  // namespace kit::test
