// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The busy stage frame drawn through the kit's own drawing calls, as the stage makes them.
#pragma once

#include "bench/StageLayout.h"
#include "platform/Platform.h"

namespace bench {

class KitStage {
public:
    KitStage();  // sets the drawing module up and loads the game's pictures; stops the run on failure
    ~KitStage();
    KitStage(const KitStage&) = delete;
    KitStage& operator=(const KitStage&) = delete;

    void Draw(const StageLayout& layout, unsigned parts) const;

private:
    GraphHandle apple_ = -1;
    GraphHandle cloud_ = -1;
    GraphHandle girl_ = -1;
    GraphHandle arrow_ = -1;
    FontHandle font_ = -1;
};

// The kit's back buffer, for checks that the two renderers agree.
const unsigned* KitPixels();

}  // namespace bench
