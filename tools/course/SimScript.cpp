// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Writes a plan as the key lines of a lorimell-sim script, one line per change of keys.
#include "tools/course/SimScript.h"

#include <sstream>

#include "platform/Platform.h"
#include "tools/course/AppleTracks.h"

namespace {

const char* Keys(int padBits) {
    if (padBits & kPadRight) return " right";
    if (padBits & kPadLeft) return " left";
    return "";
}

}  // namespace

std::string WriteSimScript(const std::vector<int>& padBits, const ScriptOptions& options) {
    std::ostringstream out;
    std::istringstream header(options.header);
    for (std::string line; std::getline(header, line);) out << "# " << line << "\n";
    // Down and Enter in the same pass: the cursor moves before the menu acts on Enter.
    out << "1 " << (options.extraCourse ? "down enter" : "enter") << "\n";
    std::string held = "?";
    for (std::size_t i = 0; i < padBits.size(); ++i) {
        const std::string keys = Keys(padBits[i]);
        if (keys == held) continue;
        out << PassOfFrame(options.startFrame + static_cast<int>(i), options.startFrame) << keys << "\n";
        held = keys;
    }
    // Let go once the plan ends; nothing after it needs a key.
    if (!held.empty() && held != "?")
        out << PassOfFrame(options.startFrame + static_cast<int>(padBits.size()), options.startFrame) << "\n";
    if (padBits.empty()) out << PassOfFrame(options.startFrame, options.startFrame) << "\n";
    const long long back = PassOfFrame(kReturnFrame, options.startFrame);
    out << back << " enter\n";
    // Released at once, or the new title would start another game.
    out << back + 1 << "\n";
    out << back + 5 << " close\n";
    return out.str();
}
