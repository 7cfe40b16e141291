// Runs inside the game's module before its start: the working folder, the unlock marker kept
// in the browser's local storage, and SDL told to copy the kit's frames to a 2D canvas.
const lorimellMarker = 'UnlockExtraMode.txt';
const lorimellMarkerKey = 'lorimell-catch/' + lorimellMarker;

// The marker is a file the game writes in its working folder; the page keeps a copy of it in
// local storage, so a finished course stays finished after a reload, per browser profile.
function lorimellSaveMarker() {
  try {
    if (FS.analyzePath('/game/' + lorimellMarker).exists)
      localStorage.setItem(lorimellMarkerKey, FS.readFile('/game/' + lorimellMarker, {encoding: 'utf8'}));
  } catch (e) {
    // Storage may be switched off for this page: the unlock then lasts until the page closes.
  }
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The kit composes whole frames itself; SDL's software path puts them on the canvas as they are.
  ENV.SDL_RENDER_DRIVER = 'software';
  FS.createPath('/', 'game', true, true);
  FS.chdir('/game');
  let saved = null;
  try {
    saved = localStorage.getItem(lorimellMarkerKey);
  } catch (e) {
  }
  if (saved !== null) FS.writeFile('/game/' + lorimellMarker, saved);
  setInterval(lorimellSaveMarker, 1000);
  addEventListener('pagehide', lorimellSaveMarker);
});
Module.lorimellSaveMarker = lorimellSaveMarker;

// The runtime calls quit both when main first yields to the browser (it takes that for main's
// return) and when main really ends with exit(); only in the second case is no stack saved
// for resuming. onExit does not come while the page keeps its event callbacks.
Module.quit = function (status, toThrow) {
  if (Asyncify.currData === null && Module.lorimellEnded) Module.lorimellEnded();
  throw toThrow;
};
