// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// "%d"- and "%lf"-style number reading in the "C" locale, without undefined overflow.
#include "stage/NumberFields.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p) {
    while (IsDigit(*p)) ++p;
    return p;
}

// Blanks and a sign before the digits. from_chars takes a minus sign but no plus sign, so
// `text` is where from_chars starts and `digits` where the digits should begin.
struct NumberStart {
    const char* text;
    const char* digits;
};

NumberStart SkipBlanksAndSign(const char* p) {
    while (IsBlank(*p)) ++p;
    if (*p == '+') return {p + 1, p + 1};
    if (*p == '-') return {p, p + 1};
    return {p, p};
}

}  // namespace

bool ScanInt(const char*& cursor, int& value) {
    const NumberStart start = SkipBlanksAndSign(cursor);
    const char* end = SkipDigits(start.digits);
    if (end == start.digits) return false;
    int parsed = 0;
    const auto [stop, error] = std::from_chars(start.text, end, parsed);
    if (error != std::errc() || stop != end) return false;
    value = parsed;
    cursor = end;
    return true;
}

bool ScanReal(const char*& cursor, double& value) {
    const NumberStart start = SkipBlanksAndSign(cursor);
    const char* end = SkipDigits(start.digits);
    bool hasDigits = end != start.digits;
    if (*end == '.') {
        const char* fraction = end + 1;
        end = SkipDigits(fraction);
        hasDigits = hasDigits || end != fraction;
    }
    if (!hasDigits) return false;
    if (*end == 'e' || *end == 'E') {
        // The exponent letter continues the number, so a letter without exponent digits
        // leaves an unfinished number, which is no number at all.
        const char* exponent = end + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        const char* exponentEnd = SkipDigits(exponent);
        if (exponentEnd == exponent) return false;
        end = exponentEnd;
    }
    // Only digits, a point, an exponent and signs are left, which strtod reads the same in the
    // "C" locale the game keeps; from_chars for double is missing from some standard libraries.
    const std::string number(start.text, end);
    char* stop = nullptr;
    errno = 0;
    const double parsed = std::strtod(number.c_str(), &stop);
    if (errno == ERANGE || stop != number.c_str() + number.size()) return false;
    value = parsed;
    cursor = end;
    return true;
}
