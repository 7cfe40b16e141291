// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The stage: one run of a course, from its first frame to the game over or the ending.
#pragma once

#include <map>
#include <vector>

#include "platform/Platform.h"
#include "scenes/Seq.h"
#include "stage/EventList.h"
#include "stage/SkyColors.h"
#include "stage/StageTimes.h"
#include "stage/Timeline.h"

class SeqPlay : public Seq {
public:
    explicit SeqPlay(bool extraCourse);
    ~SeqPlay() override;
    SeqPlay(const SeqPlay&) = delete;  // the active lists point into this stage's own events
    SeqPlay& operator=(const SeqPlay&) = delete;

    void Update() override;
    Seq* GetNext() override;
    bool IsExit() override;

private:
    void ReadStartFrame();
    void LoadEventList(const char* path);

    // SeqPlaySteps.cpp
    void RemoveExpiredApples();
    void ActivateAppleEvents();
    void ActivateCloudEvents();
    void UpdateMarker();
    void MovePlayer();
    void MoveApples();
    void MoveClouds();
    void CatchApples();
    void CullClouds();
    void MissFade();
    // StageDrawing.cpp
    void UpdateSkyColors();
    void DrawBackground();
    void DrawGirl();
    void DrawBackClouds();
    void DrawApples();
    void DrawArrowMarker();
    void DrawFrontClouds();
    void DrawAppleCount();
    // Ending.cpp
    void PlayMusicCues();
    void DrawEnding();

    // The run. `frame` counts on across the int limit (FrameMath.h).
    int frame = 0;
    int appleCount = 0;
    int playerX = kGirlStartX;
    int playerY = kGirlY;
    double playerSpeed = 0.0;
    bool facingRight = true;
    bool missed = false;
    int missFrame = 0;
    bool gameOverRequested = false;
    int clearFrame = -1;
    bool fadingOut = false;
    int fadeOutFrame = 0;
    bool showingClearPicture = false;
    int clearPictureFrame = 0;
    bool returnEnabled = false;
    bool extraCourse;
    SoundHandle currentMusic = -1;

    // The timetable owns the records; the active lists only point at them.
    std::multimap<int, Apple> appleEvents;
    std::multimap<int, Cloud> cloudEvents;
    std::map<int, int> markerEvents;
    std::vector<Apple*> activeApples;
    std::vector<Cloud*> activeClouds;
    int markerFrame = kNoMarkerFrame;
    int markerX = 0;

    int cloudWidth = 0;
    Rgb skyColor{};
    Rgb groundColor{};

    GraphHandle pictureGirlLeft = -1;
    GraphHandle pictureGirlRight = -1;
    GraphHandle pictureCloud = -1;
    GraphHandle pictureApple = -1;
    SoundHandle musicStage = -1;
    SoundHandle soundGet = -1;
    SoundHandle soundMiss = -1;
    SoundHandle soundClear = -1;
    SoundHandle musicEnding = -1;
    GraphHandle pictureClear = -1;
    GraphHandle pictureArrow = -1;
    GraphHandle pictureExtra = -1;
    FontHandle fontSmall = -1;
    FontHandle fontLarge = -1;
    FontHandle fontMedium = -1;
};
