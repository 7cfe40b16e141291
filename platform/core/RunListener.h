// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// What the lower rooms see of a run (files opened or looked at, pictures loaded and drawn,
// sounds started),
// passed up to the replay recorder that sits above them.
#pragma once

namespace kit {

class RunListener {
public:
    virtual ~RunListener() = default;
    virtual void DataFileOpened(const char* path) = 0;
    virtual void PathLookedAt(const char* path) = 0;
    virtual void PictureLoaded(const char* path) = 0;
    virtual void PictureDrawn(int x, int y) = 0;
    virtual void SoundStarted(const char* path) = 0;
};

// Null (the default) while nothing listens, as in the headless runner's plain runs.
void SetRunListener(RunListener* listener);
RunListener* CurrentRunListener();

}  // namespace kit
