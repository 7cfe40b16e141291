// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The "%d"- and "%lf"-style number readers: what they take, where they stop, what they refuse.
#include <gtest/gtest.h>

#include <string>

#include "stage/NumberFields.h"

namespace {

// consumed counts from the start of text and includes skipped blanks: "  -7," gives 4, leaving the
// cursor on the comma. A refused text consumes nothing.
struct IntCase {
    const char* text;
    bool read;
    int value;
    int consumed;
};

TEST(ScanIntTest, ReadsLikePercentD) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 is not an int literal
    // before the minus applies. One step past either limit is refused rather than clamped or
    // wrapped.
    const IntCase cases[] = {
        {"42", true, 42, 2},
        {"  -7,", true, -7, 4},
        {"+15x", true, 15, 3},
        {"\t\r\n9", true, 9, 4},
        {"007", true, 7, 3},
        {"200.5", true, 200, 3},
        {"2147483647", true, 2147483647, 10},
        {"-2147483648", true, -2147483647 - 1, 11},
        {"2147483648", false, 0, 0},
        {"-2147483649", false, 0, 0},
        {"99999999999999999999", false, 0, 0},
        {"", false, 0, 0},
        {"-", false, 0, 0},
        {"+-5", false, 0, 0},
        {"x5", false, 0, 0},
    };
    for (const IntCase& c : cases) {
        const char* cursor = c.text;
        int value = 0;
        EXPECT_EQ(ScanInt(cursor, value), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(cursor - c.text, c.consumed) << c.text;
    }
}

struct RealCase {
    const char* text;
    bool read;
    double value;
    int consumed;
};

TEST(ScanRealTest, ReadsLikePercentLf) {
    // The rules are stricter than strtod, which would accept "inf" and "nan" and read "1e" as 1.
    // In "-2.5E-1x" the number ends after seven characters and the x is left unread.
    const RealCase cases[] = {
        {"1.5", true, 1.5, 3},   {" -3.25,", true, -3.25, 6}, {"2", true, 2.0, 1},          {"+.5", true, 0.5, 3},
        {"5.", true, 5.0, 2},    {"1e2", true, 100.0, 3},     {"-2.5E-1x", true, -0.25, 7}, {"0.14", true, 0.14, 4},
        {"1e", false, 0.0, 0},  // an exponent letter without digits leaves no number
        {"1e+,", false, 0.0, 0}, {"1e999", false, 0.0, 0},    {".", false, 0.0, 0},         {"-", false, 0.0, 0},
        {"inf", false, 0.0, 0},  {"nan", false, 0.0, 0},      {"", false, 0.0, 0},
    };
    for (const RealCase& c : cases) {
        const char* cursor = c.text;
        double value = 0.0;
        EXPECT_EQ(ScanReal(cursor, value), c.read) << c.text;
        // Exact comparison is intended: a text such as 0.14 must give the same double as the
        // compiler's literal.
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(cursor - c.text, c.consumed) << c.text;
    }
}

}  // namespace
