// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A page's start-up in short tasks: until the first frame is presented, the kit gives the browser
// a turn between its steps (opening the window and the fonts, each picture and sound the title
// loads, each of its texts), so that no one long task keeps the page from answering meanwhile.
#pragma once

namespace kit {

// In a page before its first frame: start-up gives turns.
bool IsStartingUp();

// In a page before its first frame, returns in a later task of the browser's, which has had its
// turn meanwhile; at once after that, and at once everywhere else. The game's input is untouched:
// keys come as events read at the start of a pass, and the touch buttons wait for the first frame.
void YieldDuringStartup();

}  // namespace kit
