// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The version every program of the game prints; the build takes it from its one project version.
#pragma once

namespace kit {

inline constexpr const char* kVersionLine = "lorimell-catch " LORIMELL_VERSION;

}  // namespace kit
