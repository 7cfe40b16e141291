// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page as an app a phone keeps: its service worker (sw.js) for playing offline, the notice of
// a new version, and the screen kept awake while the game is played.
// The Module fields it shares with the kit and the tests: README.md in this folder.
'use strict';
{
  // A new build waits in the browser until the player chooses to reload; it then takes over and the
  // page loads again from it. A tab left open looks for one whenever the player comes back to it.
  function offerUpdate(registration) {
    const notice = document.getElementById('update');
    const offer = () => {
      if (registration.waiting && navigator.serviceWorker.controller) notice.hidden = false;
    };
    offer();
    // A new build taken up in another tab serves this one too, with this tab's own build's files
    // (sw.js), until it reloads: it says so as well. A first visit's page taken over by the first
    // worker runs that worker's build already.
    let controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled) notice.hidden = false;
      controlled = true;
    });
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') offer();
      });
    });
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') registration.update().catch(() => {});
    });
    document.getElementById('reload').addEventListener('click', () => {
      // Gone if another tab took it up already: the new build serves this page's reload then.
      if (!registration.waiting) {
        location.reload();
        return;
      }
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
      registration.waiting.postMessage('take over');
    });
  }
  // Registered once the first title frame is up and the files fetched after it have come, so
  // that filling the cache never competes with the first load: its requests then find every file
  // in the browser's cache.
  if ('serviceWorker' in navigator) {
    Module.afterFirstFrame = Module.afterFirstFrame || [];
    Module.afterFirstFrame.push(() => Promise.all(Module.lorimellArriving.values())
        .then(() => navigator.serviceWorker.register('sw.js')).then(offerUpdate, () => {}));
  }

  let wakeLock = null;  // the sentinel, or its request while it is under way
  function keepAwake() {
    if (!navigator.wakeLock || wakeLock || !Module.lorimellStarted || document.visibilityState !== 'visible') return;
    wakeLock = navigator.wakeLock.request('screen');
    wakeLock.then(sentinel => {
      wakeLock = sentinel;
      sentinel.addEventListener('release', () => wakeLock = null);
    }, () => wakeLock = null);  // refused (a low battery, say): the screen dims as it always does
  }
  // After page.js's own listeners, which start the game on the first key, click or tap.
  for (const type of ['keydown', 'mousedown', 'touchend']) addEventListener(type, keepAwake, {capture: true});
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') keepAwake();
    else if (wakeLock && wakeLock.release) wakeLock.release();
  });
}
