// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Lines and words cut as std::getline and `>>` cut them, which the kit's parsers were written for.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/TextLines.h"

namespace {

using Pieces = std::vector<std::string>;
using namespace std::string_literals;

// Cuts the same text twice, with the kit's cutters and with standard string streams, and holds
// both results to one table of expected pieces. Lines and Words copy the views the kit hands out
// into owned strings, while StreamLines and StreamWords collect what std::getline and >> give. A
// row fails if either side strays from the table, so a wrong expectation shows up as well as a
// wrong cutter.
Pieces Lines(const std::string& text, char separator) {
    kit::TextLines lines(text, separator);
    Pieces out;
    for (std::string_view line; lines.Next(&line);) out.emplace_back(line);
    return out;
}

Pieces Words(const std::string& text) {
    Pieces out;
    for (std::string_view word : kit::TextWords(text)) out.emplace_back(word);
    return out;
}

// What the streams give, to hold every row of the tables to them as well.
Pieces StreamLines(const std::string& text, char separator) {
    std::istringstream in(text);
    Pieces out;
    for (std::string line; std::getline(in, line, separator);) out.push_back(line);
    return out;
}

Pieces StreamWords(const std::string& text) {
    std::istringstream in(text);
    Pieces out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

TEST(TextLines, CutsAsGetlineDoes) {
    // A separator ends a line and does not open another: "one\n" gives one line, "one\n\ntwo\n"
    // gives three and an empty text none. Only the row's own separator cuts, so \r stays in the
    // line, as does \n when cutting at commas.
    const struct {
        std::string text;
        char separator;
        Pieces lines;
    } rows[] = {
        {"", '\n', {}},
        {"\n", '\n', {""}},
        {"\n\n", '\n', {"", ""}},
        {"one", '\n', {"one"}},
        {"one\n", '\n', {"one"}},
        {"one\ntwo", '\n', {"one", "two"}},
        {"one\n\ntwo\n", '\n', {"one", "", "two"}},
        {"one\r\ntwo\r\n", '\n', {"one\r", "two\r"}},
        {"\r\n", '\n', {"\r"}},
        {"a\0b\n"s, '\n', {"a\0b"s}},
        {"Left, Keypad 4", ',', {"Left", " Keypad 4"}},
        {"Left,", ',', {"Left"}},
        {",Left,,Right", ',', {"", "Left", "", "Right"}},
        {"a\nb,c", ',', {"a\nb", "c"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Lines(row.text, row.separator), row.lines) << row.text;
        EXPECT_EQ(StreamLines(row.text, row.separator), row.lines) << row.text;
    }
}

TEST(TextWords, CutsAsTheStreamsDo) {
    // A zero byte is not a blank, so "640\0 480" starts with a word of four bytes. The s suffix
    // keeps what follows the zero, which a plain literal would lose.
    const struct {
        std::string text;
        Pieces words;
    } rows[] = {
        {"", {}},
        {" \t\r\n\v\f", {}},
        {"one", {"one"}},
        {"  one  two  ", {"one", "two"}},
        {"one\ttwo\t\tthree", {"one", "two", "three"}},
        {"width 640\r", {"width", "640"}},
        {"\vone\ftwo\n", {"one", "two"}},
        {"640\0 480"s, {"640\0"s, "480"}},
        {"+1 -2 0x10", {"+1", "-2", "0x10"}},
        {"caf\xc3\xa9 \xa0x", {"caf\xc3\xa9", "\xa0x"}},  // no byte above 127 is a blank
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Words(row.text), row.words) << row.text;
        EXPECT_EQ(StreamWords(row.text), row.words) << row.text;
    }
}

}  // namespace
