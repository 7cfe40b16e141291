// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Game pads: every pad SDL's game controller layer knows drives the game's keys, and the
// first pad's horizontal axis steers as the game's own pad input.
#pragma once

union SDL_Event;

namespace kit::pads {

void Open();  // a pad is optional: without the subsystem the keyboard alone plays
void Handle(const SDL_Event& event);
void UpdateHeld();  // after a pass's events: the keys the pads hold now
void Close();

}  // namespace kit::pads
