// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The shared decode cache: one decode per unchanged file, a fresh one for an edited file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/SoundCache.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WavFile.h"

namespace {

using kit::audio::LoadSharedSound;

TEST(SoundCache, SharesUnchangedFilesAndNoticesEdits) {
    fixtures::TempDir dir;
    const std::string path = (dir / "tone.wav").string();
    fixtures::WriteWav(path, 2, 44100, fixtures::Constant(1000, 100));
    const auto first = LoadSharedSound(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadSharedSound(path), first);

    fixtures::WriteWav(path, 2, 44100, fixtures::Constant(2000, 200));  // a different size: an edited file
    const auto edited = LoadSharedSound(path);
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited, first);
    EXPECT_EQ(edited->Frames(), 2000);
    EXPECT_EQ(edited->Samples()[0], 200);
    EXPECT_EQ(first->Frames(), 1000);  // a sound still holding the old decode keeps it

    EXPECT_EQ(LoadSharedSound((dir / "missing.wav").string()), nullptr);
    EXPECT_EQ(LoadSharedSound(dir.path().string()), nullptr);  // a folder is no sound
    kit::audio::ClearSoundCache();
}

TEST(SoundCache, PrefetchedSoundsAreHandedOutDecoded) {
    fixtures::TempDir dir;
    // Told apart by content, not name.
    fixtures::WriteWav(dir / "data/bgm/b.mp3", 2, 44100, fixtures::Constant(500, 7));
    fixtures::WriteWav(dir / "data/sound/a.wav", 2, 44100, fixtures::Constant(300, 9));
    fixtures::WriteFile(dir / "data/sound/notes.txt", "not a sound");
    const auto files = kit::audio::SoundFilesUnder((dir / "data").string(), 64);
    // Smallest first, as the pictures: the shorter a.wav before b.mp3, whatever their folders.
    ASSERT_EQ(files,
              (std::vector<std::string>{(dir / "data/sound/a.wav").string(), (dir / "data/bgm/b.mp3").string()}));
    EXPECT_EQ(kit::audio::SoundFilesUnder((dir / "data").string(), 1).size(), 1u);

    kit::audio::PrefetchSounds(files);
    for (const std::string& file : files) {
        const auto pcm = LoadSharedSound(file);
        ASSERT_NE(pcm, nullptr) << file;
        EXPECT_EQ(LoadSharedSound(file), pcm);
    }
    EXPECT_EQ(LoadSharedSound(files[0])->Frames(), 300);
    kit::audio::ClearSoundCache();
}

}  // namespace
