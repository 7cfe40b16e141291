// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's "Settings" button: opens and closes the game's settings screen as F1 does, for
// players without a keyboard. The kit asks for its presses once a pass (PageBridge.cpp).
(function () {
  const button = document.createElement('button');
  button.id = 'settings';
  button.type = 'button';
  button.textContent = 'Settings';
  button.style.cssText = 'position: absolute; top: 0.5em; right: 0.5em; z-index: 1; min-width: 44px; ' +
    'min-height: 44px; padding: 0 1em; font: inherit; color: #eee; background: #234; ' +
    'border: 2px solid #0bc; border-radius: 6px; cursor: pointer;';
  button.addEventListener('click', () => {
    Module.lorimellSettingsPressed = true;
    Module.canvas.focus();  // the keys go on to the game, and to the screen it opens
  });
  document.body.appendChild(button);
})();
