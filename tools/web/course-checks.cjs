// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The player's own courses in the page, in Chromium: a course file picked with "Play a course
// file" and a course the studio stored ("?course=NAME") play as the native runner plays that
// file, and their runs verify with it and are named by it in the "Replays" list; the extra
// course's file opens "EXTRA START", and a cleared run writes no marker; "&from=PASS" shows the
// runner's frame of that pass of the stored replay and hands the run to the player there, and
// "&back=studio" goes to the studio at the run's end and at Escape; a bad name and a missing
// course are said on the page, over the title. Run by browser-test.cjs, which hands it its helpers.
'use strict';
const fs = require('fs');
const path = require('path');
const {spawnSync} = require('child_process');
const frames = require('./runner-frames.cjs');
const {kStripTop, bytesDiffering} = frames;

const kReplayPrefix = 'lorimell-catch/replays/';
const kCourseFile = path.resolve(__dirname, '../../tests/web/three-apples.txt');
const kMarkerKey = 'lorimell-catch/UnlockExtraMode.txt';
// A pass of the plan with the three apples in the sky, the girl on her way between them.
const kShotPass = 150;
// The closing texts of a course started here come about 1400 passes after Enter, as in the
// native tests (tests/endtoend/CustomCourseTest.cpp).
const kNearTheEnd = '9300\r\n';

// The page's pass N of a script is the runner's pass N of it moved one pass later (test.sh).
function later(script, by = 1) {
  return script.split('\n').map(line => line.replace(/^\d+/, pass => String(Number(pass) + by))).join('\n');
}
// The plan's lines before `pass`, then Escape there, which ends the game and keeps the run.
function upTo(script, pass, last = 'escape') {
  return script.split('\n').filter(line => /^\d+/.test(line) && Number(line.split(' ')[0]) < pass).join('\n') +
         `\n${pass} ${last}\n`;
}

// A working folder for the runner: the data, and StartFrame.txt when given.
function runnerFolder(work, name, startFrame = null) {
  const dir = frames.runnerFolder(path.join(work, 'courses', name));
  if (startFrame !== null) fs.writeFileSync(path.join(dir, 'StartFrame.txt'), startFrame);
  return dir;
}
// The runner's frame of the script's pass, as packed RGB, with the given course options.
const runnerShot = (work, options, script, pass) => frames.runnerShot(runnerFolder(work, 'shots'), options, script, pass);
// The native runner's word on a replay the page kept.
function verify(work, options, name, text, startFrame = null) {
  const dir = runnerFolder(work, startFrame ? 'verify-near-the-end' : 'verify', startFrame);
  const file = path.join(dir, name);
  fs.writeFileSync(file, text);
  return spawnSync(process.env.LORIMELL_SIM, ['--dir', dir, ...options, '--replay', file], {encoding: 'utf8'});
}

// A page's `before`: the course stored as the studio stores it, in the page's own documents only.
const storeCourse = (name, course) => tab => tab.evaluateOnNewDocument((key, value) => {
  if (location.protocol === 'http:') localStorage.setItem(key, value);
}, 'lorimell-course:' + name, JSON.stringify(course));

module.exports.checkCourses = async function (browser, url, t) {
  const {check, expect, sleep, open, read, waitFor, tap, canvasRgb, compare, feedScript, work} = t;
  const text = fs.readFileSync(kCourseFile, 'utf8');
  const plan = fs.readFileSync(path.join(work, 'three-apples-plan.txt'), 'utf8');
  const planned = later(plan);  // as the page is fed it, and the runner for its frames
  const course = ['--course', kCourseFile];
  const storedNames = page => read(page, `Object.keys(localStorage).filter(key => key.startsWith('${kReplayPrefix}'))
                                            .map(key => key.slice(${kReplayPrefix.length}))`);
  const stored = (page, name) => read(page, `localStorage.getItem(${JSON.stringify(kReplayPrefix + name)})`);
  async function newReplay(page, known, timeoutMs) {
    for (const end = Date.now() + timeoutMs;; await sleep(200)) {
      const names = (await storedNames(page)).filter(name => !known.includes(name));
      if (names.length) return names[0];
      const message = await read(page, "document.getElementById('message').textContent");
      expect(Date.now() < end, `no new replay kept; the page says "${message}"`);
    }
  }
  const said = page => read(page, "document.getElementById('course-message')?.textContent ?? ''");
  const ended = "document.getElementById('message').textContent.startsWith('The game has ended')";
  // A page's `before`: the studio (which this tree's page folder need not hold) answered by a
  // stand-in page of the same origin, and noted when the page asks for it.
  const studioStandIn = async tab => {
    tab.studioAsked = false;
    await tab.setRequestInterception(true);
    tab.on('request', request => {
      if (new URL(request.url()).pathname !== '/studio.html') return request.continue();
      tab.studioAsked = true;
      request.respond({status: 200, contentType: 'text/html', body: '<!doctype html><title>studio</title>'});
    });
  };
  async function wentToStudio(page, timeoutMs, what) {
    for (const end = Date.now() + timeoutMs; !page.studioAsked; await sleep(100)) expect(Date.now() < end, what);
  }
  const storedWithStudio = course => async tab => {
    await storeCourse('three apples', course)(tab);
    await studioStandIn(tab);
  };
  const shotOfPass = async (page, pass) => Buffer.from(await page.evaluate(p => window.shots[p], pass), 'base64');
  let runnerAt = null;
  await check('courses: the small course\'s frame, as the runner draws it, is not the shipped course\'s', async () => {
    runnerAt = runnerShot(work, course, planned, kShotPass);
    // Else the frames compared below could not tell the two courses apart.
    expect(bytesDiffering(runnerAt, runnerShot(work, [], planned, kShotPass)) > 0,
           `the small course's pass ${kShotPass} looks as the shipped course's`);
  });

  await check('courses: "Play a course file" plays the file as the runner does; its run names it in the list and verifies',
              async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await open(context, url);
      const input = await page.$('input[aria-label="Play a course file"]');
      expect(input, 'no "Play a course file"');
      await input.uploadFile(kCourseFile);
      await waitFor(page, 'Module.lorimellCourseChosen != null', 5000);
      // The kit takes the file at the first pass after the first key and starts the game again:
      // the page's passes come one more later.
      const fed = later(upTo(planned, kShotPass + 60));
      await feedScript(page, fed, [kShotPass + 1]);
      await page.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(page, ended, 60000);
      expect(bytesDiffering(await shotOfPass(page, kShotPass + 1), runnerAt) === 0,
             `the page's pass ${kShotPass} of the picked course differs from the runner's`);
      const name = await newReplay(page, [], 5000);
      const replay = await stored(page, name);
      const native = verify(work, course, name, replay);
      expect(native.status === 0 && native.stdout.includes('verified:'), `${name}: ${native.stdout}${native.stderr}`);
      const marks = await read(page, `document.querySelector('#replays .replay .marks').textContent`);
      expect(marks === 'three-apples.txt', `the run on the picked course is marked "${marks}"`);
      // The game's end by Escape throws the runtime's ExitStatus, as every page's end does.
      const errors = page.errors.filter(error => !error.includes('ExitStatus'));
      expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    } finally {
      await context.close();
    }
  });

  await check('courses: "?course=NAME" plays the stored course as the runner does, with its stored music, says its ' +
              'note, and Escape goes to the studio with "&back=studio"', async () => {
    const context = await browser.createBrowserContext();
    try {
      // The studio's tune for the course, stored as the studio stores it, from another page of the origin.
      const tune = fs.readFileSync(path.resolve(__dirname, '../../tests/platform/audio/fixtures/tone.mp3'));
      const other = await context.newPage();
      await other.goto(url + 'licenses/MIT.txt');
      await other.evaluate(bytes => new Promise((resolve, reject) => {
        const request = indexedDB.open('lorimell-studio', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('music');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const put = request.result.transaction('music', 'readwrite').objectStore('music')
              .put({name: 'tune.mp3', type: 'audio/mpeg', bytes: Uint8Array.from(bytes).buffer}, 'three apples');
          put.onsuccess = () => resolve();
          put.onerror = () => reject(put.error);
        };
      }), [...tune]);
      await other.close();
      const note = 'No plan reaches frame 400: playing from the start';
      const page = await open(context, `${url}?course=three%20apples&back=studio`, undefined,
                              {serviceWorker: false,
                               before: storedWithStudio({text, extra: false, replay: '', from: 0, note})});
      expect(await said(page) === note, `the page says "${await said(page)}"`);
      const args = await read(page, 'Module.arguments');
      const music = args.indexOf('--music');
      expect(music >= 0, `the game was given ${args.join(' ')}`);
      const given = await read(page, `Array.from(FS.readFile(${JSON.stringify(args[music + 1])}))`);
      expect(Buffer.from(given).equals(tune), 'the stage music given is not the stored tune');
      await feedScript(page, upTo(planned, kShotPass + 1, ''), [kShotPass]);
      await page.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(page, `window.shots[${kShotPass}] !== undefined`, 30000);
      expect(bytesDiffering(await shotOfPass(page, kShotPass), runnerAt) === 0,
             `the page's pass ${kShotPass} of the stored course differs from the runner's`);
      await tap(page, 'Escape');
      await wentToStudio(page, 10000, 'Escape did not go to the studio');
    } finally {
      await context.close();
    }
  });

  await check('courses: a bad name and a missing course are said on the page, over the title of the shipped course',
              async () => {
    const context = await browser.createBrowserContext();
    try {
      for (const [name, words] of [['../x', 'is no course name'], ['.hidden', 'is no course name'],
                                   ['a'.repeat(65), 'is no course name'], ['nothing here', 'No course named']]) {
        const page = await open(context, `${url}?course=${encodeURIComponent(name)}`);
        expect((await said(page)).includes(words), `for "${name}" the page says "${await said(page)}"`);
        expect(compare(await canvasRgb(page), 'title').pixels === 0, `no title for "${name}"`);
        const given = await read(page, 'Module.arguments');
        expect(given.length === 0, `the game was given ${given.join(' ')}`);
        await page.close();
      }
    } finally {
      await context.close();
    }
  });

  await check('courses: a stored extra course opens "EXTRA START", as the runner shows it given that file', async () => {
    // The title draws its menu before it looks for the marker: pass 2 is the first to show it open.
    const openTitle = runnerShot(work, ['--extra-course', kCourseFile], '', 2);
    expect(bytesDiffering(openTitle, runnerShot(work, [], '', 2)) > 0, 'the runner\'s title looks the same locked');
    const context = await browser.createBrowserContext();
    try {
      const page = await open(context, `${url}?course=three%20apples`, undefined,
                              {before: storeCourse('three apples', {text, extra: true, replay: '', from: 0, note: ''})});
      await feedScript(page, '', [2]);
      await page.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(page, 'window.shots[2] !== undefined', 10000);
      expect(bytesDiffering(await shotOfPass(page, 2), openTitle) === 0, 'the title is not the runner\'s, "EXTRA START" open');
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    } finally {
      await context.close();
    }
  });

  await check('courses: a stored course cleared writes no marker, and its run verifies', async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await open(context, `${url}?course=three%20apples`, undefined,
                              {before: storeCourse('three apples', {text, extra: false, replay: '', from: 0, note: ''})});
      // Near the course's end, as the native runner's folder has it too.
      await read(page, `FS.writeFile('/game/StartFrame.txt', ${JSON.stringify(kNearTheEnd)})`);
      // Escape once the closing texts, where the game writes the marker, have come.
      await feedScript(page, '2 enter\n3\n1700 escape\n', []);
      await page.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(page, ended, 90000);
      // The page keeps the marker as the game ends, and every second before.
      expect(await read(page, `localStorage.getItem('${kMarkerKey}')`) === null, 'the marker was kept in local storage');
      expect(!(await read(page, "FS.analyzePath('/game/UnlockExtraMode.txt').exists")), 'the game wrote the marker');
      const name = await newReplay(page, [], 5000);
      expect(name.endsWith('_normal_cleared.txt'), `the run kept is ${name}`);
      const native = verify(work, course, name, await stored(page, name), kNearTheEnd);
      expect(native.status === 0 && native.stdout.includes('verified: cleared'),
             `${name}: ${native.stdout}${native.stderr}`);
    } finally {
      await context.close();
    }
  });

  await check('courses: "&from=PASS" shows the runner\'s frame of that pass of the stored replay, hands the run over ' +
              'there, and its end goes to the studio; the run verifies as practice', async () => {
    const folder = path.join(work, 'three-apples', 'replays');
    const kept = fs.readdirSync(folder)[0];
    const replay = fs.readFileSync(path.join(folder, kept), 'utf8');
    const runnerFrom = runnerShot(work, course, replay, kShotPass);
    const context = await browser.createBrowserContext();
    try {
      const page = await open(context, `${url}?course=three%20apples&from=${kShotPass}&back=studio`, undefined,
                              {serviceWorker: false,
                               before: storedWithStudio({text, extra: false, replay, from: kShotPass, note: ''})});
      // The passes before it run unseen: the first frame shown is that pass's, under the theatre's strip.
      expect(await read(page, 'Module.lorimellWatching') === true, 'the stored replay is not being watched');
      expect(bytesDiffering(await canvasRgb(page), runnerFrom, kStripTop) === 0,
             `the frame shown differs from the runner's pass ${kShotPass} of the replay above the strip`);
      await page.keyboard.press('Shift');  // the first key: starts the page; the player stands and misses
      await waitFor(page, 'Module.lorimellWatching === false', 5000);
      await wentToStudio(page, 60000, 'the run\'s end did not go to the studio');
      const names = await storedNames(page);
      expect(names.length === 1, `the runs kept: ${names.join(' ')}`);
      const taken = await stored(page, names[0]);
      expect(new RegExp(`^# taken over: from three apples\\.replay at pass ${kShotPass}$`, 'm').test(taken),
             taken.split('\n').filter(line => line.startsWith('#')).join(' | '));
      const native = verify(work, course, names[0], taken);
      expect(native.status === 0 && native.stdout.includes('verified:'), `${names[0]}: ${native.stdout}${native.stderr}`);
    } finally {
      await context.close();
    }
  });
};
