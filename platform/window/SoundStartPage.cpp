// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's sound begins with the player's first key, click or tap (platform/page/page.js), and
// a sound the game loads before it whose file is still on its way is loaded then.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/page/PageBridge.h"
#include "platform/window/SoundStart.h"

// The title's music comes after the title's first frame (platform/page/CMakeLists.txt), yet the
// title loads it, sets its place and starts it before drawing that frame. Nothing is heard before
// the first key anyway, so until then such a sound is not waited for: the game gets a handle of
// its own kind, what it asks of it is kept, and at the key the sound is loaded (waiting for its
// file if it has still not come), given the same, and stands in for that handle from then on.
// The game's calls reach these through the linker (--wrap, platform/page/CMakeLists.txt), which
// gives the kit's own operations the names below.
SoundHandle KitLoadSound(const char* path, int voices, int companion) __asm__("__real__Z9LoadSoundPKcii");
int KitReleaseSound(SoundHandle sound) __asm__("__real__Z12ReleaseSoundi");
int KitStartSound(SoundHandle sound, int playType, int fromStart) __asm__("__real__Z10StartSoundiii");
int KitStopSound(SoundHandle sound) __asm__("__real__Z9StopSoundi");
int KitSetSoundVolume(int volume, SoundHandle sound) __asm__("__real__Z14SetSoundVolumeii");
int KitSetSoundPlayPosition(int sampleFrame, SoundHandle sound) __asm__("__real__Z20SetSoundPlayPositionii");

namespace kit {
namespace {

struct HeldBack {
    std::string path;
    int voices = 0;
    int companion = 0;
    std::vector<std::function<int(SoundHandle)>> calls;  // in the order the game made them
    bool released = false;
    bool loaded = false;
    SoundHandle sound = -1;
};

// A kind beside the kit's own handle kinds (platform/core/HandleTable.h: 1 to 3 above bit 28),
// so that no handle of the kit is ever taken for one of these.
constexpr int kHeldBackKind = 7 << 28;
constexpr int kIndexMask = (1 << 28) - 1;

std::vector<HeldBack>& Held() {
    static std::vector<HeldBack> held;
    return held;
}

HeldBack* Find(SoundHandle handle) {
    if (handle < 0 || (handle & ~kIndexMask) != kHeldBackKind) return nullptr;
    const auto index = static_cast<std::size_t>(handle & kIndexMask);
    return index < Held().size() ? &Held()[index] : nullptr;
}

// `change` at once on a kit handle or a loaded one; kept for later on one still held back.
int Change(SoundHandle handle, std::function<int(SoundHandle)> change) {
    HeldBack* held = Find(handle);
    if (!held) return change(handle);
    if (held->loaded) return change(held->sound);
    if (held->released) return -1;
    held->calls.push_back(std::move(change));
    return 0;
}

void LoadHeldBackSounds() {
    // Indexed: a load yields to the browser, though nothing adds to the list after the key.
    for (std::size_t i = 0; i < Held().size(); ++i) {
        HeldBack& held = Held()[i];
        if (held.loaded || held.released) continue;
        held.sound = KitLoadSound(held.path.c_str(), held.voices, held.companion);
        held.loaded = true;
        for (const auto& call : held.calls) call(held.sound);
        held.calls.clear();
    }
}

}  // namespace

bool SoundMayStart() {
    if (IsPageStarted() == 0) return false;
    LoadHeldBackSounds();  // before the device opens, so that the music starts where it was set
    return true;
}

}  // namespace kit

SoundHandle LoadSoundOnPage(const char* path, int voices, int companion) __asm__("__wrap__Z9LoadSoundPKcii");
int ReleaseSoundOnPage(SoundHandle sound) __asm__("__wrap__Z12ReleaseSoundi");
int StartSoundOnPage(SoundHandle sound, int playType, int fromStart) __asm__("__wrap__Z10StartSoundiii");
int StopSoundOnPage(SoundHandle sound) __asm__("__wrap__Z9StopSoundi");
int SetSoundVolumeOnPage(int volume, SoundHandle sound) __asm__("__wrap__Z14SetSoundVolumeii");
int SetSoundPlayPositionOnPage(int sampleFrame, SoundHandle sound) __asm__("__wrap__Z20SetSoundPlayPositionii");

SoundHandle LoadSoundOnPage(const char* path, int voices, int companion) {
    if (!path || IsPageStarted() != 0 || !IsPageFileArriving(path)) return KitLoadSound(path, voices, companion);
    auto& held = kit::Held();
    if (held.size() > static_cast<std::size_t>(kit::kIndexMask)) return -1;
    kit::HeldBack sound;
    sound.path = path;
    sound.voices = voices;
    sound.companion = companion;
    held.push_back(std::move(sound));
    return kit::kHeldBackKind | static_cast<int>(held.size() - 1);
}

int ReleaseSoundOnPage(SoundHandle sound) {
    kit::HeldBack* held = kit::Find(sound);
    if (!held) return KitReleaseSound(sound);
    if (held->loaded) return KitReleaseSound(held->sound);
    if (held->released) return -1;
    held->released = true;
    held->calls.clear();
    return 0;
}

int StartSoundOnPage(SoundHandle sound, int playType, int fromStart) {
    return kit::Change(sound, [=](SoundHandle s) { return KitStartSound(s, playType, fromStart); });
}

int StopSoundOnPage(SoundHandle sound) {
    return kit::Change(sound, [](SoundHandle s) { return KitStopSound(s); });
}

int SetSoundVolumeOnPage(int volume, SoundHandle sound) {
    return kit::Change(sound, [=](SoundHandle s) { return KitSetSoundVolume(volume, s); });
}

int SetSoundPlayPositionOnPage(int sampleFrame, SoundHandle sound) {
    return kit::Change(sound, [=](SoundHandle s) { return KitSetSoundPlayPosition(sampleFrame, s); });
}
