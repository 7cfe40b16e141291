// Decoded sounds shared between loads of the same file, and decoded ahead of need.
//
// A scene change loads its music again; decoding a minute of MP3 costs tens of
// milliseconds, several dropped frames exactly when the player presses Enter. The kit
// therefore decodes the data folder's sounds on a background thread at start-up and hands
// every later load of an unchanged file the same PCM.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundDecode.h"

namespace kit::audio {

// The decoded sound of `path`: from the cache when the file is unchanged, else decoded now
// (a background decode of the same file under way is waited for). Null when it cannot be decoded.
std::shared_ptr<const Pcm> DecodeShared(const std::string& path);

// Starts decoding these files on a background thread, in order.
void Prefetch(std::vector<std::string> paths);

// The sound files under `folder` (recursively, .mp3 and .wav), sorted; at most `limit`.
std::vector<std::string> SoundFilesUnder(const std::string& folder, std::size_t limit);

// Stops the background thread and forgets every decoded sound.
void ClearSoundCache();

}  // namespace kit::audio
