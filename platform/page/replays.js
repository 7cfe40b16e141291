// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Runs inside the game's module before its start: the replays the kit keeps in /game/replays
// live on in local storage, a "Replays" list on the page downloads them or watches them in the
// kit's theatre, and "?replay=NAME" in the address watches one. The Module fields it shares:
// README.md here.
const lorimellReplayKey = 'lorimell-catch/replays/';
const lorimellReplayFolder = '/game/replays';

function lorimellStoredReplays() {
  const names = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith(lorimellReplayKey)) names.push(key.slice(lorimellReplayKey.length));
    }
  } catch (e) {
    // Storage may be switched off for this page: the replays then last until it closes.
  }
  return names.sort().reverse();
}

// What the list says of a run beside its name, from its header's lines (platform/replay/ReplayFile.cpp):
// the player's own course by its file's name, the game's speed when it was played below full
// speed, and "practice" for one taken over from a replay.
function lorimellRunMarks(text) {
  const marks = [];
  const custom = /^# course: \w+ custom:(.+) fnv1a64:[0-9a-f]{16}$/m.exec(text);
  if (custom) marks.push(custom[1]);
  const speed = /^# speed: (\d+)$/m.exec(text);
  if (speed && Number(speed[1]) < 100) marks.push(speed[1] + ' %');
  if (/^# taken over: /m.test(text)) marks.push('practice');
  return marks;
}

// The list, newest first: each replay as a file to download, with its marks, and a "Watch" that
// has the kit show it in its theatre, as its own list does (the kit asks once a pass).
function lorimellListReplays() {
  let list = document.getElementById('replays');
  if (!list) {
    list = document.createElement('details');
    list.id = 'replays';
    document.getElementById('page-tools').appendChild(list);  // styled by index.html
  }
  const open = list.open;
  list.textContent = '';
  const summary = document.createElement('summary');
  summary.textContent = 'Replays';
  list.appendChild(summary);
  for (const name of lorimellStoredReplays()) {
    const text = localStorage.getItem(lorimellReplayKey + name);
    const row = document.createElement('div');
    row.className = 'replay';
    const download = document.createElement('a');
    download.textContent = name;
    download.download = name;
    download.href = 'data:text/plain;charset=utf-8,' + encodeURIComponent(text);
    const marks = document.createElement('span');
    marks.className = 'marks';
    marks.textContent = lorimellRunMarks(text).join(', ');
    const watch = document.createElement('button');
    watch.type = 'button';
    watch.textContent = 'Watch';
    watch.setAttribute('aria-label', 'Watch ' + name);
    watch.addEventListener('click', () => {
      Module.lorimellWatchAsked = name;
      Module.canvas.focus();  // the theatre's keys go to the game
    });
    row.append(download, marks, watch);
    list.appendChild(row);
  }
  list.open = open;
}

// What the kit adds to its folder is stored; what it lets go (the oldest uncleared runs) leaves
// the storage too. Only those: another tab of the game keeps its own replays in the same storage.
let lorimellFolderReplays = [];
function lorimellSaveReplays() {
  try {
    if (!FS.analyzePath(lorimellReplayFolder).exists) return;
    const names = FS.readdir(lorimellReplayFolder).filter(name => name.endsWith('.txt'));
    const stored = lorimellStoredReplays();
    for (const name of names)
      if (!stored.includes(name))
        localStorage.setItem(lorimellReplayKey + name, FS.readFile(lorimellReplayFolder + '/' + name, {encoding: 'utf8'}));
    for (const name of lorimellFolderReplays)
      if (!names.includes(name)) localStorage.removeItem(lorimellReplayKey + name);
    const changed = names.length !== lorimellFolderReplays.length || names.some(n => !lorimellFolderReplays.includes(n));
    lorimellFolderReplays = names;
    if (!changed) return;
  } catch (e) {
  }
  lorimellListReplays();
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.createPath('/', 'game/replays', true, true);  // pre.js's part may come after this one
  for (const name of lorimellStoredReplays()) {
    if (!/^[\w.-]+$/.test(name)) continue;
    FS.writeFile(lorimellReplayFolder + '/' + name, localStorage.getItem(lorimellReplayKey + name));
    lorimellFolderReplays.push(name);
  }
  lorimellListReplays();
  setInterval(lorimellSaveReplays, 1000);
  addEventListener('pagehide', lorimellSaveReplays);
});
Module.lorimellSaveReplays = lorimellSaveReplays;
// The run that ended the game (Escape) is written as the game ends: kept before the page says so.
const lorimellEndedBeforeReplays = Module.lorimellEnded;
Module.lorimellEnded = function () {
  lorimellSaveReplays();
  if (lorimellEndedBeforeReplays) lorimellEndedBeforeReplays();
};

if (typeof location !== 'undefined') {
  const watched = new URLSearchParams(location.search).get('replay');
  if (watched !== null) Module.arguments = ['--replay', 'replays/' + watched];
}
