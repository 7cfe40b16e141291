// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game kit: the only interface game code uses to reach the window, drawing, text,
// sound, input and data files. It speaks only the game's own types; every library
// (SDL2, libpng, FreeType, mpg123) stays behind it in platform/*.cpp.
//
// Conventions shared by every operation:
// - Pictures, sounds and fonts are integer handles; -1 means "failed". Any operation given
//   -1, or a value that is not a live handle of the right kind, does nothing and returns -1.
// - Data-file handles are non-zero; OpenDataFile gives 0 when it fails.
// - Paths are relative to the working directory. Texts are UTF-8.
#pragma once

#include <cstdint>

#include "platform/KeyCodes.h"

using GraphHandle = int;
using SoundHandle = int;
using FontHandle = int;
using FileHandle = int;
using Color = std::uint32_t;  // 0x00RRGGBB

// ---- System: set before InitPlatform, then the frame loop ------------------------------
int SetScreenMode(int width, int height, int colorDepth, int refreshRate);
int ChangeWindowMode(int windowed);
int SetAppIconId(int iconId);
int SetWindowCaption(const char* caption);
int SetLogFileEnabled(int enabled);
int InitPlatform();             // 0 on success, -1 on failure (with its own set-up undone)
int SetDrawTarget(int target);  // -2: the back buffer
// 0 while the program may go on; -1 once the window is closed (and on every later call).
// Does not return while the window is inactive or minimised; sounds pause meanwhile.
int PumpMessages();
int IsKeyDown(int keyCode);  // DirectInput keyboard codes, named in platform/KeyCodes.h
int PresentFrame();          // shows the back buffer, paced at 60 frames per second
int EndPlatform();

// ---- Input -----------------------------------------------------------------------------
constexpr int kPadDown = 1;
constexpr int kPadLeft = 2;
constexpr int kPadRight = 4;
constexpr int kPadUp = 8;
constexpr int kPadKeyboardAndFirstPad = 4097;
int GetPadInput(int inputType);

// ---- Drawing on the back buffer --------------------------------------------------------
GraphHandle LoadPicture(const char* path, int reserved);
int ReleasePicture(GraphHandle picture);
// transparent 0: opaque copy. 1: per-pixel alpha, or black left out of pictures without alpha.
int DrawPicture(int x, int y, GraphHandle picture, int transparent);
int GetPictureSize(GraphHandle picture, int* width, int* height);
// Right and bottom edges exclusive.
int FillBox(int x1, int y1, int x2, int y2, Color color, int filled);
Color MakeColor(int red, int green, int blue);
constexpr int kBlendNone = 0;
constexpr int kBlendAdd = 2;
// Mode 2 adds what is drawn next, scaled by parameter/255 (clamped to 0..255).
int SetBlendMode(int mode, int parameter);

// ---- Sound -----------------------------------------------------------------------------
constexpr int kPlayOnce = 1;
constexpr int kPlayLoop = 3;
// Decoded whole at load; `voices` copies of it are used in turn by StartSound.
SoundHandle LoadSound(const char* path, int voices, int companion);
// Lets voices already playing once finish first; a looping voice stops at once.
int ReleaseSound(SoundHandle sound);
// fromStart 1 (re)starts the voice whose turn it is from the beginning; fromStart 0 starts it
// from its current position and does nothing while that voice is still playing.
int StartSound(SoundHandle sound, int playType, int fromStart);
int StopSound(SoundHandle sound);                   // every voice
int SetSoundVolume(int volume, SoundHandle sound);  // 0..255, as 50*log10(v/255) dB
int SetSoundPlayPosition(int sampleFrame, SoundHandle sound);

// ---- Text ------------------------------------------------------------------------------
// size -1: 16 pixels; edgeSize -1: 1 pixel. fontType 19: anti-aliased with an edge.
FontHandle CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet, int edgeSize,
                              int italic, FontHandle reuse);
int ReleaseFont(FontHandle font);
int DrawTextToHandle(int x, int y, const char* text, Color color, FontHandle font, Color edgeColor, int vertical);
int GetTextWidthToHandle(const char* text, int byteLength, FontHandle font, int vertical);
int DrawFormatTextToHandle(int x, int y, Color color, FontHandle font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// ---- Data files and the on-screen log ---------------------------------------------------
FileHandle OpenDataFile(const char* path, int mode);
int IsDataFileAtEnd(FileHandle file);  // 1 at the end, 0 before it, -1 for an invalid handle
// Reads the next line, ended by CR LF only, in pieces of at most bufferSize - 1 bytes, and
// NUL-terminates it. -1 (buffer untouched) at the end of the file, for an invalid handle, or
// for a bufferSize below 2.
int ReadDataLine(char* buffer, int bufferSize, FileHandle file);
int CloseDataFile(FileHandle file);
// What a path names, looked at without opening it (opening a pipe would wait for a writer).
constexpr int kPathMissing = 0;      // nothing of that name
constexpr int kPathRegularFile = 1;  // a regular file, after symbolic links
constexpr int kPathOther = 2;        // a folder, a pipe, a device, or a name that cannot be looked at
int GetPathKind(const char* path);
// Adds a line to the log drawn over every presented frame (30 lines, older ones scroll away).
int PrintScreenLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
