// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's decoding between frames, for a platform without threads (DecoderLoopWeb.cpp).
#pragma once

namespace kit {

// Runs pieces of the woken decoder loops, those least far behind first, at least one when any
// is waiting, until about `budgetMs` milliseconds have gone.
void RunDecoderPieces(double budgetMs);

}  // namespace kit
