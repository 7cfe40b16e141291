// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game-over screen.
#include "scenes/SeqGameOver.h"

#include "scenes/SceneText.h"
#include "scenes/SeqStart.h"

namespace {

// The prompt appears once this many frames have passed (from the 62nd frame on).
constexpr int kPromptDelay = 60;

}  // namespace

SeqGameOver::SeqGameOver() {
    pictureGameOver = LoadPicture("data/image/GameOver.png", 0);
    musicGameOver = LoadSound("data/bgm/gameover.mp3", 3, -1);
    fontPrompt = CreateGameFont(28, 2);
    StartSound(musicGameOver, kPlayLoop, 1);
}

SeqGameOver::~SeqGameOver() {
    ReleasePicture(pictureGameOver);
    ReleaseSound(musicGameOver);
    ReleaseFont(fontPrompt);
}

void SeqGameOver::Update() {
    DrawPicture(0, 0, pictureGameOver, 0);
    if (frameCount > kPromptDelay) DrawCentredText(440, "PUSH ENTER TO BACK", MakeColor(255, 255, 255), fontPrompt);
    // Only "more than 60" matters, so the count stops there and never overflows.
    if (frameCount <= kPromptDelay) ++frameCount;
}

Seq* SeqGameOver::GetNext() {
    if (IsKeyDown(kKeyEnter) == 0) return nullptr;
    StopSound(musicGameOver);
    auto* title = new SeqStart();
    title->cursor = titleCursor;
    return title;
}

bool SeqGameOver::IsExit() { return false; }
