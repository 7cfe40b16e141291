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
  startSound();
  Module.lorimellStarted = true;
  started();
  if (event.type === 'keydown') {
    event.preventDefault();
    event.stopImmediatePropagation();
  }
  notice.classList.add('hidden');
  document.getElementById('canvas').focus();
}

// WebKit (every iPhone) lets a page's sound begin only inside the handler of the gesture
// itself, not in the pass after it where the kit opens the sound: the context is made here,
// and SDL's audio takes the one it finds in Module.SDL2.
function startSound() {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  try {
    Module.SDL2 = Module.SDL2 || {};
    Module.SDL2.audioContext = Module.SDL2.audioContext || new Context();
    if (Module.SDL2.audioContext.state === 'suspended') Module.SDL2.audioContext.resume();
  } catch (error) {
    console.warn('lorimell: no sound: ' + error);  // the game plays on in silence
  }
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

// The game's script is added once the page's scripts have run: it takes over the Module they fill
// in. Its files were asked for already, once the page had painted its text (index.html), and it
// takes up the answers to those requests.
addEventListener('DOMContentLoaded', () => lorimellGameAsked.then(() => {
  document.body.append(Object.assign(document.createElement('script'), {src: 'lorimell.js', async: true}));
}));
