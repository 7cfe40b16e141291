// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The one listener to the run, if any.
#include "platform/core/RunListener.h"

namespace kit {
namespace {

RunListener* listening = nullptr;

}  // namespace

void SetRunListener(RunListener* listener) { listening = listener; }

RunListener* CurrentRunListener() { return listening; }

}  // namespace kit
