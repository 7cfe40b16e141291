// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Touch controls for phones and tablets: the game's five buttons beside the picture (below it
// when the screen stands upright), or the theatre's nine while a replay is watched, shown only once
// the page knows it is on a touch screen, and a full-screen button where the browser offers one.
// The Module fields it shares with the kit and the tests: README.md in this folder.
'use strict';
{
  const root = document.documentElement;
  // Each names the kit's key it holds (platform/input/PageButtonsWeb.cpp) in its data-button.
  const buttons = [...document.querySelectorAll('#touch-controls button[data-button]')];
  const fingers = buttons.map(() => new Set());

  // A coarse pointer has said so already (index.html); on any other screen the first touch does.
  addEventListener('pointerdown', event => {
    if (event.pointerType === 'touch') root.classList.add('touch');
  }, {capture: true});

  // A button holds its key while any finger is on it; the kit keeps a quick tap for the next pass.
  function hold(index, pointerId, down) {
    const on = fingers[index];
    const was = on.size > 0;
    if (down) on.add(pointerId);
    else on.delete(pointerId);
    if (was === on.size > 0) return;
    buttons[index].classList.toggle('held', !was);
    Module._lorimellPageButton(Number(buttons[index].dataset.button), was ? 0 : 1);
  }
  buttons.forEach((button, index) => {
    button.addEventListener('pointerdown', event => {
      event.preventDefault();
      // The first tap only starts the page (page.js), as the first key does; and no button
      // presses before the first frame, while start-up gives the browser turns in the middle of
      // the game's first pass.
      if (!Module.lorimellStarted || !Module.framesPresented) return;
      // A finger that slides off lets go, as on a pad; the browser would keep it on the button.
      button.releasePointerCapture(event.pointerId);
      hold(index, event.pointerId, true);
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave'])
      button.addEventListener(type, event => hold(index, event.pointerId, false));
    button.addEventListener('contextmenu', event => event.preventDefault());
  });
  // The game takes no touches of its own, only the buttons' keys: touches are kept from SDL, which
  // would try to cancel each one on the picture, even a page's first, which the browser forbids.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    addEventListener(type, event => event.stopPropagation(), {capture: true});
  // The kit lets go of every key when the page loses the focus; so do the buttons.
  addEventListener('blur', () => fingers.forEach((on, index) => [...on].forEach(id => hold(index, id, false))));

  const fullScreen = document.getElementById('full-screen');
  fullScreen.hidden = !document.fullscreenEnabled;  // an iPhone has no full screen for a page
  fullScreen.addEventListener('click', () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    // Landscape suits the picture best; a browser that will not turn the screen keeps it as it is.
    root.requestFullscreen({navigationUI: 'hide'}).then(() => screen.orientation.lock('landscape')).catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => {
    fullScreen.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
  });
}
