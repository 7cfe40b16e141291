// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's "Settings" button: opens and closes the game's settings screen as F1 does, for
// players without a keyboard. The kit asks for its presses once a pass (PageBridge.cpp).
(function () {
  const button = document.createElement('button');
  button.id = 'settings';
  button.type = 'button';
  button.textContent = 'Settings';
  button.addEventListener('click', () => {
    Module.lorimellSettingsPressed = true;
    Module.canvas.focus();  // the keys go on to the game, and to the screen it opens
  });
  document.getElementById('page-tools').appendChild(button);  // styled by index.html
})();
