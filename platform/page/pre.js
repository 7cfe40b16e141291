// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Runs inside the game's module before its start: the working folder, the unlock marker and the
// player's settings kept in the browser's local storage, and the measurement of each pass with
// ?pass-times.
// The Module fields it shares with the kit and the tests: README.md in this folder.

// Files the game writes that the page keeps a copy of in local storage, so that a finished
// course stays finished and the settings stay set after a reload, per browser profile: the
// marker in the working folder, the settings in the kit's settings folder on the web.
const lorimellKeptFiles = [
  {path: '/game/UnlockExtraMode.txt', key: 'lorimell-catch/UnlockExtraMode.txt'},
  {path: '/config/lorimell-catch/settings.txt', key: 'lorimell-catch/settings.txt'},
];

function lorimellSaveFiles() {
  for (const file of lorimellKeptFiles) {
    try {
      if (FS.analyzePath(file.path).exists) localStorage.setItem(file.key, FS.readFile(file.path, {encoding: 'utf8'}));
    } catch (e) {
      // Storage may be switched off for this page: the file then lasts until the page closes.
    }
  }
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.createPath('/', 'game', true, true);
  FS.chdir('/game');
  for (const file of lorimellKeptFiles) {
    let saved = null;
    try {
      saved = localStorage.getItem(file.key);
    } catch (e) {
    }
    if (saved === null) continue;
    FS.mkdirTree(file.path.substring(0, file.path.lastIndexOf('/')));
    FS.writeFile(file.path, saved);
  }
  setInterval(lorimellSaveFiles, 1000);
  addEventListener('pagehide', lorimellSaveFiles);
});
Module.lorimellSaveFiles = lorimellSaveFiles;

// The data the title's first frame does not need (Module.lorimellLateFiles, written by
// CMakeLists.txt) is fetched file by file once that frame is on the canvas
// (Module.afterFirstFrame), so that it waits only for its own files: first the title's music
// (Module.lorimellTitleLateFiles), which comes while the title waits for the first key, alone
// on the link, then the rest. Until a file has arrived, Module.lorimellArriving holds the
// promise of it, which the kit waits on when the game asks for it
// (platform/files/FileArrivalWeb.cpp).
// A file that fails to come is missing, as on a disk.
Module.lorimellArriving = new Map();
Module.preRun.push(function () {
  const arrivals = Module.lorimellLateFiles.map(path => {
    let arrive;
    Module.lorimellArriving.set(path, new Promise(resolve => arrive = resolve));
    return {path, arrive};
  });
  const fetchOne = ({path, arrive}) => fetch(path)
      .then(response => {
        if (!response.ok) throw new Error(path + ': ' + response.status);
        return response.arrayBuffer();
      })
      .then(bytes => {
        FS.mkdirTree(PATH.dirname('/game/' + path));
        // The file keeps the fetched bytes themselves: a copy of a tune held the page up.
        FS.writeFile('/game/' + path, new Uint8Array(bytes), {canOwn: true});
      })
      .catch(error => console.error('lorimell: ' + error))
      .finally(() => {
        Module.lorimellArriving.delete(path);
        arrive();
      });
  // Begun after the first frame, or before it when the game asks for one of these files first
  // (a replay that starts a course at once); each fetch in a task of its own, as begun together
  // they made one long task.
  let fetching = false;
  Module.lorimellFetchLateFiles = function () {
    if (fetching) return;
    fetching = true;
    const first = arrivals.filter(arrival => Module.lorimellTitleLateFiles.includes(arrival.path));
    const rest = arrivals.filter(arrival => !first.includes(arrival));
    Promise.all(first.map(fetchOne)).then(() => {
      for (const arrival of rest) setTimeout(() => fetchOne(arrival));
    });
  };
  Module.afterFirstFrame = Module.afterFirstFrame || [];
  Module.afterFirstFrame.push(Module.lorimellFetchLateFiles);
});

// The runtime calls quit both when main first yields to the browser (it takes that for main's
// return) and when main really ends with exit(); only in the second case is no stack saved
// for resuming. onExit does not come while the page keeps its event callbacks.
Module.quit = function (status, toThrow) {
  if (Asyncify.currData === null && Module.lorimellEnded) Module.lorimellEnded();
  throw toThrow;
};

// With "?pass-times" in its address the page keeps each pass's work in Module.passTimes (in
// milliseconds, index 0 for pass 1): from the moment the frame loop wakes to the moment it has
// presented its frame and begins to wait, less any time it gave back to the browser between.
// Background decoding between frames is not a pass's work; the first pass, which began with the
// page, is null. Module.passCanvasTimes keeps the part of each spent putting the frame on the
// canvas (putImageData), the rest being the wasm's.
if (typeof location !== 'undefined' && new URLSearchParams(location.search).has('pass-times')) {
  Module.passTimes = [];
  Module.passCanvasTimes = [];
  Module.preRun.push(function () {
    let counting = false;
    let awakeMs = 0;
    let wokeAt = 0;
    let canvasMs = 0;
    const putImageData = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function () {
      const begun = performance.now();
      try {
        return putImageData.apply(this, arguments);
      } finally {
        canvasMs += performance.now() - begun;
      }
    };
    const handleSleep = Asyncify.handleSleep;
    Asyncify.handleSleep = function (startAsync) {
      if (Asyncify.state !== Asyncify.State.Normal) return handleSleep(startAsync);  // rewinding
      if (counting) awakeMs += performance.now() - wokeAt;
      return handleSleep(wakeUp => startAsync(value => {
        wokeAt = performance.now();
        counting = Module.framesPresented > 0;  // not the first pass, which began with the page
        wakeUp(value);
      }));
    };
    Module.lorimellPassWorked = function () {
      Module.passTimes.push(counting ? awakeMs + performance.now() - wokeAt : null);
      Module.passCanvasTimes.push(counting ? canvasMs : null);
      counting = false;
      awakeMs = 0;
      canvasMs = 0;
    };
  });
}
