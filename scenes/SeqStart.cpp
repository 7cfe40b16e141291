// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The title menu.
#include "scenes/SeqStart.h"

#include "scenes/SceneText.h"
#include "scenes/UnlockMarker.h"
#include "stage/SeqPlay.h"

namespace {

struct MenuEntry {
    const char* text;
    int y;
};
// The index is the cursor value, and the rows stand 30 apart because Update puts the arrow at 340
// + 30 * cursor: cursor 2 gives 400, the row of "EXIT". A new or moved row also has to be carried
// into that formula, the loop bound, the clamp and the switch in GetNext.
constexpr MenuEntry kEntries[] = {{"GAME START", 340}, {"EXTRA START", 370}, {"EXIT", 400}};
constexpr int kEntryX = 80;
constexpr int kArrowX = 46;

}  // namespace

SeqStart::SeqStart() {
    pictureTitle = LoadPicture("data/image/title.png", 0);
    musicTitle = LoadSound("data/bgm/title.mp3", 3, -1);
    soundDecision = LoadSound("data/sound/decision.mp3", 3, -1);
    soundCancel = LoadSound("data/sound/cancel.mp3", 3, -1);
    SetSoundVolume(150, soundDecision);
    SetSoundVolume(150, soundCancel);
    // The first loop skips the title music's intro; later loops play the whole track.
    SetSoundPlayPosition(213884, musicTitle);
    StartSound(musicTitle, kPlayLoop, 0);
    fontMenu = CreateGameFont(30, 2);
}

SeqStart::~SeqStart() {
    ReleasePicture(pictureTitle);
    ReleaseSound(musicTitle);
    ReleaseSound(soundDecision);  // a decision sound still playing is heard to its end
    ReleaseSound(soundCancel);
    ReleaseFont(fontMenu);
}

// Both keys are applied before the clamp, so pressing them in the same frame cancels out even at
// an end of the menu. The cursor does not wrap: down at 2 gives 3, which falls back to 2.
void SeqStart::HandleCursorKeys() {
    // Edge detection: a held key moves the cursor once, again only after a release.
    auto pressed = [this](int key) {
        if (IsKeyDown(key) != 1) {
            keyLatch[key] = false;
            return false;
        }
        if (keyLatch[key]) return false;
        keyLatch[key] = true;
        return true;
    };
    if (pressed(kKeyDown)) cursor += 1;
    if (pressed(kKeyUp)) cursor -= 1;
    if (cursor > 2) cursor = 2;
    if (cursor < 0) cursor = 0;
}

void SeqStart::Update() {
    HandleCursorKeys();
    DrawPicture(0, 0, pictureTitle, 0);
    const Color cyan = MakeColor(0, 255, 255);
    const Color grey = MakeColor(127, 127, 127);
    for (int i = 0; i < 3; ++i) {
        const Color color = (i == 1 && !extraUnlocked) ? grey : cyan;
        DrawTextToHandle(kEntryX, kEntries[i].y, kEntries[i].text, color, fontMenu, 0, 0);
    }
    DrawTextToHandle(kArrowX, 340 + 30 * cursor, "\u2192", MakeColor(255, 255, 255), fontMenu, 0, 0);
    // Looked up after drawing, so a marker found in the first Update turns "EXTRA START" cyan in
    // the second. Nothing clears the flag again while this menu lives, even if the file goes away.
    if (UnlockMarkerExists()) extraUnlocked = true;
}

Seq* SeqStart::GetNext() {
    if (IsKeyDown(kKeyEnter) == 0) return nullptr;
    switch (cursor) {
        case 0:
        case 1:
            if (cursor == 1 && !extraUnlocked) {
                StartSound(soundCancel, kPlayOnce, 1);
                return nullptr;
            }
            // The SeqPlay constructor starts the stage music, so the title music has to stop
            // before it runs.
            StopSound(musicTitle);
            StartSound(soundDecision, kPlayOnce, 1);
            return new SeqPlay(cursor == 1);
        // After the clamp only 2 gets here. No scene follows; IsExit reports the flag instead.
        default:
            exitRequested = true;
            return nullptr;
    }
}

bool SeqStart::IsExit() { return exitRequested; }
