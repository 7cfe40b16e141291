// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A Windows GUI program's command line and console: its arguments as UTF-8, and text written to
// the console it was started from, if any.
#pragma once

#include <string>
#include <vector>

namespace kit {

// The arguments after the program's name.
std::vector<std::string> ProgramArguments();
// Nothing is shown when the program was started from no console (a double-click).
void WriteToStartingConsole(const std::string& out, const std::string& err);

}  // namespace kit
