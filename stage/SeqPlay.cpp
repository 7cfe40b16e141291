// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The stage scene: its assets, the order of one frame's steps, and the hand-over.
#include "stage/SeqPlay.h"

#include <utility>

#include "scenes/SceneText.h"
#include "scenes/SeqGameOver.h"
#include "scenes/SeqStart.h"
#include "stage/ApplesAndClouds.h"
#include "stage/FrameMath.h"
#include "stage/NumberFields.h"

namespace {

constexpr int kSoundCopies = 3;

}  // namespace

SeqPlay::SeqPlay(bool extraCourseChosen) : extraCourse(extraCourseChosen) {
    pictureGirlLeft = LoadPicture("data/image/lorimell_left.png", 0);
    pictureGirlRight = LoadPicture("data/image/lorimell_right.png", 0);
    pictureCloud = LoadPicture("data/image/cloud.png", 0);
    pictureApple = LoadPicture("data/image/apple.png", 0);
    musicStage = LoadSound("data/bgm/stage.mp3", kSoundCopies, -1);
    soundGet = LoadSound("data/sound/item_get.wav", kSoundCopies, -1);
    soundMiss = LoadSound("data/sound/miss.wav", kSoundCopies, -1);
    soundClear = LoadSound("data/sound/clear.mp3", kSoundCopies, -1);
    musicEnding = LoadSound("data/bgm/ending.mp3", kSoundCopies, -1);
    pictureClear = LoadPicture("data/image/clear.png", 0);
    pictureArrow = LoadPicture("data/image/allow.png", 0);
    pictureExtra = LoadPicture("data/image/extra.png", 0);
    SetSoundVolume(150, soundGet);
    SetSoundVolume(150, soundMiss);
    SetSoundVolume(170, musicEnding);
    fontSmall = CreateGameFont(-1, -1);
    fontLarge = CreateGameFont(100, 2);
    fontMedium = CreateGameFont(28, 2);
    ReadStartFrame();
    LoadEventList(extraCourse ? "data/ExtraEventList.txt" : "data/NormalEventList.txt");
    int width = 0;
    int height = 0;
    cloudWidth = GetPictureSize(pictureCloud, &width, &height) == -1 ? kCloudWidthWithoutPicture : width;
    StartSound(musicStage, kPlayLoop, 1);
    currentMusic = musicStage;
}

// The kit lets a sound that was started once play to its end after release, so the miss
// sound still sounds over the game-over screen; looping music stops here.
SeqPlay::~SeqPlay() {
    for (GraphHandle picture :
         {pictureGirlLeft, pictureGirlRight, pictureCloud, pictureApple, pictureClear, pictureArrow, pictureExtra}) {
        ReleasePicture(picture);
    }
    for (SoundHandle sound : {musicStage, soundGet, soundMiss, soundClear, musicEnding}) ReleaseSound(sound);
    for (FontHandle font : {fontSmall, fontLarge, fontMedium}) ReleaseFont(font);
}

// The first number of the first line, if there is one; a number beyond the int range
// counts as none.
void SeqPlay::ReadStartFrame() {
    const FileHandle file = OpenDataFile("StartFrame.txt", 0);
    if (file == 0) return;
    char line[256] = "";
    ReadDataLine(line, 255, file);
    CloseDataFile(file);
    const char* cursor = line;
    ScanInt(cursor, frame);
}

void SeqPlay::LoadEventList(const char* path) {
    EventList list;
    if (!ReadEventList(path, list)) PrintScreenLog("%s not found", path);
    appleEvents = std::move(list.appleEvents);
    cloudEvents = std::move(list.cloudEvents);
    markerEvents = std::move(list.markerEvents);
}

void SeqPlay::Update() {
    RemoveExpiredApples();
    if (!missed) {
        PlayMusicCues();
        ActivateAppleEvents();
        ActivateCloudEvents();
        UpdateMarker();
        MovePlayer();
        MoveApples();
        MoveClouds();
        CatchApples();
    } else if (frame % 2 == 0) {
        // After a miss the world moves at half speed.
        MovePlayer();
        MoveApples();
        MoveClouds();
    }
    CullClouds();
    UpdateSkyColors();
    DrawBackground();
    DrawGirl();
    DrawBackClouds();
    DrawApples();
    DrawArrowMarker();
    DrawFrontClouds();
    DrawAppleCount();
    DrawEnding();
    if (missed) MissFade();
    frame = NextFrame(frame);
}

Seq* SeqPlay::GetNext() {
    if (gameOverRequested) {
        // The miss already stopped the music, and the miss sound plays on.
        auto* gameOver = new SeqGameOver();
        if (extraCourse) gameOver->titleCursor = 1;
        return gameOver;
    }
    if (returnEnabled && IsKeyDown(kKeyEnter)) {
        StopSound(currentMusic);
        return new SeqStart();
    }
    return nullptr;
}

bool SeqPlay::IsExit() { return false; }
