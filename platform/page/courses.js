// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Runs inside the game's module before its start: the player's own courses in the page.
// "?course=NAME" plays a course the studio stored (with its music, and "&from=PASS" its replay
// watched unseen to PASS and taken over there; "&back=studio" goes back to the studio when the
// run or the game ends), and "Play a course file" plays a file picked on the page. The Module
// fields it shares: README.md here.
const lorimellCourseKey = 'lorimell-course:';
const lorimellCourseFolder = '/game/custom';
// The most the kit reads of a course and of a tune (replay::kMaxDependedFileBytes,
// kMaxSoundFileBytes): a larger one is refused here, where the game can still be played, rather
// than by the game's command line, which would end it.
const lorimellMaxCourseBytes = 64 << 20;
const lorimellMaxMusicBytes = 256 << 20;

// A course's name is a file's name in the page's own folder, never a path.
function lorimellIsCourseName(name) {
  return /^[A-Za-z0-9 _.-]{1,64}$/.test(name) && !name.startsWith('.');
}

// What the page says of a course it cannot play, over the top of the picture; the game plays on.
function lorimellCourseSays(text) {
  let said = document.getElementById('course-message');
  if (!said) {
    said = Object.assign(document.createElement('p'), {id: 'course-message'});
    said.setAttribute('role', 'status');
    document.body.appendChild(said);  // styled by index.html
  }
  said.textContent = text;
  said.hidden = !text;
}

function lorimellTooLarge(bytes, most) {
  return bytes > most ? 'larger than the ' + (most >> 20) + ' MiB the game reads' : '';
}

// "Play a course file" (and the extra course's): the file is written under the page's own folder
// and the kit, which asks once a pass, plays it from the title (platform/window/CourseFileButton.h).
function lorimellAddCourseButtons() {
  const tools = document.getElementById('page-tools');
  const buttons = [{label: 'Play a course file', extra: false}, {label: 'Play an extra course file', extra: true}];
  buttons.forEach(({label, extra}) => {
    const button = Object.assign(document.createElement('label'), {className: 'course-file', textContent: label});
    const input = Object.assign(document.createElement('input'), {type: 'file', accept: '.txt,text/plain'});
    input.setAttribute('aria-label', label);
    button.appendChild(input);
    tools.appendChild(button);
    input.addEventListener('change', () => {
      const file = input.files[0];
      input.value = '';  // the same file picked again is played again
      if (!file) return;
      const tooLarge = lorimellTooLarge(file.size, lorimellMaxCourseBytes);
      if (tooLarge) return lorimellCourseSays(file.name + ': ' + tooLarge);
      file.arrayBuffer().then(bytes => {
        // The replay names the course by this file's name: the player's own, where it is one.
        const name = lorimellIsCourseName(file.name) ? file.name : 'course.txt';
        const folder = lorimellCourseFolder + (extra ? '/extra' : '/normal');
        FS.mkdirTree(folder);
        FS.writeFile(folder + '/' + name, new Uint8Array(bytes));
        lorimellCourseSays('');
        Module.lorimellCourseChosen = {path: folder + '/' + name, extra};
        Module.canvas.focus();
      }, () => lorimellCourseSays(file.name + ': cannot be read'));
    });
  });
}

// The studio's music for the course, if it stored some (IndexedDB "lorimell-studio", store
// "music", key NAME: {name, type, bytes}); null when there is none. The page never makes that
// database: the studio makes it, with its store, as it first keeps a tune.
function lorimellStoredMusic(name) {
  return new Promise(resolve => {
    let request;
    try {
      request = indexedDB.open('lorimell-studio');
    } catch (error) {
      return resolve(null);
    }
    request.onupgradeneeded = () => request.transaction.abort();
    request.onerror = () => resolve(null);
    request.onsuccess = () => {
      const db = request.result;
      try {
        const get = db.transaction('music', 'readonly').objectStore('music').get(name);
        get.onsuccess = () => {
          db.close();
          resolve(get.result || null);
        };
        get.onerror = () => {
          db.close();
          resolve(null);
        };
      } catch (error) {
        db.close();
        resolve(null);  // no store of music yet
      }
    };
  });
}

// The stored course NAME as the game's command line: its file in the course's place, its music,
// and its replay to take over at `from`. Null, with the page saying why, when it cannot be played.
function lorimellStoredCourseArguments(name, from) {
  if (!lorimellIsCourseName(name))
    return lorimellCourseSays('"' + name + '" is no course name: letters, digits, spaces, "-", "_" and "." only, ' +
                              'at most 64, not first a "."'), null;
  let stored = null;
  try {
    stored = localStorage.getItem(lorimellCourseKey + name);
  } catch (error) {
  }
  if (stored === null) return lorimellCourseSays('No course named "' + name + '" is stored in this browser'), null;
  let course;
  try {
    course = JSON.parse(stored);
  } catch (error) {
  }
  if (!course || typeof course.text !== 'string')
    return lorimellCourseSays('The stored course "' + name + '" cannot be read'), null;
  const bytes = new TextEncoder().encode(course.text);
  const tooLarge = lorimellTooLarge(bytes.length, lorimellMaxCourseBytes);
  if (tooLarge) return lorimellCourseSays(name + ': ' + tooLarge), null;
  FS.mkdirTree(lorimellCourseFolder);
  const path = lorimellCourseFolder + '/' + name;
  FS.writeFile(path, bytes);
  const args = [course.extra ? '--extra-course' : '--course', path];
  if (from > 0 && typeof course.replay === 'string' && course.replay) {
    FS.writeFile(path + '.replay', course.replay);
    args.push('--replay', path + '.replay', '--take-over', String(from));
  }
  lorimellCourseSays(typeof course.note === 'string' ? course.note : '');
  return args;
}

// With "&back=studio" the run's end (a run newly kept) and the game's end go back to the studio,
// the run kept first. The runs there before are known from the first look, once the whole of
// the page's preRun (replays.js's, which puts the stored runs in the folder, after this one) has run.
function lorimellBackToStudio() {
  const folder = '/game/replays';
  let before = null;
  const back = () => {
    Module.lorimellSaveReplays();
    location.href = 'studio.html';
  };
  setInterval(() => {
    const names = FS.readdir(folder);
    if (before === null) before = names;
    else if (names.some(name => !before.includes(name))) back();
  }, 250);
  const endedBefore = Module.lorimellEnded;
  Module.lorimellEnded = function () {
    if (endedBefore) endedBefore();
    back();
  };
}

// The game's command line is taken as this script ends, before the course's files can be written
// (in preRun): the array stands in for it then and is filled in there.
const lorimellCourseAddress = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
if (lorimellCourseAddress.has('course')) Module.arguments = [];

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  lorimellAddCourseButtons();
  // What was said before the first key has been read by then: the picture is the player's.
  Module.lorimellStart.then(() => lorimellCourseSays(''));
  const name = lorimellCourseAddress.get('course');
  if (name === null) return;
  const from = /^\d{1,9}$/.test(lorimellCourseAddress.get('from') || '') ? Number(lorimellCourseAddress.get('from')) : 0;
  const args = lorimellStoredCourseArguments(name, from);
  if (lorimellCourseAddress.get('back') === 'studio') lorimellBackToStudio();
  if (!args) return;
  for (const arg of args) Module.arguments.push(arg);
  // The game reads its music as it starts: it waits for the stored tune to be in its folder.
  addRunDependency('lorimell-course-music');
  lorimellStoredMusic(name).then(music => {
    const bytes = music && music.bytes instanceof ArrayBuffer ? new Uint8Array(music.bytes) : null;
    const tooLarge = bytes ? lorimellTooLarge(bytes.length, lorimellMaxMusicBytes) : '';
    if (tooLarge) {
      lorimellCourseSays(name + "'s music: " + tooLarge);
    } else if (bytes) {
      const path = lorimellCourseFolder + '/' + name + '.music';
      FS.writeFile(path, bytes, {canOwn: true});
      Module.arguments.push('--music', path);
    }
    removeRunDependency('lorimell-course-music');
  });
});
