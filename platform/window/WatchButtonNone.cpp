// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A desktop window has no page around it: its list of replays and its keys reach the theatre.
#include "platform/window/WatchButton.h"

namespace kit {

bool WatchButtonPressed(std::string*) { return false; }

void ShowTheatreButtons(bool) {}

}  // namespace kit
