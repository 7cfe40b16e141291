// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The frame loop: one current scene, advanced, asked and presented once per pass.
#include "app/WinMain.h"

#include <memory>

#include "platform/Platform.h"
#include "scenes/SeqStart.h"

int WinMain(void* /*instance*/, void* /*previousInstance*/, char* /*commandLine*/, int /*showCommand*/) {
    SetScreenMode(640, 480, 16, 60);
    ChangeWindowMode(1);
    SetAppIconId(105);
    SetWindowCaption("LORIMELL CATCH!");
    SetLogFileEnabled(0);
    if (InitPlatform() == -1) return 1;
    SetDrawTarget(-2);

    std::unique_ptr<Seq> scene = std::make_unique<SeqStart>();
    bool exitRequested = false;
    while (true) {
        if (PumpMessages() != 0) break;
        if (IsKeyDown(kKeyEscape) == 1) break;  // in any scene
        if (exitRequested) break;
        scene->Update();
        exitRequested = scene->IsExit();
        if (Seq* next = scene->GetNext()) scene.reset(next);
        PresentFrame();
    }
    // The last scene releases its pictures, sounds and fonts while the kit still holds them.
    scene.reset();
    EndPlatform();
    return 0;
}
