// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game-over screen: its picture and music, then "PUSH ENTER TO BACK" to the title.
#pragma once

#include "platform/Platform.h"
#include "scenes/Seq.h"

class SeqGameOver : public Seq {
public:
    SeqGameOver();
    ~SeqGameOver() override;
    void Update() override;
    Seq* GetNext() override;
    bool IsExit() override;

    // The title cursor Enter returns to: 1 ("EXTRA START") after an extra-course run.
    int titleCursor = 0;

private:
    GraphHandle pictureGameOver = -1;
    SoundHandle musicGameOver = -1;
    FontHandle fontPrompt = -1;
    int frameCount = 0;
};
