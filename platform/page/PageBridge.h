// The kit's calls into the page's JavaScript, defined in PageBridge.cpp; the whole contract
// between the kit and the page (every Module field, who sets it, who reads it) is README.md here.
#pragma once

// JavaScript imports of the wasm: C names, so that the page's side is found by its name.
extern "C" {

// Resolves on the first animation frame at or after `dueMs` (the clock of performance.now),
// and not before Module.lorimellStarted; returns that frame's time. Counts
// Module.framesPresented and calls Module.beforePass(next pass) just before resolving.
double NextAnimationFrame(double dueMs);

// The pass's work has ended: calls Module.lorimellPassWorked when the page measures passes.
void NotePassWorked();
}
