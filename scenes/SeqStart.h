// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The title menu: "GAME START", "EXTRA START" (once the unlock marker exists) and "EXIT".
#pragma once

#include <array>

#include "platform/Platform.h"
#include "scenes/Seq.h"

class SeqStart : public Seq {
public:
    SeqStart();
    ~SeqStart() override;
    void Update() override;
    Seq* GetNext() override;
    bool IsExit() override;

    // 0 "GAME START", 1 "EXTRA START", 2 "EXIT"; set by the creating scene before the first Update.
    int cursor = 0;

private:
    void HandleCursorKeys();

    GraphHandle pictureTitle = -1;
    SoundHandle musicTitle = -1;
    SoundHandle soundDecision = -1;
    SoundHandle soundCancel = -1;
    FontHandle fontMenu = -1;
    std::array<bool, kKeyCodeCount> keyLatch{};
    bool exitRequested = false;
    bool extraUnlocked = false;
};
