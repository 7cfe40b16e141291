// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Which backend runs the game: each platform's own (BackendChoice*.cpp).
#pragma once

#include <memory>

#include "platform/core/Backend.h"

namespace kit {

std::unique_ptr<Backend> MakeBackend();

}  // namespace kit
