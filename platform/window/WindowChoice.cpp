// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The window choice file: three "name value" lines in the settings folder.
#include "platform/window/WindowChoice.h"

#include <charconv>
#include <map>
#include <string_view>
#include <vector>

#include "platform/files/ConfigFolder.h"
#include "platform/files/RegularFile.h"
#include "platform/files/ReplaceFile.h"
#include "platform/files/TextLines.h"

namespace kit {
namespace {

constexpr const char* kFileName = "window.txt";
constexpr long long kMaxFileBytes = 4096;
// No display is larger; anything beyond is a damaged file, not a window.
constexpr int kLargestSide = 16384;

std::optional<int> ParseInt(std::string_view word, int low, int high) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowChoice> ParseWindowChoice(const std::string& text) {
    std::map<std::string, int> values;
    TextLines lines(text);
    for (std::string_view line; lines.Next(&line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string_view> words = TextWords(line);
        if (words.size() != 2) return std::nullopt;
        const std::string name(words[0]);
        const std::string_view value = words[1];
        const bool isSize = name == "width" || name == "height";
        if (!isSize && name != "fullscreen") return std::nullopt;
        const std::optional<int> number = isSize ? ParseInt(value, 1, kLargestSide) : ParseInt(value, 0, 1);
        if (!number || !values.emplace(name, *number).second) return std::nullopt;
    }
    if (values.size() != 3) return std::nullopt;
    return WindowChoice{values["fullscreen"] == 1, values["width"], values["height"]};
}

std::string FormatWindowChoice(const WindowChoice& choice) {
    return "# LORIMELL CATCH! remembers its window here\nfullscreen " + std::to_string(choice.fullScreen ? 1 : 0) +
           "\nwidth " + std::to_string(choice.width) + "\nheight " + std::to_string(choice.height) + "\n";
}

std::optional<WindowChoice> LoadWindowChoice() {
    const std::string folder = ConfigFolder();
    if (folder.empty()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!ReadRegularFile((folder + "/" + kFileName).c_str(), kMaxFileBytes, &bytes)) return std::nullopt;
    return ParseWindowChoice(std::string(bytes.begin(), bytes.end()));
}

void SaveWindowChoice(const WindowChoice& choice) {
    const std::string folder = ConfigFolder();
    if (!folder.empty()) ReplaceFile(folder + "/" + kFileName, FormatWindowChoice(choice));
}

}  // namespace kit
