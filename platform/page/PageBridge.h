// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The kit's calls into the page's JavaScript, defined in PageBridge.cpp; the whole contract
// between the kit and the page (every Module field, who sets it, who reads it) is README.md here.
#pragma once

#include <emscripten/em_macros.h>

// JavaScript imports of the wasm, declared as EM_JS and EM_ASYNC_JS declare them where they are
// defined: the import's name is what finds the page's side (an async one's carries a prefix).
extern "C" {

// Resolves on the first animation frame at or after `dueMs` (the clock of performance.now),
// and not before Module.lorimellStarted; returns that frame's time. Counts
// Module.framesPresented and calls Module.beforePass(next pass) just before resolving.
double NextAnimationFrame(double dueMs) EM_IMPORT(__asyncjs__NextAnimationFrame);

// Module.framesPresented: the frames whose wait NextAnimationFrame has begun.
int FramesPresented() EM_IMPORT(FramesPresented);

// Resolves in a later task, once the browser has had a turn for input, rendering and the
// network; never held back as a timer is in a tab in the background.
void GiveBrowserATurn() EM_IMPORT(__asyncjs__GiveBrowserATurn);

// 1 once the player's first key, click or tap has started the game (Module.lorimellStarted).
int IsPageStarted() EM_IMPORT(IsPageStarted);

// The pass's work has ended: calls Module.lorimellPassWorked when the page measures passes.
void NotePassWorked() EM_IMPORT(NotePassWorked);

// 1 once for each press of the page's "Settings" button since the last call
// (Module.lorimellSettingsPressed, which it clears).
int TakeSettingsButtonPress() EM_IMPORT(TakeSettingsButtonPress);

// 1 once for each press of a "Watch" in the page's "Replays" list since the last call
// (Module.lorimellWatchAsked, which it clears), with the run's file name copied into `name`, at
// most `size` bytes with its 0; 0 when none was pressed or the name does not fit.
int TakeWatchButtonPress(char* name, int size) EM_IMPORT(TakeWatchButtonPress);

// 1 (the normal course) or 2 (the extra) once for each course file picked on the page since the
// last call (Module.lorimellCourseChosen, which it clears), with the file's path in the page's
// file system copied into `path`, at most `size` bytes with its 0; 0 when none was picked or the
// path does not fit.
int TakeCourseFileChoice(char* path, int size) EM_IMPORT(TakeCourseFileChoice);

// The theatre's touch buttons shown instead of the game's (shown: 1), or the game's again (0):
// the class "watching" on the page's root and Module.lorimellWatching.
void SetTheatreButtonsShown(int shown) EM_IMPORT(SetTheatreButtonsShown);

// The page's full screen, of the canvas's container, where the browser offers it (on: 1), or
// left (on: 0); and whether the page is in full screen now.
void SetPageFullScreen(int on) EM_IMPORT(SetPageFullScreen);
int IsPageFullScreen() EM_IMPORT(IsPageFullScreen);

// Whether `path` (as the game names it, relative to its working folder) is one of the page's
// data files still on their way (Module.lorimellArriving).
bool IsPageFileArriving(const char* path) EM_IMPORT(IsPageFileArriving);

// Resolves once that file has arrived, or has failed to; begins the late files' fetches first
// if the first frame has not (Module.lorimellFetchLateFiles).
void WaitForPageFile(const char* path) EM_IMPORT(__asyncjs__WaitForPageFile);

// Puts the frame of `width` x `height` pixels at `rgba` in the wasm memory (bytes R, G, B, A)
// on Module.canvas, which it sizes to the frame: only its part of `partWidth` x `partHeight` at
// (partX, partY), unless the canvas was cleared since the last frame (a new size clears it).
void PutFrameOnCanvas(const void* rgba, int width, int height, int partX, int partY, int partWidth, int partHeight)
    EM_IMPORT(PutFrameOnCanvas);
}
