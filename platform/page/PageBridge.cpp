// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's side of the kit's calls into JavaScript (see PageBridge.h and README.md here).
// Linked into the program itself rather than the kit library: nothing in the kit refers to
// these definitions by a symbol that would pull them out of an archive.
#include "platform/page/PageBridge.h"

#include <emscripten.h>

// While the tab is hidden no animation frame comes, so the game stands still.
// The body is JavaScript, whose => clang-format would split into C++'s = >.
// clang-format off
EM_ASYNC_JS(double, NextAnimationFrame, (double dueMs), {
    Module.framesPresented = (Module.framesPresented || 0) + 1;
    return await new Promise(resolve => {
        const tick = time => {
            if (Module.lorimellStarted && time >= dueMs) {
                if (Module.beforePass) Module.beforePass(Module.framesPresented + 1);
                resolve(time);
            } else {
                requestAnimationFrame(tick);
            }
        };
        requestAnimationFrame(tick);
    });
});
// clang-format on

EM_JS(void, NotePassWorked, (), {
    if (Module.lorimellPassWorked) Module.lorimellPassWorked();
});

EM_JS(int, TakeSettingsButtonPress, (), {
    const pressed = Module.lorimellSettingsPressed ? 1 : 0;
    Module.lorimellSettingsPressed = false;
    return pressed;
});

// A browser that offers no full screen, or refuses it, leaves the page as it is.
EM_JS(void, SetPageFullScreen, (int on), {
    const stage = Module.canvas.parentElement;
    if (on && !document.fullscreenElement && stage.requestFullscreen) {
        stage.requestFullscreen().catch(function(){});
    } else if (!on && document.fullscreenElement) {
        document.exitFullscreen().catch(function(){});
    }
});

EM_JS(int, IsPageFullScreen, (), { return document.fullscreenElement ? 1 : 0; });
