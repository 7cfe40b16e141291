// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The trace sink. The headless runner opens it; every other run leaves it closed.
#include "platform/core/Trace.h"

#include <cstdio>

#include "platform/core/TraceSink.h"

namespace kit {
namespace {

struct TraceState {
    std::FILE* file = nullptr;
    long long pass = 0;
};

TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

bool OpenTrace(const std::string& path) {
    CloseTrace();
    State().file = std::fopen(path.c_str(), "wb");
    return State().file != nullptr;
}

void CloseTrace() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void SetTracePass(long long pass) { State().pass = pass; }

void TraceLine(const std::string& text) {
    if (!State().file) return;
    std::fprintf(State().file, "%lld %s\n", State().pass, text.c_str());
}

}  // namespace kit
