// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The kit's sound operations: handles, the game-thread side of the voice rules, the trace.
#include <memory>
#include <string>
#include <utility>

#include "platform/Platform.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundCache.h"
#include "platform/core/RunListener.h"
#include "platform/core/Trace.h"
#include "platform/files/CustomFiles.h"

using kit::audio::DeviceLock;
using kit::audio::Mixer;
using kit::audio::Sound;

namespace {

// Applies `change` to a live sound under the lock, then traces "<verb> <path><details>".
// -1, untraced, for a handle that is not a live sound.
template <class Change>
int ChangeSound(SoundHandle handle, const char* verb, const std::string& details, Change&& change) {
    kit::audio::FreeFinishedSounds();
    std::string path;
    {
        const DeviceLock lock;
        Sound* sound = Mixer().sounds.Find(handle);
        if (!sound) return -1;
        change(*sound);
        path = sound->Path();
    }
    kit::TraceLine(verb + (' ' + path) + details);
    return 0;
}

}  // namespace

SoundHandle LoadSound(const char* path, int voices, int /*companion*/) {
    kit::audio::FreeFinishedSounds();
    if (!path) return -1;
    std::shared_ptr<const kit::audio::SoundData> data = kit::audio::LoadSharedSound(kit::MappedDataPath(path));
    if (!data) return -1;
    auto sound = std::make_unique<Sound>(path, std::move(data), voices);
    const DeviceLock lock;
    return Mixer().sounds.Add(std::move(sound));
}

int ReleaseSound(SoundHandle sound) {
    kit::audio::FreeFinishedSounds();
    std::unique_ptr<Sound> released;
    {
        const DeviceLock lock;
        released = Mixer().sounds.Remove(sound);
        if (!released) return -1;
        // A decision sound must still be heard over the next scene; music must not outlive it.
        released->StopLooping();
        if (released->IsPlaying()) Mixer().finishing.push_back(std::move(released));
    }
    return 0;  // a quiet sound is freed here, outside the lock
}

int StartSound(SoundHandle sound, int playType, int fromStart) {
    if (playType != kPlayOnce && playType != kPlayLoop) return -1;
    const std::string details = ' ' + std::to_string(playType) + ' ' + std::to_string(fromStart);
    std::string path;
    const int result = ChangeSound(sound, "start", details, [&](Sound& s) {
        s.Start(playType == kPlayLoop, fromStart != 0);
        path = s.Path();
    });
    if (kit::RunListener* listener = kit::CurrentRunListener(); listener && result == 0)
        listener->SoundStarted(path.c_str());
    return result;
}

int StopSound(SoundHandle sound) {
    return ChangeSound(sound, "stop", "", [](Sound& s) { s.Stop(); });
}

int SetSoundVolume(int volume, SoundHandle sound) {
    return ChangeSound(sound, "volume", ' ' + std::to_string(volume), [&](Sound& s) { s.SetVolume(volume); });
}

int SetSoundPlayPosition(int sampleFrame, SoundHandle sound) {
    return ChangeSound(sound, "position", ' ' + std::to_string(sampleFrame),
                       [&](Sound& s) { s.SetPosition(sampleFrame); });
}
