// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Decoded sounds shared between loads of the same file, and decoded ahead of need.
//
// A scene change loads its music again; decoding a minute of MP3 costs tens of
// milliseconds, several dropped frames exactly when the player presses Enter. So a load
// decodes only the start of a sound and a thread decodes the rest while it plays; the same
// thread decodes the data folder's sounds ahead from start-up, and every later load of an
// unchanged file gets the same samples, finished or still filling.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundData.h"
#include "platform/audio/VoiceFeed.h"

namespace kit::audio {

// The samples of `path`: from the cache when the file is unchanged, else opened now (its
// start decoded here, the rest by the background decoder). Null when it cannot be decoded.
std::shared_ptr<const SoundData> LoadSharedSound(const std::string& path);

// Queues these files for decoding by the background decoder, in order, after sounds already
// loaded; files already in the cache are skipped.
void PrefetchSounds(std::vector<std::string> paths);

// The sound files under `folder` (recursively, .mp3 and .wav), sorted; at most `limit`.
std::vector<std::string> SoundFilesUnder(const std::string& folder, std::size_t limit);

// Returns once `frame` of `data` is readable or the sound ended before it, decoding pieces
// itself while the background decoder is not at work on that sound.
void WaitForFrame(const SoundData& data, int frame);

// Has the background decoder keep `feed` filled for as long as its voice exists.
void AddFeed(std::shared_ptr<VoiceFeed> feed);
// A feed's reader waits, or sent its feed elsewhere: the decoder should look again now.
void WakeDecoder();

// Stops the background decoder between two pieces (sounds still decoding end where they are)
// and forgets every decoded sound.
void ClearSoundCache();

}  // namespace kit::audio
