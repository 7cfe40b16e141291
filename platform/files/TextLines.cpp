// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Cutting text into lines and words (see TextLines.h).
#include "platform/files/TextLines.h"

namespace kit {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

}  // namespace

bool TextLines::Next(std::string_view* line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find(separator_);
    *line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return true;
}

std::vector<std::string_view> TextWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t end = 0;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;
         start = text.find_first_not_of(kBlanks, end)) {
        end = text.find_first_of(kBlanks, start);
        words.push_back(text.substr(start, end - start));
    }
    return words;
}

}  // namespace kit
