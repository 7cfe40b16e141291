// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Cutting the text of the kit's small files into lines and words, without the weight of streams.
#pragma once

#include <string_view>
#include <vector>

namespace kit {

// The lines of a text one at a time (or its pieces between another separator), as std::getline
// reads them: an empty text has none, a last line without its separator counts, nothing
// follows a final separator, and a CR stays in its line. The text must outlive the lines.
class TextLines {
public:
    explicit TextLines(std::string_view text, char separator = '\n') : rest_(text), separator_(separator) {}
    // The next line into `line`; false once the text is used up.
    bool Next(std::string_view* line);

private:
    std::string_view rest_;
    char separator_;
};

// The words of `text`: the runs between blanks (space, tab, CR, LF, vertical tab, form feed),
// as `>>` reads them in the "C" locale. They point into `text`.
std::vector<std::string_view> TextWords(std::string_view text);

}  // namespace kit
