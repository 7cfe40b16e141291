// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Control of the trace for the headless runner.
#pragma once

#include <string>

namespace kit {

bool OpenTrace(const std::string& path);
void CloseTrace();
void SetTracePass(long long pass);

}  // namespace kit
