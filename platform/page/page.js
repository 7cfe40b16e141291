// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page around the game: the loading bar, the "press any key" that lets the browser start
// the sound, and what the page shows once the game has ended.
// The Module fields it shares with the kit and the tests: README.md in this folder.
const notice = document.getElementById('notice');
const message = document.getElementById('message');
const bar = document.getElementById('bar');
const fill = document.getElementById('fill');

function show(text) {
  message.textContent = text;
  notice.classList.remove('hidden');
}

// The first key, click or tap belongs to the page: it starts the game, which stands on its
// first title frame until then and opens the sound just after it (browsers play nothing before
// a gesture), so the title music is heard from its start. The game never sees that key.
let started;
function start(event) {
  if (Module.lorimellStarted) return;
  Module.lorimellStarted = true;
  started();
  if (event.type === 'keydown') {
    event.preventDefault();
    event.stopImmediatePropagation();
  }
  notice.classList.add('hidden');
  document.getElementById('canvas').focus();
}

var Module = {
  canvas: document.getElementById('canvas'),
  lorimellStarted: false,
  lorimellStart: new Promise(resolve => started = resolve),
  setStatus(text) {
    // Emscripten reports "Downloading data... (done/total)" while the data arrives.
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) fill.style.width = (100 * progress[1] / progress[2]) + '%';
  },
  onRuntimeInitialized() {
    bar.classList.add('hidden');
    if (Module.lorimellStarted) notice.classList.add('hidden');
    else show(document.documentElement.classList.contains('touch') ? 'Tap to start' : 'Press any key to start');
  },
  // Called once the game's main has really ended (see pre.js).
  lorimellEnded() {
    Module.lorimellSaveFiles();
    show('The game has ended. Reload the page to play again.');
  },
  onAbort(what) {
    show('The game stopped: ' + what);
  },
};

// A tap starts on its touchend: iOS lets a page's sound begin there, not on touchstart.
for (const type of ['keydown', 'mousedown', 'touchend'])
  addEventListener(type, start, {capture: true});

// The game is fetched once the page's scripts have run (it takes over the Module they fill in)
// and the page has painted its text: begun before that, the game's 1.1 MB held back the
// page's own text on a slow link. Its wasm and data are asked for together with lorimell.js
// rather than once it has come (a preload each, which its own requests take up). A tab opened in
// the background paints nothing until shown, so there it is fetched at once.
function loadGame() {
  for (const [href, type] of [['lorimell.wasm', 'application/wasm'], ['lorimell.data', '']]) {
    const link = Object.assign(document.createElement('link'), {rel: 'preload', href, as: 'fetch', crossOrigin: 'anonymous'});
    if (type) link.type = type;
    document.head.append(link);
  }
  document.body.append(Object.assign(document.createElement('script'), {src: 'lorimell.js', async: true}));
}
addEventListener('DOMContentLoaded', () => {
  if (document.hidden) {
    loadGame();
  } else if (PerformanceObserver.supportedEntryTypes.includes('paint')) {
    new PerformanceObserver((paints, observer) => {
      if (!paints.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      loadGame();
    }).observe({type: 'paint', buffered: true});
  } else {
    // Two frames on: the first has been shown by then.
    requestAnimationFrame(() => requestAnimationFrame(loadGame));
  }
});
