// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The replay theatre in the page, in Chromium: a run played here leaves a row in the "Replays"
// list, whose "Watch" shows it in the kit's theatre; at x4 it ends sooner than at x1 and still
// verifies; on a phone the theatre's touch buttons stand in the game's, pause, step to the
// runner's frame, seek and stop; a run taken over is kept as practice and verifies with the
// native runner, as does a run played at half speed, marked "50 %". And the seek figure, on ask.
// Run by browser-test.cjs, which hands it its helpers.
'use strict';
const fs = require('fs');
const path = require('path');
const {spawnSync} = require('child_process');
const frames = require('./runner-frames.cjs');
const {kStripTop, bytesDiffering} = frames;

const kPrefix = 'lorimell-catch/replays/';
// The page's pass N of a run the first key (Shift) started: Enter into the normal course, a
// step left and one right, then standing until an apple is missed, about pass 680.
const kWalk = '2 enter\n3\n91 left\n132\n171 right\n261\n';
const kTheatreButtons = ['Back 5 seconds', 'Forward 5 seconds', 'Slower', 'Faster', 'To the start', 'Pause or go on',
                         'One pass forward', 'Take over', 'Stop watching'];
const kSeekButtons = kTheatreButtons.slice(0, 5);

// What the page prints (the kit's verdicts on the replays it shows, as lorimell-sim --replay says
// them), kept with the page.
function listen(page) {
  page.said = [];
  page.on('console', message => page.said.push(message.text()));
}
const verdicts = (page, name) => page.said.filter(text => text.includes(`replays/${name}: `));
// The verdict after the `before` ones already said, once the run watched has ended.
async function watchedToItsEnd(page, name, before, {expect, sleep}) {
  for (const end = Date.now() + 60000; verdicts(page, name).length === before; await sleep(20))
    expect(Date.now() < end, `no verdict on ${name}; the page said: ${page.said.join(' | ')}`);
  return verdicts(page, name)[before];
}

module.exports.checkTheatre = async function (browser, url, t) {
  const {check, expect, sleep, open, read, waitFor, tap, canvasRgb, compare, feedScript, work} = t;
  const folder = path.join(work, 'theatre');
  fs.mkdirSync(folder, {recursive: true});
  const storedNames = page => read(page, `Object.keys(localStorage).filter(key => key.startsWith('${kPrefix}'))
                                            .map(key => key.slice(${kPrefix.length}))`);
  const stored = (page, name) => read(page, `localStorage.getItem(${JSON.stringify(kPrefix + name)})`);
  async function watch(page, name) {
    const before = verdicts(page, name).length;
    await read(page, "document.getElementById('replays').open = true");
    const button = await page.$(`::-p-aria(Watch ${name})`);
    expect(button !== null, `no "Watch" beside ${name}`);
    await button.click();
    await waitFor(page, 'Module.lorimellWatching === true', 10000);
    return before;
  }
  async function newReplay(page, known, timeoutMs) {
    for (const end = Date.now() + timeoutMs;; await sleep(200)) {
      const names = (await storedNames(page)).filter(name => !known.includes(name));
      if (names.length) return names[0];
      expect(Date.now() < end, 'no new replay kept');
    }
  }
  const marksOf = (page, name) => read(page, `[...document.querySelectorAll('#replays .replay')]
      .find(row => row.querySelector('a').textContent === ${JSON.stringify(name)})?.querySelector('.marks').textContent`);

  const context = await browser.createBrowserContext();
  let page;
  let name;
  let text;
  try {
    await check('theatre: a run played here leaves a row in the "Replays" list whose "Watch" shows it, and it verifies',
                async () => {
      page = await open(context, url);
      listen(page);
      await feedScript(page, kWalk, []);
      await page.keyboard.press('Shift');  // the first key: starts the page
      name = await newReplay(page, [], 60000);
      await read(page, 'Module.beforePass = null');
      text = await stored(page, name);
      fs.writeFileSync(path.join(folder, name), text);
      const native = verify(work, path.join(folder, name));
      expect(native.status === 0, `${name}: ${native.stdout}${native.stderr}`);
      await waitFor(page, `[...document.querySelectorAll('#replays .replay a')].some(a => a.textContent === ${
                               JSON.stringify(name)})`, 5000);
      expect(await marksOf(page, name) === '', `a run at full speed, played, is marked "${await marksOf(page, name)}"`);
    });
    let atX1;
    await check('theatre: watched from the list it verifies, under the strip, and the title comes back after it', async () => {
      const began = Date.now();
      const before = await watch(page, name);
      const verdict = await watchedToItsEnd(page, name, before, t);
      atX1 = Date.now() - began;
      expect(verdict.includes(': verified: gameover at pass'), verdict);
      // After two seconds of its last screen the player has the game again, at its title.
      await waitFor(page, 'Module.lorimellWatching === false', 10000);
      await sleep(300);
      expect(compare(await canvasRgb(page), 'title').pixels === 0, 'the title did not come back');
    });
    await check('theatre: at x4 the run ends well before its time at x1, and still verifies', async () => {
      const began = Date.now();
      const before = await watch(page, name);
      await tap(page, 'ArrowUp');
      await tap(page, 'ArrowUp');
      const verdict = await watchedToItsEnd(page, name, before, t);
      const atX4 = Date.now() - began;
      console.log(`     watched to its verdict in ${(atX1 / 1000).toFixed(1)} s at x1, ${(atX4 / 1000).toFixed(1)} s at x4`);
      expect(verdict.includes(': verified: gameover at pass'), verdict);
      // A wide bound, as the window's: only a theatre that ignores the speed fails it.
      expect(atX4 < atX1 * 3 / 4, `${atX4} ms at x4 against ${atX1} ms at x1`);
      await tap(page, 'Escape');
      await waitFor(page, 'Module.lorimellWatching === false', 10000);
    });
    await check('theatre: Tab hands the run to the player; its replay is practice, begins with the watched keys and verifies',
                async () => {
      const known = await storedNames(page);
      await watch(page, name);
      await sleep(3500);  // past the watched run's steps, about pass 200
      await tap(page, 'Tab');
      await waitFor(page, 'Module.lorimellWatching === false', 5000);
      await page.keyboard.down('ArrowRight');
      await sleep(500);
      await page.keyboard.up('ArrowRight');
      const taken = await newReplay(page, known, 30000);
      const takenText = await stored(page, taken);
      const header = new RegExp(`^# taken over: from ${name.replace(/\./g, '\\.')} at pass (\\d+)$`, 'm').exec(takenText);
      expect(header, `${taken} says: ${takenText.split('\n').filter(line => line.startsWith('#')).join(' | ')}`);
      const at = Number(header[1]);
      expect(at > 171, `taken over at pass ${at}, before the watched run's last step`);
      const linesUpTo = replay => replay.split('\n').filter(line => /^\d+ /.test(line) && Number(line.split(' ')[0]) <= at);
      expect(JSON.stringify(linesUpTo(takenText)) === JSON.stringify(linesUpTo(text)),
             `up to pass ${at}: ${linesUpTo(takenText).join(' | ')} against ${linesUpTo(text).join(' | ')}`);
      fs.writeFileSync(path.join(folder, taken), takenText);
      const native = verify(work, path.join(folder, taken));
      expect(native.status === 0 && native.stdout.includes('verified:'), `${taken}: ${native.stdout}${native.stderr}`);
      await waitFor(page, `document.querySelectorAll('#replays .replay').length === ${known.length + 1}`, 5000);
      expect(await marksOf(page, taken) === 'practice', `the run taken over is marked "${await marksOf(page, taken)}"`);
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
      await page.close();
    });
  } finally {
    await context.close();
  }
  if (name) await checkTouchTheatre(browser, url, t, name, text);
  await checkHalfSpeedMark(browser, url, t);
};

// On a phone held upright (and sideways, for the layout): the nine buttons off the picture while
// watching, the game's five hidden; the pause holds the picture; "To the start" and "One pass
// forward" show the runner's frame of that pass above the strip; back five seconds still
// verifies; "Stop watching" gives the title and the game's buttons back.
async function checkTouchTheatre(browser, url, t, name, text) {
  const {check, expect, sleep, open, read, waitFor, canvasRgb, compare, tapButton, touchButton, tapPicture,
         expectTouchLayout, kPhoneUpright, kPhoneSideways, work} = t;
  const context = await browser.createBrowserContext();
  try {
    await check('theatre: on a phone its buttons stand in the game\'s; pause holds the picture, steps show the runner\'s ' +
                'frame, back 5 s verifies, "Stop watching" gives the title back', async () => {
      const page = await open(context, url, kPhoneUpright, {before: keepReplay(name, text)});
      listen(page);
      await tapPicture(page);  // the first tap starts the page
      await waitFor(page, 'Module.framesPresented > 10', 30000);
      await read(page, "document.getElementById('replays').open = true");
      await (await page.$(`::-p-aria(Watch ${name})`)).tap();
      await waitFor(page, 'Module.lorimellWatching === true', 10000);
      await expectTouchLayout(page, kPhoneUpright, 'below', kTheatreButtons, kSeekButtons);
      await page.setViewport(kPhoneSideways);
      await expectTouchLayout(page, kPhoneSideways, 'beside', kTheatreButtons, kSeekButtons);
      await page.setViewport(kPhoneUpright);
      for (const game of ['Left', 'OK']) {
        const button = await touchButton(page, game);
        expect(!button || !(await button.isVisible()), `the game's "${game}" is shown while watching`);
      }
      await sleep(1500);  // into the stage, where apples fall every frame
      await tapButton(page, 'Pause or go on');
      await sleep(200);
      const paused = await canvasRgb(page);
      await sleep(500);
      expect(bytesDiffering(await canvasRgb(page), paused) === 0, 'the picture moved while paused');
      await tapButton(page, 'To the start');
      const steps = 40;
      for (let i = 0; i < steps; i++) {
        await sleep(60);  // one tap a frame or more: each is one press
        await tapButton(page, 'One pass forward');
      }
      await sleep(300);
      const pass = 1 + steps;
      expect(bytesDiffering(await canvasRgb(page), runnerShot(work, text, pass), kStripTop) === 0,
             `pass ${pass} differs from the runner's above the strip`);
      const before = verdicts(page, name).length;
      await tapButton(page, 'Pause or go on');
      await sleep(1500);
      await tapButton(page, 'Back 5 seconds');
      const verdict = await watchedToItsEnd(page, name, before, t);
      expect(verdict.includes(': verified: gameover at pass'), verdict);
      await tapButton(page, 'Stop watching');
      await waitFor(page, 'Module.lorimellWatching === false', 10000);
      await sleep(300);
      expect(compare(await canvasRgb(page), 'title').pixels === 0, 'the title did not come back');
      const ok = await touchButton(page, 'OK');
      expect(ok && await ok.isVisible(), 'the game\'s buttons did not come back');
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    });
  } finally {
    await context.close();
  }
}

// A page's `before`: the run kept as the page keeps it before the page loads, in the page's own
// documents only (the tab's first, blank one may not store).
const keepReplay = (name, replay) => tab => tab.evaluateOnNewDocument((key, text) => {
  if (location.protocol === 'http:') localStorage.setItem(key, text);
}, kPrefix + name, replay);

// The native runner's word on a replay, in the folder the page's frames were made in.
const verify = (work, file) => spawnSync(process.env.LORIMELL_SIM, ['--dir', path.join(work, 'course'), '--replay', file],
                                         {encoding: 'utf8'});

// The native runner's frame of the replay's pass, as packed RGB, from a folder of its own that
// no cleared course has unlocked (the page's context has none either).
const runnerShot = (work, replay, pass) => frames.runnerShot(path.join(work, 'theatre', 'runner'), [], replay, pass);

// A run played at half the game's speed and ended by Escape: kept with its speed, which the list
// shows, and verified by the native runner.
async function checkHalfSpeedMark(browser, url, t) {
  const {check, expect, open, read, waitFor, feedScript, work} = t;
  const context = await browser.createBrowserContext();
  try {
    await check('theatre: a run played at 50 % is marked "50 %" in the list, and verifies', async () => {
      const page = await open(context, url, undefined, {before: tab => tab.evaluateOnNewDocument(() => {
        if (location.protocol === 'http:') localStorage.setItem('lorimell-catch/settings.txt', 'speed 50\n');
      })});
      await feedScript(page, '2 enter\n3\n60 escape\n61\n', []);
      await page.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(page, "document.getElementById('message').textContent.startsWith('The game has ended')", 30000);
      await waitFor(page, "document.querySelectorAll('#replays .replay').length === 1", 5000);
      const [name, marks] = await read(page, `(row => [row.querySelector('a').textContent,
          row.querySelector('.marks').textContent])(document.querySelector('#replays .replay'))`);
      expect(marks === '50 %', `${name} is marked "${marks}"`);
      const file = path.join(work, 'theatre', name);
      fs.writeFileSync(file, await read(page, `localStorage.getItem(${JSON.stringify(kPrefix + name)})`));
      const native = verify(work, file);
      expect(native.status === 0, `${name}: ${native.stdout}${native.stderr}`);
    });
  } finally {
    await context.close();
  }
}

// The page's seek figure (docs/performance.md): a whole cleared run of the normal course, kept by
// the native runner (test.sh), watched paused at its last pass, then five seconds back, which
// starts the game again and runs it forward unseen to that pass, the longest way a seek back can
// be; five tries, with the processor as it is and four times slower. Printed and written to
// FILE; no bound.
module.exports.measureSeeks = async function (browser, url, t, file) {
  const {check, expect, sleep, open, read, waitFor, tap, canvasRgb, work} = t;
  await check('theatre: five seconds back from the end of a whole cleared run, timed', async () => {
    const folder = path.join(work, 'cleared', 'replays');
    const name = fs.readdirSync(folder).find(file => file.endsWith('_cleared.txt'));
    expect(name, 'no cleared run kept by the native runner');
    const replay = fs.readFileSync(path.join(folder, name), 'utf8');
    const end = Number(/^# end: cleared at pass (\d+)$/m.exec(replay)[1]);
    const target = end - 300;
    const sought = runnerShot(work, replay, target);
    const context = await browser.createBrowserContext();
    try {
      const page = await open(context, url, undefined, {before: keepReplay(name, replay)});
      await page.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(page, 'Module.framesPresented > 10', 30000);
      await read(page, "document.getElementById('replays').open = true");
      await (await page.$(`::-p-aria(Watch ${name})`)).click();
      await waitFor(page, 'Module.lorimellWatching === true', 10000);
      await tap(page, 'Space');
      // Forward to the end, five seconds a press (no further than the run's last pass).
      for (let pass = 0; pass < end + 300; pass += 300) await tap(page, 'ArrowRight');
      await sleep(2000);
      await read(page, 'window.frameTimes = []; Module.beforePass = () => frameTimes.push(performance.now())');
      const lines = [];
      for (const slower of [1, 4]) {
        await page.emulateCPUThrottling(slower);
        const seeks = [];
        for (let i = 0; i < 5; i++) {
          seeks.push(await timeSeekBack(page, t));
          expect(bytesDiffering(await canvasRgb(page), sought, kStripTop) === 0,
                 `the frame shown is not the runner's of pass ${target}`);
          await tap(page, 'ArrowRight');  // back to the end
          await sleep(1000);
        }
        lines.push(`five seconds back from pass ${end} of ${name}, to pass ${target}, the processor ${slower} ` +
                   `times slower, in ms: ${seeks.map(ms => ms.toFixed(0)).join(' ')}`);
        console.log('     ' + lines[lines.length - 1]);
      }
      fs.writeFileSync(file, lines.join('\n') + '\n');
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    } finally {
      await context.close();
    }
  });
};

// "Left" pressed, timed in the page from the key's event to the first animation frame after the
// sought frame was put (Module.beforePass, which measureSeeks has note each frame's time): the
// one after the longest gap since the key, half a second of frames later. Pressed and let go at
// once, which the kit still sees as a press: a release could not reach the page while the seek
// holds it, and the theatre would take the key for held and seek again.
async function timeSeekBack(page, {read, waitFor}) {
  const pressed = await read(page, `(() => {
    window.frameTimes = [];
    const at = performance.now();
    for (const type of ['keydown', 'keyup'])
      window.dispatchEvent(new KeyboardEvent(type, {code: 'ArrowLeft', key: 'ArrowLeft', bubbles: true}));
    return at;
  })()`);
  await waitFor(page, 'frameTimes.length >= 30', 30000);
  const times = await read(page, 'frameTimes');
  let shown = null;
  let widest = -1;
  times.forEach((time, k) => {
    const gap = time - (k ? times[k - 1] : pressed);
    if (gap > widest) [widest, shown] = [gap, time];
  });
  return shown - pressed;
}
