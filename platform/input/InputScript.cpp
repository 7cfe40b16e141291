// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Parsing of the headless runner's input script.
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/files/TextLines.h"
#include "platform/input/KeyMap.h"

namespace kit {
namespace {

// Turns the script's text into per-pass maps in one walk over its lines: each is cut at '#', split
// into words, its pass read and its verb acted on. A number must fill its whole word, so "12x" is
// refused. Lines need not be in pass order, since the maps sort them, and the first bad line
// discards all that was read before it.
template <class T>
bool ParseNumber(std::string_view word, T* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<InputScript> ParseInputScript(const std::string& text, std::string* error) {
    InputScript script;
    TextLines lines(text);
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "script line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    for (std::string_view line; lines.Next(&line);) {
        // Counted before blank lines are skipped, so that an error names the line's place in the
        // whole text.
        ++lineNumber;
        const std::vector<std::string_view> tokens = TextWords(line.substr(0, line.find('#')));
        if (tokens.empty()) continue;
        long long pass = 0;
        if (!ParseNumber(tokens[0], &pass) || pass < 0)
            return fail("expected a pass number, got '" + std::string(tokens[0]) + "'");
        const std::string verb(tokens.size() > 1 ? tokens[1] : "");
        if (verb == "close") {
            if (tokens.size() != 2) return fail("'close' takes nothing more");
            // The earliest close wins: 300 and then 120 leave 120.
            script.closeAt = std::min(script.closeAt.value_or(pass), pass);
        } else if (verb == "pad" || verb == "blur" || verb == "wait") {
            int value = 0;
            if (tokens.size() != 3 || !ParseNumber(tokens[2], &value)) return fail("'" + verb + "' takes one number");
            if (verb == "pad") {
                if (value < -32768 || value > 32767) return fail("the pad's axis runs from -32768 to 32767");
                // A later line for the same pass replaces the axis, while blur and wait times add
                // up: 100 and then 50 give 150.
                script.pad[pass] = value;
            } else {
                if (value < 0) return fail("'" + verb + "' takes a time in milliseconds");
                (verb == "blur" ? script.blurMs : script.waitMs)[pass] += value;
            }
        } else {
            // Any other word is a key name, so keys start at word 1 for a hold and at word 2 for a
            // tap. A bare pass number gives an empty list: no key is held from that pass on.
            const bool tap = verb == "tap";
            if (tap && tokens.size() < 3) return fail("'tap' takes one key or more");
            std::vector<int> codes;
            for (std::size_t i = tap ? 2 : 1; i < tokens.size(); ++i) {
                const std::string name(tokens[i]);
                const int code = KeyCodeForName(name.c_str());
                if (code == 0) return fail("unknown key '" + name + "'");
                codes.push_back(code);
            }
            // Taps for one pass join up; a second hold line for it replaces the first.
            std::vector<int>& into = tap ? script.taps[pass] : script.keys[pass];
            if (tap) {
                into.insert(into.end(), codes.begin(), codes.end());
            } else {
                into = codes;
            }
        }
    }
    return script;
}

}  // namespace kit
