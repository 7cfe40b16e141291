// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's link to the worker that runs the game's own course tools, and to its verdict and preview panels.
'use strict';

// Loads a script beside the page; false when it is not there.
function loadScript(src) {
  return new Promise(resolve => {
    const script = Object.assign(document.createElement('script'), {src});
    script.onload = () => resolve(true);
    script.onerror = () => resolve(false);
    document.head.append(script);
  });
}

class StudioWorkerLink {
  constructor() {
    this.worker = null;
    this.nextId = 1;
    this.waiting = new Map();  // op to {id, resolve} of its latest request
  }

  // True once the worker and both panels are there; false (the studio works on without them) otherwise.
  async start() {
    const [verdict, preview] = await Promise.all([loadScript('studio-verdict.js'), loadScript('studio-preview.js')]);
    if (!verdict || !preview || typeof StudioVerdict !== 'function' || typeof StudioPreview !== 'function') return false;
    // The worker's own script is fetched by the Worker, which says only by an error event that it is missing.
    const found = await fetch('studio-worker.js', {method: 'HEAD'}).then(response => response.ok, () => false);
    if (!found) return false;
    this.worker = new Worker('studio-worker.js');
    this.worker.onmessage = event => this.answer(event.data);
    this.worker.onerror = event => {
      event.preventDefault();
      this.failAll(event.message || 'the worker stopped');
    };
    return true;
  }

  // Resolves with the worker's answer, or with null when a newer request of the same op took its place.
  request(op, fields) {
    if (!this.worker) return Promise.resolve({op, error: 'the verdict is not available'});
    const id = this.nextId++;
    const older = this.waiting.get(op);
    if (older) older.resolve(null);
    return new Promise(resolve => {
      this.waiting.set(op, {id, resolve});
      this.worker.postMessage({id, op, ...fields});
    });
  }

  answer(data) {
    const waiting = data && this.waiting.get(data.op);
    if (!waiting || waiting.id !== data.id) return;
    this.waiting.delete(data.op);
    waiting.resolve(data);
  }

  failAll(why) {
    for (const [op, waiting] of this.waiting) waiting.resolve({id: waiting.id, op, error: why});
    this.waiting.clear();
  }
}
