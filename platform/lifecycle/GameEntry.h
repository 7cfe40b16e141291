// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's own entry (app/WinMain.cpp), which the program's main calls once the command line
// asks for nothing else, as SDL's main calls SDL_main.
#pragma once

int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
