// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The game started again from its title in the same window: the pump ends the frame loop, the
// kit keeps its backend through EndPlatform, and the program's main calls the game's entry again.
#pragma once

namespace kit {

void AskGameRestart();
bool GameRestartAsked();
// InitPlatform's: true once for each restart asked.
bool TakeGameRestart();

}  // namespace kit
