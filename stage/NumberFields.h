// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Reading the numbers of event lines and "StartFrame.txt" the way "%d" and "%lf" read them.
#pragma once

// Both skip leading blanks (space, tab, CR, LF, VT, FF), then read an optional sign and the
// number. On success the cursor moves past the number; otherwise it stays and the result is
// false. A number outside the range of its type counts as unreadable.
bool ScanInt(const char*& cursor, int& value);
// Digits with an optional decimal point and an optional exponent; at least one digit.
bool ScanReal(const char*& cursor, double& value);
