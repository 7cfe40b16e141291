// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game's entry: set-up of the kit, the frame loop over the current scene, shut-down.
#pragma once

// The four arguments are those of a Windows GUI entry point; the game ignores them all.
// Returns 0 after a normal end and 1 when the kit cannot be set up.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
