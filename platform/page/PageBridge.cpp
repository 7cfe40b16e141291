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
    if (Module.framesPresented === 1) (Module.afterFirstFrame || []).forEach(call => call());
    // Nothing moves before the player starts: no animation frame is asked for until then, so a
    // page left at its title costs the browser nothing.
    await Module.lorimellStart;
    return await new Promise(resolve => {
        const tick = time => {
            if (time >= dueMs) {
                if (Module.beforePass) Module.beforePass(Module.framesPresented + 1);
                resolve(time);
            } else {
                requestAnimationFrame(tick);
            }
        };
        requestAnimationFrame(tick);
    });
});

EM_JS(int, FramesPresented, (), { return Module.framesPresented || 0; });

EM_ASYNC_JS(void, GiveBrowserATurn, (), {
    await new Promise(resolve => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(null);
    });
});

EM_JS(int, IsPageStarted, (), { return Module.lorimellStarted ? 1 : 0; });

EM_JS(void, NotePassWorked, (), {
    if (Module.lorimellPassWorked) Module.lorimellPassWorked();
});

EM_JS(int, TakeSettingsButtonPress, (), {
    const pressed = Module.lorimellSettingsPressed ? 1 : 0;
    Module.lorimellSettingsPressed = false;
    return pressed;
});

EM_JS(int, TakeWatchButtonPress, (char* name, int size), {
    const asked = Module.lorimellWatchAsked;
    Module.lorimellWatchAsked = null;
    if (typeof asked !== 'string' || !asked || lengthBytesUTF8(asked) >= size) return 0;
    stringToUTF8(asked, name, size);
    return 1;
});

EM_JS(int, TakeCourseFileChoice, (char* path, int size), {
    const chosen = Module.lorimellCourseChosen;
    Module.lorimellCourseChosen = null;
    if (!chosen || typeof chosen.path !== 'string' || lengthBytesUTF8(chosen.path) >= size) return 0;
    stringToUTF8(chosen.path, path, size);
    return chosen.extra ? 2 : 1;
});

EM_JS(void, SetTheatreButtonsShown, (int shown), {
    Module.lorimellWatching = shown !== 0;
    document.documentElement.classList.toggle('watching', shown !== 0);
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

EM_JS(bool, IsPageFileArriving, (const char* path), {
    return Module.lorimellArriving.has(UTF8ToString(path));
});

EM_ASYNC_JS(void, WaitForPageFile, (const char* path), {
    Module.lorimellFetchLateFiles();
    await Module.lorimellArriving.get(UTF8ToString(path));
});

// One ImageData over the frame's bytes in the wasm memory, so putImageData is the only copy; a
// grown memory is a new buffer, and the old one's view is then empty. The style scales the
// canvas, whose size SDL sets from its window and resets when the browser's window is resized.
// The canvas keeps the frame before, so only what changed is put. Setting a canvas's size, even
// to the one it has, clears it: the canvas's own width and height are wrapped to note that, so
// that the next frame is put whole.
EM_JS(void, PutFrameOnCanvas, (const void* rgba, int width, int height, int partX, int partY, int partWidth,
                               int partHeight), {
    const canvas = Module.canvas;
    if (Module.lorimellCanvasCleared === undefined) {
        for (const side of ['width', 'height']) {
            const own = Object.getOwnPropertyDescriptor(HTMLCanvasElement.prototype, side);
            Object.defineProperty(canvas, side, {
                configurable: true,
                get() { return own.get.call(this); },
                set(value) { own.set.call(this, value); Module.lorimellCanvasCleared = true; }
            });
        }
        // A canvas whose context the browser lost comes back blank.
        canvas.addEventListener('contextrestored', () => { Module.lorimellCanvasCleared = true; });
        Module.lorimellCanvasCleared = true;
    }
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    let screen = Module.lorimellScreen;
    if (!screen || screen.image.data.buffer !== HEAPU8.buffer || screen.at !== rgba) {
        const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        screen = Module.lorimellScreen = {at: rgba, image: new ImageData(bytes, width, height),
                                          context: screen ? screen.context : canvas.getContext('2d', {alpha: false})};
    }
    if (Module.lorimellCanvasCleared) {
        Module.lorimellCanvasCleared = false;
        screen.context.putImageData(screen.image, 0, 0);
    } else if (partWidth > 0 && partHeight > 0) {
        screen.context.putImageData(screen.image, 0, 0, partX, partY, partWidth, partHeight);
    }
});
// clang-format on
