// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The one flag a restart of the game's entry is asked by.
#include "platform/core/GameRestart.h"

#include <utility>

namespace kit {
namespace {

bool& Asked() {
    static bool asked = false;
    return asked;
}

}  // namespace

void AskGameRestart() { Asked() = true; }

bool GameRestartAsked() { return Asked(); }

bool TakeGameRestart() { return std::exchange(Asked(), false); }

}  // namespace kit
