// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page in headless Chromium: loading, the title frame, keys, the first-key sound rule,
// pacing, a hidden tab, Escape, the "Settings" button, the pace at half the game's speed, the
// start on a slow phone link (the title before its music), a whole course (its late data waited
// for) and the unlock kept across a reload; on a phone, the touch buttons; offline after one
// visit, and the manifest; the page's own sound mix against other decoders' reading of the sound
// table. Then the checks every engine shares, in Chromium, Firefox and WebKitGTK (engines.cjs):
// the title frame, the first key's sound made in its own handler, keys and pacing, a whole
// course, a touch button, offline, an update across two tabs, and the studio's verdict. The
// replay theatre's checks are theatre-checks.cjs's, the player's own courses' course-checks.cjs's,
// the course studio's studio-checks.cjs's and its worker's studio-worker-checks.cjs's.
// Usage: node browser-test.cjs WEB_DIR WORK_DIR   (WORK_DIR holds the runner's frames, see test.sh)
// With LORIMELL_BROWSER_CHECKS=TEXT only the checks whose names hold TEXT run (those after a
// skipped one may miss the page it left them).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./serve.cjs');
const {engines} = require('./engines.cjs');
const {checkTheatre, measureSeeks} = require('./theatre-checks.cjs');
const {checkCourses} = require('./course-checks.cjs');
const {checkStudio} = require('./studio-checks.cjs');
const {checkStudioWorker, checkStudioToGame, checkEngineStudio} = require('./studio-worker-checks.cjs');

const [webDir, work] = process.argv.slice(2);
const kWidth = 640;
const kHeight = 480;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The data the title does not need, which the page fetches once its title shows: the tests hold
// it back when they ask (lateData.hold), to see what comes before it and that the game waits.
const lateData = {
  held: null,
  hold() {
    let release;
    this.held = new Promise(resolve => release = resolve);
    return () => {
      this.held = null;
      release();
    };
  },
};
// Only the pass-times page is isolated from other origins, so that its clock counts in
// microseconds rather than tenths of a millisecond; every other test gets what any static host
// sends, as a player's page does.
const isolation = url => url.searchParams.has('pass-times')
    ? {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'} : {};
const hold = name => name.startsWith('/data/') ? lateData.held : null;

const results = [];
const only = process.env.LORIMELL_BROWSER_CHECKS;
async function check(name, body) {
  if (only && !name.includes(only)) return;
  const started = Date.now();
  try {
    await body();
    results.push(true);
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    results.push(false);
    console.log(`FAIL ${name}: ${error.stack || error}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// Opens the page in a new tab (of a browser or one of its contexts) on a screen of the given size;
// every console error and uncaught exception is kept.
// serviceWorker false: the page's own requests reach the server even where the page's service
// worker has filled its cache, for a test that holds the server's answers back or wants its headers.
// before(page), when given, runs before the page is loaded.
async function open(browser, url, viewport = {width: 800, height: 640}, {serviceWorker = true, before = null} = {}) {
  const page = await browser.newPage();
  if (!serviceWorker) await page.setBypassServiceWorker(true);
  if (before) await before(page);
  page.errors = [];
  page.on('console', message => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', error => page.errors.push(String(error)));
  await page.setViewport(viewport);
  await page.goto(url);
  page.startupMs = await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
  return page;
}

// A message to the page's own protocol session, made once and kept with the page; messages sent
// together go in the order they were sent.
async function protocol(page, method, parameters) {
  page.cdp ??= page.createCDPSession();
  return (await page.cdp).send(method, parameters);
}
// Puppeteer's own evaluate counts as a user gesture, which would let the page's sound start;
// these reads go through the protocol without one.
async function read(page, expression) {
  const {result} = await protocol(page, 'Runtime.evaluate', {expression, returnByValue: true});
  return result.value;
}
async function waitFor(page, expression, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (!(await read(page, expression))) {
    if (Date.now() > end) throw new Error('timed out waiting for ' + expression);
    await sleep(50);
  }
  return read(page, 'performance.now()');
}
// A key held for a few frames, as a player's finger does: a press and release within one frame
// reach the game as no press at all.
async function tap(page, key) {
  await page.keyboard.down(key);
  await sleep(100);
  await page.keyboard.up(key);
}
const frames = page => read(page, 'Module.framesPresented');
const audioState = page => read(page, 'Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state');

// The canvas as packed RGB, read back from its 2D context.
async function canvasRgb(page) {
  const base64 = await read(page, `(() => {
    const rgba = Module.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return btoa(text);
  })()`);
  return Buffer.from(base64, 'base64');
}

// How many pixels differ from the runner's frame, and by how much at most.
function compare(actual, referenceName) {
  const reference = fs.readFileSync(path.join(work, referenceName + '.rgb'));
  let pixels = 0;
  let most = 0;
  for (let i = 0; i < kWidth * kHeight * 3; i += 3) {
    const d = Math.max(...[0, 1, 2].map(c => Math.abs(actual[i + c] - reference[i + c])));
    if (d > 0) pixels++;
    most = Math.max(most, d);
  }
  return {pixels, most};
}
// The same libraries draw the same frame; only exact equality is accepted.
function expectFrame(actual, referenceName) {
  const {pixels, most} = compare(actual, referenceName);
  expect(pixels === 0, `${referenceName}: ${pixels} pixels differ (by up to ${most}) from the runner's frame`);
}

function pixelsChanged(a, b, top, bottom) {
  let count = 0;
  for (let i = top * kWidth * 3; i < bottom * kWidth * 3; i += 3)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count++;
  return count;
}

// Feeds a lorimell-sim script to the page as key events, each just before its pass begins, and
// keeps the canvas of the asked passes: an expression of the page's own, which every engine's
// driver can evaluate.
const kFeedScript = `(${function (text, shots) {
  const codes = {enter: 'Enter', escape: 'Escape', up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight'};
  const changes = new Map();
  for (const line of text.split('\n')) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (words.length && words[1] !== 'close') changes.set(Number(words[0]), words.slice(1).map(w => codes[w]));
  }
  let held = [];
  const send = (type, code) => window.dispatchEvent(new KeyboardEvent(type, {code, key: code, bubbles: true}));
  window.shots = {};
  Module.beforePass = pass => {
    if (shots.includes(pass - 1)) {
      const rgba = Module.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
      let t = '';
      for (let i = 0; i < rgba.length; i += 4) t += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
      window.shots[pass - 1] = btoa(t);
    }
    const keys = changes.get(pass);
    if (!keys) return;
    for (const code of held) if (!keys.includes(code)) send('keyup', code);
    for (const code of keys) if (!held.includes(code)) send('keydown', code);
    held = keys;
  };
  return true;
}})`;
async function feedScript(page, script, shotPasses) {
  await page.evaluate(`${kFeedScript}(${JSON.stringify(script)}, ${JSON.stringify(shotPasses)})`);
}
const shot = async (page, pass) => Buffer.from(await page.evaluate(p => window.shots[p], pass), 'base64');

// The stage's passes in a script: from the pass after its first Enter to the player's last step.
function stagePasses(script) {
  let first = null;
  let last = null;
  for (const line of script.split('\n')) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (!words.length) continue;
    if (first === null && words.includes('enter')) first = Number(words[0]) + 1;
    if (words.includes('left') || words.includes('right')) last = Number(words[0]);
  }
  return [first, last];
}
function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = q => sorted[Math.floor(q * (sorted.length - 1))];
  return {median: at(0.5), p99: at(0.99), max: sorted[sorted.length - 1]};
}
// The runner's --stats: each pass's work in milliseconds.
function runnerPassTimes(name) {
  const times = new Map();
  for (const line of fs.readFileSync(path.join(work, name), 'utf8').split('\n')) {
    const [pass, micros] = line.split(' ').map(Number);
    if (line) times.set(pass, micros / 1000);
  }
  return times;
}
// A stage pass's work in the page (its pass-times hook) against the native runner's over the same
// passes of the same script (its --stats, test.sh): run straight through, and resting 16 ms before
// each pass as the page does between animation frames. Printed only: the machine decides them.
async function compareStageCost(script, pageMs, canvasMs) {
  const [first, last] = stagePasses(script);
  expect(first !== null && last > first, 'the script has no stage');
  // The paced run writes pass after pass as it goes, and is whole up to the stage's end once the
  // line after that pass's has come.
  let nativePaced;
  for (const end = Date.now() + 300000; !(nativePaced = runnerPassTimes('native-paced-stats.txt')).has(last + 1);
       await sleep(1000))
    expect(Date.now() < end, `the paced native run has not reached pass ${last + 1}`);
  const native = runnerPassTimes('native-stats.txt');
  const web = [];
  const wasm = [];
  const runner = [];
  const runnerPaced = [];
  for (let pass = first; pass <= last; pass++) {
    const ms = pageMs[pass - 1];
    const canvas = canvasMs[pass - 1];
    expect(Number.isFinite(ms) && ms > 0, `the page measured no work for pass ${pass}`);
    expect(Number.isFinite(canvas) && canvas >= 0 && canvas <= ms, `the page's canvas copy of pass ${pass}: ${canvas}`);
    expect(native.has(pass) && nativePaced.has(pass), `the runner measured no work for pass ${pass}`);
    web.push(ms);
    wasm.push(ms - canvas);
    runner.push(native.get(pass));
    runnerPaced.push(nativePaced.get(pass));
  }
  const f = x => x.toFixed(3);
  const line = values => {
    const s = summary(values);
    return `${f(s.median)} ${f(s.p99)} ${f(s.max)}`;
  };
  console.log(`     a stage pass's work over passes ${first}-${last}, in ms (median, p99, max):`);
  console.log(`       page ${line(web)}, of which outside the canvas copy ${line(wasm)}`);
  console.log(`       native runner ${line(runner)}; resting 16 ms before each pass, as the page does, ${line(runnerPaced)}`);
  fs.writeFileSync(path.join(work, 'page-stats.txt'),
                   web.map((ms, i) => `${first + i} ${Math.round(ms * 1000)} ${Math.round(wasm[i] * 1000)}\n`).join(''));
  if (process.env.LORIMELL_PASS_TIMES) fs.copyFileSync(path.join(work, 'page-stats.txt'), process.env.LORIMELL_PASS_TIMES);
}

// Phones and tablets: the touch buttons, the page offline and its manifest.
const kPhoneSideways = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const kPhoneUpright = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false};
const kTouchButtons = ['Left', 'Right', 'Up', 'Down', 'OK'];

// A button found as a screen reader finds it, by its role and name.
const touchButton = (page, name) => page.$(`::-p-aria([name="${name}"][role="button"])`);
async function buttonCentre(page, name) {
  const box = await (await touchButton(page, name)).boundingBox();
  return {x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2)};
}
async function touchStart(page, name) {
  const {x, y} = await buttonCentre(page, name);
  return page.touchscreen.touchStart(x, y);
}
// As quick as a tap can be: down and up again before the next frame, which the kit's latch keeps.
// Both are sent at once: the protocol answers a finger's start only after a frame is drawn, and a
// finger still down two passes later holds its key in both, as Enter held through a game over
// goes on into the course again from the title's first pass.
let tapId = 1000;  // apart from puppeteer's own fingers, numbered from 0
async function tapButton(page, name) {
  const point = {...await buttonCentre(page, name), id: tapId++};
  await Promise.all(['touchStart', 'touchEnd'].map(
      type => protocol(page, 'Input.dispatchTouchEvent', {type, touchPoints: [point]})));
}
async function tapPicture(page) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}
async function waitForFrame(page, referenceName, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (compare(await canvasRgb(page), referenceName).pixels !== 0) {
    if (Date.now() > end) throw new Error(`timed out waiting for the runner's ${referenceName} frame`);
    await sleep(100);
  }
}
// Where she stands: the middle column of what is not sky in the rows she fills above the ground.
function girlX(rgb) {
  const sky = [...rgb.subarray(290 * kWidth * 3, 290 * kWidth * 3 + 3)];
  const xs = [];
  for (let y = 300; y < 378; y++)
    for (let x = 0; x < kWidth; x++)
      if ([0, 1, 2].some(c => rgb[(y * kWidth + x) * 3 + c] !== sky[c])) xs.push(x);
  expect(xs.length > 1000, `no girl in the frame (${xs.length} pixels)`);
  return xs[Math.floor(xs.length / 2)];
}

// Every button of `names` shown, a thumb wide, apart from the others, on the screen and off the
// picture: beside it (those of `onTheLeft` on its left, the others on its right) or below it.
async function expectTouchLayout(page, viewport, where, names = kTouchButtons, onTheLeft = ['Left', 'Right']) {
  const picture = await (await page.$('#canvas')).boundingBox();
  expect(picture.x >= 0 && picture.y >= 0 && picture.x + picture.width <= viewport.width &&
         picture.y + picture.height <= viewport.height && Math.abs(picture.width * 3 - picture.height * 4) < 4,
         `the picture at ${JSON.stringify(picture)}`);
  const boxes = [];
  for (const name of names) {
    const button = await touchButton(page, name);
    expect(button && await button.isVisible(), `no button "${name}" shown`);
    const box = await button.boundingBox();
    expect(box.width >= 48 && box.height >= 48, `"${name}" is ${box.width}x${box.height}`);
    expect(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height,
           `"${name}" leaves the screen`);
    const placed = where === 'below' ? box.y >= picture.y + picture.height
        : onTheLeft.includes(name) ? box.x + box.width <= picture.x : box.x >= picture.x + picture.width;
    expect(placed, `"${name}" at ${JSON.stringify(box)} is not ${where} the picture at ${JSON.stringify(picture)}`);
    for (const [other, near] of boxes) {
      const gap = Math.max(near.x - box.x - box.width, box.x - near.x - near.width, near.y - box.y - box.height,
                           box.y - near.y - near.height);
      expect(gap >= 8, `"${name}" and "${other}" are ${gap} px apart`);
    }
    boxes.push([name, box]);
  }
}

async function checkTouch(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    let page;
    await check('on a phone held sideways the buttons sit beside the picture and the page asks for a tap', async () => {
      page = await open(context, url, kPhoneSideways);
      await expectTouchLayout(page, kPhoneSideways, 'beside');
      const message = await read(page, "document.getElementById('message').textContent");
      expect(message === 'Tap to start', `the page says "${message}"`);
      expect(await audioState(page) === undefined, `an AudioContext (${await audioState(page)}) before the first tap`);
    });
    await check('the first tap starts the sound and the game, and a button pressed before it is not the game\'s', async () => {
      await tapButton(page, 'OK');
      await waitFor(page, 'Module.framesPresented > 30', 30000);
      expect(await audioState(page) === 'running', `sound ${await audioState(page)} after the first tap`);
      expectFrame(await canvasRgb(page), 'title');
    });
    await check('two fingers: holding "Right", a tap on "OK" starts the normal course and she walks right', async () => {
      const title = await canvasRgb(page);
      const right = await touchStart(page, 'Right');
      await tapButton(page, 'OK');
      await sleep(1000);
      const walked = await canvasRgb(page);
      await right.end();
      expect(pixelsChanged(title, walked, 0, kHeight) > kWidth * kHeight / 4, 'the stage did not start');
      const standing = fs.readFileSync(path.join(work, 'standing.rgb'));
      expect(girlX(walked) > girlX(standing) + 20, `she stands at ${girlX(walked)}, as at ${girlX(standing)} unmoved`);
    });
    await check('a missed apple ends the run, "OK" goes back to the title and "Down" moves the arrow', async () => {
      await waitForFrame(page, 'gameover', 120000);
      await tapButton(page, 'OK');
      await waitForFrame(page, 'title', 10000);
      await tapButton(page, 'Down');
      await waitForFrame(page, 'title-down', 10000);
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
      await page.close();
    });
    await check('on a phone held upright the buttons sit below the picture, and "Down" moves the arrow', async () => {
      page = await open(context, url, kPhoneUpright);
      await expectTouchLayout(page, kPhoneUpright, 'below');
      await tapPicture(page);
      await waitFor(page, 'Module.framesPresented > 10', 30000);
      await tapButton(page, 'Down');
      await waitForFrame(page, 'title-down', 10000);
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    });
  } finally {
    await context.close();
  }
}

async function checkNoTouch(browser, url) {
  await check('with a mouse and a keyboard no touch button is shown, even after a click and a key', async () => {
    const page = await open(browser, url);
    await page.mouse.click(10, 10);
    await page.keyboard.press('Shift');
    for (const name of kTouchButtons) {
      const button = await touchButton(page, name);
      expect(!button || !(await button.isVisible()), `"${name}" is shown`);
    }
    await page.close();
  });
}

async function checkManifest(browser, url) {
  await check('the manifest parses, names icons of the sizes it states, and the page links it', async () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(webDir, 'manifest.webmanifest'), 'utf8'));
    expect(manifest.name === 'LORIMELL CATCH!' && manifest.short_name, `names ${manifest.name}, ${manifest.short_name}`);
    expect(['fullscreen', 'standalone'].includes(manifest.display) && manifest.orientation === 'landscape' &&
           manifest.theme_color && manifest.background_color, 'display, orientation or colours missing');
    const icons = new Set();
    for (const icon of manifest.icons) {
      const png = fs.readFileSync(path.join(webDir, icon.src));  // the width and height of its header
      const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
      expect(icon.type === 'image/png' && icon.sizes === size, `${icon.src} is ${size}, not ${icon.sizes}`);
      icons.add(`${size} ${icon.purpose || 'any'}`);
    }
    for (const wanted of ['192x192 any', '512x512 any', '512x512 maskable']) expect(icons.has(wanted), `no ${wanted} icon`);
    const page = await browser.newPage();
    await page.goto(url);
    const linked = await (await page.createCDPSession()).send('Page.getAppManifest');
    expect(linked.url === url + 'manifest.webmanifest', `the page links ${linked.url}`);
    expect(linked.errors.length === 0, 'the browser finds errors: ' + JSON.stringify(linked.errors));
    await page.close();
  });
}

async function stopServer(server) {
  server.closeAllConnections();
  await new Promise(resolve => server.close(resolve));
}
const cacheNames = page => page.evaluate(() => caches.keys());

async function checkOffline(browser) {
  const context = await browser.createBrowserContext();
  let server = await serve(webDir);
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  try {
    let page;
    await check('after one visit the page loads from its service worker with the server gone, and plays', async () => {
      page = await open(context, url);
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        while (registration.active.state !== 'activated') await new Promise(resolve => setTimeout(resolve, 50));
      });
      await stopServer(server);
      const responses = [];
      page.on('response', response => responses.push(response));
      await page.reload();
      await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
      expectFrame(await canvasRgb(page), 'title');
      const names = responses.map(response => response.url().slice(url.length) || './');
      for (const name of ['./', 'page.js', 'lorimell.js', 'lorimell.wasm', 'lorimell.data'])
        expect(names.includes(name), `${name} was not fetched: ${names.join(' ')}`);
      for (const response of responses)
        expect(response.fromServiceWorker() && response.ok(), `${response.url()} came from elsewhere (${response.status()})`);
      await page.keyboard.press('Enter');
      await waitFor(page, 'Module.framesPresented > 30', 30000);
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    });
    await check('a rebuilt page served in its place is taken up when the player reloads, and the old cache goes', async () => {
      const [old] = await cacheNames(page);
      server = await serve(path.join(work, 'web-next'), {port});
      await page.reload();  // the old build, from its cache, finds the new one waiting
      await page.waitForSelector('#update:not([hidden])', {timeout: 30000});
      await Promise.all([page.waitForNavigation(), page.click('#reload')]);
      await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
      const comment = await read(page, 'document.lastChild.nodeType === Node.COMMENT_NODE && document.lastChild.data');
      expect(comment === ' rebuilt ', 'the page is not the rebuilt one');
      expectFrame(await canvasRgb(page), 'title');
      const end = Date.now() + 10000;
      while ((await cacheNames(page)).includes(old) && Date.now() < end) await sleep(100);
      const names = await cacheNames(page);
      expect(names.length === 1 && names[0] !== old, `caches ${names.join(', ')} after ${old}`);
    });
  } finally {
    await context.close();
    await stopServer(server);
  }
}

// The sound table the native tests read (tests/platform/audio/reference-sounds.sh, made by test.sh
// into WORK_DIR/sounds, with mpg123's decodes of the shipped title music and decision sound
// beside it): each file played by the page as its stage music, and the page's own mix, as its
// audio output is given it, set against those decodes mixed as the game mixes them.
const kSoundFolder = path.join(work, 'sounds');
const kTitleSkip = 213884;  // where SeqStart sets the title music to begin
const kDecisionGain = Math.pow(150 / 255, 2.5);  // the decision sound's volume, 150
// The page's libmpg123 is built with the generic floating-point decoder (tools/cross/web.sh),
// whose rounding to s16 parts from that of Debian's mpg123 (its x86-64 decoder) by one step on
// about one sample in 400; the native kit, on the same decoder as the reference, is allowed none.
const kDecoderStep = 1;
// The rows played at once, each in a tab of its own, as most of a row is its sound playing in
// real time: one a core, at most three. A page starved of its core lets its decoding fall
// behind the music, whose voice then waits in silence (three tabs on one core did, a gap at the
// end of the stage music's first decoded piece in most rows).
const kSoundTabs = Math.min(3, os.availableParallelism());

// A WAV file's samples, interleaved s16 stereo at 44100 Hz as every file here is.
function readWav(file) {
  const bytes = fs.readFileSync(file);
  expect(bytes.toString('latin1', 0, 4) === 'RIFF' && bytes.toString('latin1', 8, 12) === 'WAVE', `${file} is no WAV file`);
  let format = null;
  for (let at = 12; at + 8 <= bytes.length;) {
    const id = bytes.toString('latin1', at, at + 4);
    const size = bytes.readUInt32LE(at + 4);
    if (id === 'fmt ')
      format = {channels: bytes.readUInt16LE(at + 10), rate: bytes.readUInt32LE(at + 12), bits: bytes.readUInt16LE(at + 22)};
    if (id === 'data') {
      expect(format && format.channels === 2 && format.rate === 44100 && format.bits === 16,
             `${file} is not s16 stereo at 44100 Hz: ${JSON.stringify(format)}`);
      const end = Math.min(bytes.length, at + 8 + size) & ~1;
      return new Int16Array(bytes.buffer.slice(bytes.byteOffset + at + 8, bytes.byteOffset + end));
    }
    at += 8 + size + (size & 1);
  }
  throw new Error(`${file} has no samples`);
}

// Run in the page before its own scripts: every buffer that SDL's ScriptProcessorNode hands the
// browser is kept, read back as the kit's s16 samples. SDL converts the kit's mix to float as
// x / 32768 (SDL_Convert_S16_to_F32) and copies that into the node's output as it is, so each
// value times 32768 is a whole number within s16; any other is counted as foreign (as every
// value would be from an SDL that divided by 32767, as older ones did). The frame
// of the first buffer that is not silent is noted, and the frames kept stop at `capacity`.
function keepPageSound(capacity) {
  const heard = window.lorimellHeard = {samples: new Int16Array(2 * capacity), frames: 0, bufferFrames: 0, firstSound: -1,
                                         foreign: 0, odd: ''};
  const slot = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  const create = BaseAudioContext.prototype.createScriptProcessor;
  BaseAudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    Object.defineProperty(node, 'onaudioprocess', {
      get() { return slot.get.call(this); },
      set(handler) {
        slot.set.call(this, function (event) {
          handler.call(this, event);
          const output = event.outputBuffer;
          if (output.numberOfChannels !== 2 || output.sampleRate !== 44100 ||
              (heard.bufferFrames || output.length) !== output.length)
            heard.odd = `${output.numberOfChannels} channels of ${output.length} frames at ${output.sampleRate} Hz`;
          heard.bufferFrames = output.length;
          const sides = [output.getChannelData(0), output.getChannelData(1)];
          for (let i = 0; i < output.length && heard.frames < capacity; i++, heard.frames++) {
            for (let side = 0; side < 2; side++) {
              const value = sides[side][i] * 32768;
              if (!Number.isInteger(value) || value < -32768 || value > 32767) ++heard.foreign;
              heard.samples[2 * heard.frames + side] = value;
              if (value !== 0 && heard.firstSound < 0) heard.firstSound = heard.frames - heard.frames % output.length;
            }
          }
        });
      },
    });
    return node;
  };
}

// One row in a fresh browser context (no cache, no service worker of an earlier row), its file
// served in place of the stage music: the first key starts the sound with the title music, and
// Enter, once every late file has come (so that the pass that starts the stage waits for none),
// stops it and starts the decision sound and the stage music. Returns what the page played.
// With `settings`, the page finds them in its local storage as its settings screen keeps them.
async function playInPage(browser, url, row, frames, settings = null) {
  const context = await browser.createBrowserContext();
  try {
    const bytes = fs.readFileSync(path.join(kSoundFolder, row.file)).toString('base64');
    const page = await open(context, url, undefined, {serviceWorker: false, before: async page => {
      await page.evaluateOnNewDocument(keepPageSound, 20 * 44100);
      if (settings !== null)
        await page.evaluateOnNewDocument(text => localStorage.setItem('lorimell-catch/settings.txt', text), settings);
      const session = await (page.cdp ??= page.createCDPSession());
      session.on('Fetch.requestPaused', ({requestId}) => session.send('Fetch.fulfillRequest', {
        requestId, responseCode: 200, responseHeaders: [{name: 'Content-Type', value: 'audio/mpeg'}], body: bytes}));
      await session.send('Fetch.enable', {patterns: [{urlPattern: '*/data/bgm/stage.mp3'}]});
    }});
    // The first key starts the page and its sound (a modifier key alone does not let a page's sound start).
    await page.keyboard.press('Enter');
    await waitFor(page, 'Module.lorimellArriving.size === 0 && lorimellHeard.firstSound >= 0', 30000);
    const before = await read(page, 'lorimellHeard.frames');
    await tap(page, 'Enter');
    // The stage begins within a few passes of the key; half a second covers them.
    await waitFor(page, `lorimellHeard.frames >= ${before + frames + 22050}`, 30000);
    const heard = await read(page, `(() => {
      const bytes = new Uint8Array(lorimellHeard.samples.buffer, 0, 4 * lorimellHeard.frames);
      let text = '';
      for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
      return {...lorimellHeard, samples: btoa(text)};
    })()`);
    expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    return {...heard, samples: new Int16Array(Uint8Array.from(Buffer.from(heard.samples, 'base64')).buffer)};
  } finally {
    await context.close();
  }
}

// What the page played of a row against the references: silent buffers while the title music's
// decoder has not yet reached its frame 213884 (a voice whose samples are not decoded yet waits
// in silence, and goes on from where it waits), the title music from that frame, and from frame S
// on the stage music, the decision sound over its start.
// S is the only place searched for: the first frame where either side leaves the title music,
// taken back to the start of its device buffer, since the kit's voices change only between two
// of those; the title music's start is the first sounding buffer. Before S the title music must
// be heard to the decoder's step; after it, over the reference's length, each sample within the
// row's bound, a step more while the decision sound, rounded on its own, sounds, and the
// decoder's step more for an MP3.
function compareSoundRow(row, heard, title, decision, stage) {
  expect(heard.odd === '', `the page's output is ${heard.odd}, not SDL's buffers of 2 channels at 44100 Hz`);
  expect(heard.foreign === 0, `${heard.foreign} values of the page's output are not s16 samples over 32768`);
  const samples = heard.samples;
  const buffer = heard.bufferFrames;
  const start = heard.firstSound;
  const near = (a, b, allowed) => Math.abs(a - b) <= allowed;
  let left = start;
  while (left < heard.frames && near(samples[2 * left], title[2 * (kTitleSkip + left - start)], kDecoderStep) &&
         near(samples[2 * left + 1], title[2 * (kTitleSkip + left - start) + 1], kDecoderStep))
    left++;
  const s = left - left % buffer;
  // The last frames are where the two resamplers' lengths may part.
  const length = row.rate === 44100 ? stage.length : stage.length - 4;
  expect(s > start, `the first sounding buffer, at frame ${start}, is not the title music from its frame ${kTitleSkip}`);
  expect(2 * s + length <= samples.length, `the stage begins at frame ${s}, too late for the ${heard.frames} frames kept`);
  let titleMost = 0;
  for (let i = 2 * start; i < 2 * s; i++)
    titleMost = Math.max(titleMost, Math.abs(samples[i] - title[2 * kTitleSkip + i - 2 * start]));
  const mp3 = row.file.endsWith('.mp3');
  let differ = 0;
  let beyond = 0;
  let most = 0;
  let first = '';
  for (let i = 0; i < length; i++) {
    const sounding = i < decision.length;
    const want = Math.max(-32768, Math.min(32767, stage[i] + (sounding ? Math.round(decision[i] * kDecisionGain) : 0)));
    const off = Math.abs(samples[2 * s + i] - want);
    const allowed = row.bound + (sounding ? 1 : 0) + (mp3 ? kDecoderStep : 0);
    if (off > 0) differ++;
    most = Math.max(most, off);
    if (off > allowed && beyond++ === 0)
      first = `the stage's frame ${i >> 1} ${i % 2 ? 'right' : 'left'}: heard ${samples[2 * s + i]}, reference ${want}`;
  }
  console.log(`     ${row.name}: ${start / buffer} silent buffers, the title for ${s - start} frames ` +
              `(by up to ${titleMost}), ` +
              `the stage from frame ${s}: ${differ} of ${length} samples differ, by up to ${most}`);
  const faults = [];
  if (titleMost > kDecoderStep) faults.push(`the title music differs by up to ${titleMost} before frame ${s}`);
  if (beyond > 0)
    faults.push(`${beyond} samples beyond the row's bound ${row.bound}, by up to ${most}; the first at ${first}`);
  return faults;
}

// The frequency of one side of `samples` (interleaved stereo) over `count` frames from `from`,
// by its rising zero crossings.
function crossingHz(samples, side, from, count) {
  let rises = 0;
  for (let i = from + 1; i < from + count; i++)
    if (samples[2 * (i - 1) + side] < 0 && samples[2 * i + side] >= 0) rises++;
  return rises * 44100 / count;
}

// At a game speed of 50 % the page stretches its mix to twice its length at its own pitch: sox's
// two-second tone (440 Hz left, 660 Hz right, faded in and out over 10 ms) as the stage music,
// which loops, is heard for four seconds a time, still at 440 and 660 Hz. The expected figures
// are sox's synth's and the README's 100 / N. Found by their own measures: the tone's first 50 ms
// window at those pitches (within 20 Hz, a crossing either way), and the loop's fades after it,
// the first 5 ms where both sides fall under a third of the tone's level. The effects are off, so
// that the decision sound does not cover the tone's start.
async function checkHalfSpeedSound(browser, url) {
  await check('at a game speed of 50 % the page plays the stage music twice as long at its own pitch', async () => {
    const table = fs.readFileSync(path.join(kSoundFolder, 'table.txt'), 'utf8').trim().split('\n').map(line => {
      const [name, file, rate, channels] = line.split(' ');
      return {name, file, rate: Number(rate), channels: Number(channels)};
    });
    const row = table.find(r => r.rate === 44100 && r.channels === 2 && r.file.endsWith('.mp3'));
    expect(row !== undefined, 'no 44.1 kHz stereo MP3 in the sound table');
    const heard = await playInPage(browser, url, row, 5 * 44100, 'speed 50\neffects 0\n');
    const samples = heard.samples;
    const window = 2205;
    const isTone = from => Math.abs(crossingHz(samples, 0, from, window) - 440) <= 20 &&
                           Math.abs(crossingHz(samples, 1, from, window) - 660) <= 20;
    let start = 0;
    while (start + window <= heard.frames && !isTone(start)) start += window;
    expect(start + window <= heard.frames, 'the tone is never heard at 440 and 660 Hz');
    const peak = (from, count) => {
      let most = [0, 0];
      for (let i = from; i < from + count; i++)
        for (let side = 0; side < 2; side++) most[side] = Math.max(most[side], Math.abs(samples[2 * i + side]));
      return most;
    };
    const level = peak(start, window);
    const block = 220;
    let loop = start + window;
    while (loop + block <= heard.frames) {
      const [left, right] = peak(loop, block);
      if (left < level[0] / 3 && right < level[1] / 3) break;
      loop += block;
    }
    expect(loop + block <= heard.frames, 'the tone does not come to its end in the sound kept');
    let pitched = 0;
    let windows = 0;
    for (let from = start; from + window <= loop; from += window, windows++) pitched += isTone(from) ? 1 : 0;
    const seconds = (loop - start) / 44100;
    console.log(`     ${row.name}: the tone heard for ${seconds.toFixed(2)} s, ` +
                `${pitched} of its ${windows} windows at 440 and 660 Hz`);
    expect(seconds >= 3.85 && seconds <= 4.1, `the two-second tone is heard for ${seconds.toFixed(2)} s, not 4`);
    expect(pitched >= windows * 0.9, `only ${pitched} of the tone's ${windows} windows are at 440 and 660 Hz`);
  });
}

async function checkSoundTable(browser, url) {
  await check('the page mixes every file of the sound table as mpg123 and sox decode it, as its stage music', async () => {
    const table = fs.readFileSync(path.join(kSoundFolder, 'table.txt'), 'utf8').trim().split('\n').map(line => {
      const [name, file, rate, channels, bound] = line.split(' ');
      return {name, file, rate: Number(rate), channels: Number(channels), bound: Number(bound)};
    });
    expect(table.length >= 20, `the table has ${table.length} rows`);
    const title = readWav(path.join(kSoundFolder, 'shipped-title.wav'));
    const decision = readWav(path.join(kSoundFolder, 'shipped-decision.wav'));
    const faults = [];
    const waiting = [...table];
    const heard = new Map();
    await Promise.all(Array.from({length: kSoundTabs}, async () => {
      for (let row; (row = waiting.shift());) {
        const stage = readWav(path.join(kSoundFolder, row.name + '.ref.wav'));
        try {
          heard.set(row, {stage, heard: await playInPage(browser, url, row, stage.length / 2)});
        } catch (error) {
          faults.push(`${row.name}: ${error.message}`);
        }
      }
    }));
    for (const row of table) {
      if (!heard.has(row)) continue;
      const played = heard.get(row);
      try {
        const found = compareSoundRow(row, played.heard, title, decision, played.stage);
        faults.push(...found.map(fault => `${row.name}: ${fault}`));
      } catch (error) {
        faults.push(`${row.name}: ${error.message}`);
      }
    }
    expect(faults.length === 0, faults.join('\n       '));
  });
}

// ---- The same checks in every engine, through tools/web/engines.cjs ----------------------------
// Load, the title frame, the first key's sound, keys, pacing, a whole course, the touch buttons
// and the service worker, written once for Chromium, Firefox and WebKitGTK. What an engine's
// driver cannot do (its `gaps`) is skipped there with the reason printed.
let skipped = 0;
function skip(engine, name, reason) {
  if (only && !`${engine.name}: ${name}`.includes(only)) return;
  skipped++;
  console.log(`skip ${engine.name}: ${name}: ${reason}`);
}
async function checkWhere(engine, needs, name, body) {
  const gap = needs.map(need => engine.gaps[need]).find(Boolean);
  if (gap) skip(engine, name, gap);
  else await check(`${engine.name}: ${name}`, body);
}
const kCanvasRgb = `(() => {
  const rgba = Module.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
  let text = '';
  for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
  return btoa(text);
})()`;
const tabCanvas = async tab => Buffer.from(await tab.read(kCanvasRgb), 'base64');
const kFirstFrame = '!!(window.Module && Module.framesPresented >= 1)';
const kAudioState = 'window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null';
// Every AudioContext the page makes from now on notes the event whose handler made it: WebKit lets
// a context begin only inside the handler of the player's gesture (on an iPhone), which a
// desktop engine does not insist on, so the handler is what is checked.
const kWatchAudioContexts = `(() => {
  window.audioContextsMadeIn = [];
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Made = window[name];
    if (Made) window[name] = class extends Made {
      constructor(...args) {
        super(...args);
        audioContextsMadeIn.push(window.event ? window.event.type : 'no event');
      }
    };
  }
  return true;
})()`;
async function expectNoErrors(tab, allowed = []) {
  const errors = (await tab.allErrors()).filter(error => !allowed.includes(error));
  expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
}
// The passes per second over `ms`, from the page's own count and clock.
async function passRate(tab, ms) {
  const [first, begun] = await tab.read('[Module.framesPresented, performance.now()]');
  await sleep(ms);
  const [last, ended] = await tab.read('[Module.framesPresented, performance.now()]');
  return (last - first) * 1000 / (ended - begun);
}

async function checkEngineKeys(engine, url) {
  const context = await engine.context();
  let tab;
  try {
    await checkWhere(engine, [], 'the page loads and draws the runner\'s title frame, then stands still with no sound', async () => {
      tab = await engine.open(url, {context});
      await tab.waitFor(kFirstFrame, 60000);
      expectFrame(await tabCanvas(tab), 'title');
      await sleep(500);
      expect(await tab.read('Module.framesPresented') === 1, 'passes ran before the first key');
      expect(await tab.read(kAudioState) === null, `an AudioContext (${await tab.read(kAudioState)}) before the first key`);
      await expectNoErrors(tab);
    });
    await checkWhere(engine, [], 'the first key makes the sound inside its own handler, and it plays', async () => {
      await tab.read(kWatchAudioContexts);
      await tab.tap('Enter');
      await tab.waitFor('Module.framesPresented > 30', 30000);
      const made = await tab.read('audioContextsMadeIn');
      expect(made.length === 1 && made[0] === 'keydown', `AudioContexts made in: ${made.join(', ') || 'none'}`);
      expect(await tab.read(kAudioState) === 'running', `sound ${await tab.read(kAudioState)} after the first key`);
      expectFrame(await tabCanvas(tab), 'title');  // still the title: that Enter chose nothing
    });
    // The keypad's Enter is the game's Enter too (platform/input's bindings); the main one starts
    // the game from the title in the service worker's check below.
    await checkWhere(engine, [], 'the keypad\'s Enter starts the normal course and the girl walks with the arrow keys', async () => {
      const title = await tabCanvas(tab);
      await tab.tap('NumpadEnter');
      await sleep(1000);
      const standing = await tabCanvas(tab);
      expect(pixelsChanged(title, standing, 0, kHeight) > kWidth * kHeight / 4, 'the stage did not start');
      await tab.keyDown('ArrowRight');
      await sleep(500);
      await tab.keyUp('ArrowRight');
      const walked = await tabCanvas(tab);
      expect(girlX(walked) > girlX(standing) + 20, `she stands at ${girlX(walked)}, as at ${girlX(standing)} unmoved`);
    });
    // The bound of the Chromium check above: only a broken pacer misses it.
    await checkWhere(engine, [], '60 passes per second over 10 seconds, never more', async () => {
      const rate = await passRate(tab, 10000);
      console.log(`     ${rate.toFixed(2)} passes per second`);
      expect(rate >= 45 && rate <= 62, `${rate.toFixed(2)} passes per second`);
      await expectNoErrors(tab);
    });
  } finally {
    await context.close();
  }
}


async function checkEngineCourse(engine, url) {
  await checkWhere(engine, [], 'a whole course from the solver reaches the runner\'s ending, its stage waiting for its data',
                   async () => {
    const context = await engine.context();
    const release = lateData.hold();
    try {
      const tab = await engine.open(url, {context});
      await tab.waitFor(kFirstFrame, 60000);
      const script = fs.readFileSync(path.join(work, 'normal.txt'), 'utf8');
      await tab.read(`${kFeedScript}(${JSON.stringify(script)}, [600, 6500, 10200])`);
      await tab.tap('Shift');  // the first key: starts the page
      await sleep(1500);
      const waited = await tab.read('Module.framesPresented');
      release();
      expect(waited <= 4, `${waited} passes ran before the stage's data came`);
      await tab.waitFor('window.shots[10200] !== undefined', 400000);
      for (const [pass, name] of [[600, 'stage'], [6500, 'evening'], [10200, 'ending']])
        expectFrame(Buffer.from(await tab.read(`window.shots[${pass}]`), 'base64'), name);
      await expectNoErrors(tab);
    } finally {
      release();
      await context.close();
    }
  });
}

// Touch: the first tap starts the page as a key does, and the buttons (shown from that touch on)
// move the title's arrow.
async function checkEngineTouch(engine, url) {
  await checkWhere(engine, ['touch'], 'the first tap starts the page and the touch button "Down" moves the arrow', async () => {
    const context = await engine.context();
    try {
      const tab = await engine.open(url, {context, ...kPhoneSideways, touch: true});
      await tab.waitFor(kFirstFrame, 60000);
      await tab.touch(kPhoneSideways.width / 2, kPhoneSideways.height / 2);
      await tab.waitFor('Module.lorimellStarted && Module.framesPresented > 10', 30000);
      const [x, y] = await tab.read(`(() => {
        const box = document.querySelector('[aria-label=Down]').getBoundingClientRect();
        return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
      })()`);
      await tab.touch(x, y);
      const end = Date.now() + 10000;
      while (compare(await tabCanvas(tab), 'title-down').pixels !== 0) {
        expect(Date.now() < end, 'the arrow did not move to the runner\'s frame');
        await sleep(100);
      }
      await expectNoErrors(tab);
    } finally {
      await context.close();
    }
  });
}

// Asked while the tab may be between two documents, which have no children yet.
const kRebuilt = 'document.lastChild?.nodeType === Node.COMMENT_NODE && document.lastChild.data === " rebuilt "';
// Offline after one visit, then a rebuilt page served in its place, with two tabs: the one that
// takes it up reloads into it, and the other keeps getting its own build's files until it reloads
// too, when the old build's cache goes.
async function checkEngineServiceWorker(engine) {
  let server = await serve(webDir);
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  const context = await engine.context();
  let first;
  let hasWorker = true;
  try {
    await checkWhere(engine, [], 'after one visit the page loads from its service worker with the server gone, and Enter ' +
                     'starts the course', async () => {
      first = await engine.open(url, {context});
      await first.waitFor(kFirstFrame, 60000);
      hasWorker = await first.read("'serviceWorker' in navigator");
      expect(hasWorker, 'no service worker');
      await first.waitFor('navigator.serviceWorker.controller !== null', 60000);
      await stopServer(server);
      await first.reload();
      await first.waitFor(kFirstFrame, 60000);
      const title = await tabCanvas(first);
      expectFrame(title, 'title');
      await first.tap('Enter');  // the first key: starts the page
      await first.waitFor('Module.framesPresented > 30', 30000);
      await first.tap('Enter');  // the main Enter: the game's, which starts the normal course
      await sleep(1000);
      expect(pixelsChanged(title, await tabCanvas(first), 0, kHeight) > kWidth * kHeight / 4, 'the stage did not start');
      await expectNoErrors(first);
    });
    if (!hasWorker) return;
    await checkWhere(engine, [], 'two tabs across an update: the one that takes it up reloads into it, the other keeps its own ' +
                     'build until it reloads, and then the old cache goes', async () => {
      const caches = tab => tab.read('window.lorimellCaches');
      const askCaches = tab => tab.read('(caches.keys().then(names => window.lorimellCaches = names), true)');
      await askCaches(first);
      await sleep(200);
      const [old] = await caches(first);
      server = await serve(path.join(work, 'web-next'), {port});
      const second = await engine.open(url, {context});
      await second.waitFor(kFirstFrame, 60000);
      expect(!(await second.read(kRebuilt)), 'the second tab came with the rebuilt page before the player chose it');
      await second.waitFor("!document.getElementById('update').hidden", 30000);
      await second.click('#reload');
      await second.waitFor(`${kRebuilt} && window.Module && Module.framesPresented >= 1`, 60000);
      expectFrame(await tabCanvas(second), 'title');
      // The first tab, on the old build, is told of the new one and is still served its own files.
      await first.front();
      await first.waitFor("!document.getElementById('update').hidden", 30000);
      await first.read(`(fetch('./').then(response => response.text()).then(text => window.servedIndex = text), true)`);
      await first.waitFor('window.servedIndex !== undefined', 10000);
      expect(!(await first.read("window.servedIndex.includes('<!-- rebuilt -->')")), 'the old tab was served the new build\'s page');
      const before = await first.read('Module.framesPresented');
      await sleep(1000);
      expect(await first.read('Module.framesPresented') > before + 30, 'the old tab stopped');
      await askCaches(first);
      await sleep(200);
      expect((await caches(first)).includes(old), `the old build's cache went while a tab ran it: ${await caches(first)}`);
      await first.click('#reload');
      await first.waitFor(`${kRebuilt} && window.Module && Module.framesPresented >= 1`, 60000);
      const end = Date.now() + 15000;
      for (;;) {
        await askCaches(first);
        await sleep(200);
        const names = await caches(first);
        if (names.length === 1 && names[0] !== old) break;
        expect(Date.now() < end, `caches ${names.join(', ')} after ${old}`);
      }
      await expectNoErrors(first);
      await expectNoErrors(second);
    });
  } finally {
    await context.close();
    await stopServer(server);
  }
}

(async () => {
  const server = await serve(webDir, {headers: isolation, hold});
  const url = `http://127.0.0.1:${server.address().port}/`;
  const suiteBegun = Date.now();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lorimell-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           // As an ordinary browser: no sound before the player's first gesture.
           '--autoplay-policy=document-user-activation-required'],
  });
  try {
    let page;
    await check('the page loads without a console error and draws the title frame, then stands still', async () => {
      page = await open(browser, url);
      console.log(`     first title frame ${page.startupMs.toFixed(0)} ms after the page began loading`);
      expectFrame(await canvasRgb(page), 'title');
      const message = await read(page, "document.getElementById('message').textContent");
      expect(message === 'Press any key to start', `the page says "${message}"`);
      // Standing still, it asks the browser for no frames either.
      await read(page, `window.framesAsked = 0;
        const askForFrame = requestAnimationFrame;
        window.requestAnimationFrame = callback => (++window.framesAsked, askForFrame(callback));`);
      await sleep(500);
      expect(await frames(page) === 1, 'passes ran before the first key');
      expect(await read(page, 'window.framesAsked') === 0, 'the page asked for animation frames before the first key');
      expect(await audioState(page) === undefined, `an AudioContext (${await audioState(page)}) before the first key`);
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    });
    await check('the game\'s start-up gives the browser turns between its steps, before its first frame', async () => {
      // Messages posted round and round from the page's first moment: one that arrives after the
      // game has begun and before its first frame came between two of its steps.
      const watcher = await browser.newPage();
      await watcher.evaluateOnNewDocument(() => {
        window.turnsDuringStartup = 0;
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          if (window.Module && Module.calledRun && !Module.framesPresented) ++window.turnsDuringStartup;
          if (!(window.Module && Module.framesPresented)) channel.port2.postMessage(null);
        };
        channel.port2.postMessage(null);
      });
      await watcher.goto(url);
      await waitFor(watcher, 'window.Module && Module.framesPresented >= 1', 60000);
      const turns = await read(watcher, 'turnsDuringStartup');
      expect(turns >= 10, `the browser had ${turns} turns while the game started`);
      await watcher.close();
    });
    await check('the page paints its text before it fetches the game; a tab opened in the background fetches it at once',
                async () => {
      const began = await read(page, `['first-contentful-paint', 'lorimell.js', 'lorimell.wasm', 'lorimell.data'].map(name =>
          performance.getEntriesByName(name.endsWith('paint') ? name : new URL(name, location.href).href)[0]?.startTime)`);
      expect(began.every(start => start !== undefined && start !== null) && began.slice(1).every(start => start >= began[0]),
             `first contentful paint, then lorimell.js, .wasm and .data begun at ${began.join(', ')} ms`);
      // Hidden, a tab paints nothing: it must not wait for a paint to fetch the game.
      const behind = await browser.newPage();
      await page.bringToFront();
      await behind.goto(url);
      expect(await behind.evaluate(() => document.visibilityState) === 'hidden', 'the tab is not hidden');
      await waitFor(behind, "performance.getEntriesByType('resource').some(entry => entry.name.endsWith('/lorimell.wasm'))", 30000);
      await behind.bringToFront();
      await waitFor(behind, 'window.Module && Module.framesPresented >= 1', 60000);
      await behind.close();
      await page.bringToFront();
    });
    await check('the first key starts the sound and the game, and is not passed to it; a cleared canvas gets the title back',
                async () => {
      await page.keyboard.press('Enter');
      await waitFor(page, 'Module.framesPresented > 30', 30000);
      expect(await audioState(page) === 'running', `sound ${await audioState(page)} after the first key`);
      expect(await page.$eval('#notice', e => e.classList.contains('hidden')), 'the notice stays');
      expectFrame(await canvasRgb(page), 'title');  // still the title: that Enter chose nothing
      // Only what changes is put on the canvas, and nothing on the title does; setting the
      // canvas's size clears it, as a resized window does, and the frame is then put whole.
      await read(page, 'window.clearedAt = Module.framesPresented, Module.canvas.width = 640');
      await waitFor(page, 'Module.framesPresented > window.clearedAt + 2', 5000);
      expectFrame(await canvasRgb(page), 'title');
    });
    await check('Enter starts the normal course and the girl walks with the arrow keys', async () => {
      const title = await canvasRgb(page);
      await tap(page, 'Enter');
      await sleep(1000);
      const standing = await canvasRgb(page);
      expect(pixelsChanged(title, standing, 0, kHeight) > kWidth * kHeight / 4, 'the stage did not start');
      await page.keyboard.down('ArrowRight');
      await sleep(500);
      await page.keyboard.up('ArrowRight');
      const walked = await canvasRgb(page);
      // The girl stands on the ground, the bottom hundred rows; clouds and apples move above.
      expect(pixelsChanged(standing, walked, 380, kHeight) > 500, 'the girl did not move');
    });
    // A wide bound that only a broken pacer misses: never faster than 60 (an unpaced loop, or one
    // per animation frame on a faster display), nor about half of it (a pacer that waits two
    // frames). A busy machine's Chromium delivers fewer animation frames (52-56 seen here).
    await check('60 passes per second over 10 seconds, never more', async () => {
      const rate = await page.evaluate(async () => {
        const first = Module.framesPresented;
        const start = performance.now();
        await new Promise(resolve => setTimeout(resolve, 10000));
        return (Module.framesPresented - first) * 1000 / (performance.now() - start);
      });
      console.log(`     ${rate.toFixed(2)} passes per second`);
      expect(rate >= 45 && rate <= 62, `${rate.toFixed(2)} passes per second`);
    });
    await check('a hidden tab stands still with its sound paused, and goes on when shown', async () => {
      const other = await browser.newPage();
      await other.bringToFront();
      await sleep(300);
      expect(await page.evaluate(() => document.visibilityState) === 'hidden', 'the tab is not hidden');
      const before = await frames(page);
      await sleep(1000);
      expect(await frames(page) - before <= 1, 'passes ran while hidden');
      await page.bringToFront();
      await other.close();
      await sleep(1000);
      expect(await frames(page) - before > 30, 'the game did not go on');
    });
    await check('Escape ends the game and the page says so', async () => {
      await tap(page, 'Escape');
      await waitFor(page, "document.getElementById('message').textContent.startsWith('The game has ended')", 30000);
      // exit() ends the program by throwing the runtime's ExitStatus, which the browser reports
      // as uncaught from the animation frame that resumed the game: that is the end, no fault.
      const errors = page.errors.filter(error => error !== 'ExitStatus: ExitStatus');
      expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
      await page.close();
    });
    // The button is the first gesture too, so the screen opens over the first title frame, as the
    // runner's "2 tap f1" does (test.sh); the music turned down a step is found after a reload.
    await check('the "Settings" button opens the settings over the game, and a change survives a reload', async () => {
      page = await open(browser, url);
      const openSettings = async () => {
        const button = await page.$('::-p-aria(Settings)');
        expect(button !== null, 'no button named "Settings"');
        const before = await frames(page);
        await button.click();
        await waitFor(page, `Module.framesPresented > ${before} + 10`, 30000);
      };
      await openSettings();
      expectFrame(await canvasRgb(page), 'settings');
      await tap(page, 'ArrowLeft');  // the music, the first row, a step down
      await page.click('::-p-aria(Settings)');
      await waitFor(page, "(localStorage.getItem('lorimell-catch/settings.txt') || '').includes('music 90')", 30000);
      await page.reload();
      await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
      await openSettings();
      expectFrame(await canvasRgb(page), 'settings-music');
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
      // Gone from the page's memory too, or leaving the page would keep it again.
      await read(page, "FS.unlink('/config/lorimell-catch/settings.txt'); localStorage.removeItem('lorimell-catch/settings.txt')");
      await page.close();
    });
    // The game's speed, kept in local storage as the settings screen keeps it, read at the load:
    // at 50 % a pass every other animation frame, 30 a second (README), with the music heard,
    // stretched by SoundTouch; at the default 60, in the wide bound of the check above. Each in a
    // fresh context, so that neither finds the other's settings.
    await check('at a game speed of 50 % the page runs 30 passes per second, and 60 at the default', async () => {
      const rateAt = async settings => {
        const context = await browser.createBrowserContext();
        try {
          const tab = await open(context, url, undefined, {before: async tab => {
            await tab.evaluateOnNewDocument(keepPageSound, 5 * 44100);
            if (settings !== null) {
              await tab.evaluateOnNewDocument(text => localStorage.setItem('lorimell-catch/settings.txt', text), settings);
            }
          }});
          await tab.keyboard.press('Enter');  // the first key: starts the sound and the game
          await waitFor(tab, 'Module.framesPresented > 30', 30000);
          const rate = await tab.evaluate(async () => {
            const first = Module.framesPresented;
            const start = performance.now();
            await new Promise(resolve => setTimeout(resolve, 5000));
            return (Module.framesPresented - first) * 1000 / (performance.now() - start);
          });
          expect(await read(tab, 'lorimellHeard.firstSound') >= 0, 'no sound heard');
          expect(tab.errors.length === 0, 'console errors: ' + tab.errors.join(' | '));
          return rate;
        } finally {
          await context.close();
        }
      };
      const half = await rateAt('speed 50\n');
      const full = await rateAt(null);
      console.log(`     ${half.toFixed(2)} passes per second at 50 %, ${full.toFixed(2)} at 100 %`);
      expect(half >= 27 && half <= 31, `${half.toFixed(2)} passes per second at 50 %`);
      expect(full >= 45 && full <= 62, `${full.toFixed(2)} passes per second at 100 %`);
    });
    // The first frame as a new player on a phone's link meets it: no cache, puppeteer's "Slow 4G"
    // (180,000 bytes a second, 562.5 ms latency) and a CPU four times slower. The title needs the
    // wasm, its picture and the font, not its music: at most 0.75 MB and 5.5 s, the owner's
    // figures; the bytes are the page's own, so their bound holds every time, and the time is the
    // best of three tries, as a busy machine may hold one back. The title's music then comes while
    // the title waits for the first key, before the rest of the data.
    await check('on a slow phone link the title comes in time, before its music and the data it does not need', async () => {
      const tries = [];
      for (let attempt = 0; attempt < 3 && !tries.some(t => t.seconds <= 5.5); attempt++) {
        const context = await browser.createBrowserContext();
        const phone = await context.newPage();
        await phone.setCacheEnabled(false);
        await phone.emulateNetworkConditions(puppeteer.PredefinedNetworkConditions['Slow 4G']);
        await phone.emulateCPUThrottling(4);
        const cdp = await phone.createCDPSession();
        await cdp.send('Network.enable');
        let bytes = 0;
        const names = new Map();
        const finished = [];
        cdp.on('Network.requestWillBeSent', event => names.set(event.requestId, event.request.url.slice(url.length)));
        cdp.on('Network.loadingFinished', event => {
          bytes += event.encodedDataLength;
          finished.push(names.get(event.requestId));
        });
        const release = lateData.hold();
        try {
          const begun = Date.now();
          await phone.goto(url);
          phone.cdp = cdp;
          await waitFor(phone, 'window.Module && Module.framesPresented >= 1', 60000);
          const seconds = (Date.now() - begun) / 1000;
          tries.push({seconds, bytes});
          console.log(`     first title frame after ${seconds.toFixed(2)} s, ${(bytes / 1e6).toFixed(3)} MB transferred before it`);
          expect(bytes <= 0.75e6, `${bytes} bytes before the first title frame`);
          expect(!finished.some(name => name.startsWith('data/')), `late data before the first title frame: ${finished.join(' ')}`);
          expectFrame(await canvasRgb(phone), 'title');
          release();
          await waitFor(phone, "!Module.lorimellArriving.has('data/bgm/title.mp3')", 60000);
          const after = finished.filter(name => name.startsWith('data/'));
          expect(after.length >= 1 && after[0] === 'data/bgm/title.mp3', `the late data came in the order ${after.join(' ')}`);
          expect(await frames(phone) === 1, 'the title did not wait for the first key');
        } finally {
          release();
          await context.close();
        }
      }
      const best = Math.min(...tries.map(t => t.seconds));
      expect(best <= 5.5, `the first title frame came after ${best} s at best`);
    });
    // The first key before the title's music has come: the game waits for it (as for any late file)
    // and then plays it from where the title sets it, frame 213884, as mpg123 decodes it there.
    await check('a key pressed before the title\'s music has come waits for it, and the music is heard from its start', async () => {
      const context = await browser.createBrowserContext();
      const release = lateData.hold();
      try {
        const phone = await open(context, url, undefined, {serviceWorker: false, before: async tab => {
          await tab.evaluateOnNewDocument(keepPageSound, 3 * 44100);
        }});
        await phone.keyboard.press('Enter');  // the first key
        await sleep(1500);
        expect(await frames(phone) === 1, `${await frames(phone)} passes ran before the title's music came`);
        release();
        await waitFor(phone, `lorimellHeard.firstSound >= 0 && lorimellHeard.frames >= lorimellHeard.firstSound + 44100`, 30000);
        const heard = await read(phone, `(() => {
          const from = lorimellHeard.firstSound;
          const bytes = new Uint8Array(lorimellHeard.samples.buffer, 4 * from, 4 * 44100);
          let text = '';
          for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
          return btoa(text);
        })()`);
        const samples = new Int16Array(Uint8Array.from(Buffer.from(heard, 'base64')).buffer);
        const title = readWav(path.join(kSoundFolder, 'shipped-title.wav'));
        let most = 0;
        for (let i = 0; i < samples.length; i++) most = Math.max(most, Math.abs(samples[i] - title[2 * kTitleSkip + i]));
        expect(most <= kDecoderStep, `the first second heard differs by up to ${most} from the title music at frame ${kTitleSkip}`);
        expect(phone.errors.length === 0, 'console errors: ' + phone.errors.join(' | '));
      } finally {
        release();
        await context.close();
      }
    });
    await check('a whole course from the solver reaches the ending, its stage waiting for its data; ' +
                'after a reload "EXTRA START" is open', async () => {
      const release = lateData.hold();
      page = await open(browser, url + '?pass-times', undefined, {serviceWorker: false});
      const script = fs.readFileSync(path.join(work, 'normal.txt'), 'utf8');
      await feedScript(page, script, [600, 6500, 10200]);
      await page.keyboard.press('Shift');  // the first key: starts the page
      // The script's Enter comes at once: the stage asks for its pictures and sounds, which have
      // not come, and the game waits for them rather than go on without them.
      await sleep(1500);
      const waited = await frames(page);
      release();
      expect(waited <= 4, `${waited} passes ran before the stage's data came`);
      await waitFor(page, 'window.shots[10200] !== undefined', 400000);
      expectFrame(await shot(page, 600), 'stage');
      expectFrame(await shot(page, 6500), 'evening');
      expectFrame(await shot(page, 10200), 'ending');
      await compareStageCost(script, await read(page, 'Module.passTimes'), await read(page, 'Module.passCanvasTimes'));
      await waitFor(page, "localStorage.getItem('lorimell-catch/UnlockExtraMode.txt') !== null", 60000);
      await page.reload();
      // The title reads the marker after drawing its first pass, and no second pass comes before
      // the first key; from its second on it stands still with the menu as the marker has it.
      await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
      await page.keyboard.press('Shift');
      await waitFor(page, 'Module.framesPresented >= 3', 10000);
      expectFrame(await canvasRgb(page), 'unlocked');
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    });
    await check('the runs played here are kept as replays that lorimell-sim verifies; a native replay plays here to its end',
                async () => {
      const prefix = 'lorimell-catch/replays/';
      const stored = await read(page, `Object.keys(localStorage).filter(key => key.startsWith('${prefix}'))`);
      expect(stored.some(key => key.endsWith('_normal_cleared.txt')), 'no cleared run kept: ' + stored.join(' '));
      const folder = path.join(work, 'page-replays');
      fs.mkdirSync(folder, {recursive: true});
      for (const key of stored) {
        const file = path.join(folder, key.slice(prefix.length));
        fs.writeFileSync(file, await read(page, `localStorage.getItem(${JSON.stringify(key)})`));
        const checked = require('child_process').spawnSync(
            process.env.LORIMELL_SIM, ['--dir', path.join(work, 'course'), '--replay', file], {encoding: 'utf8'});
        expect(checked.status === 0, `${file}: ${checked.stdout}${checked.stderr}`);
      }
      // The other way round: a run the native build recorded, watched from the page's list.
      const nativeFolder = path.join(work, 'native-replay', 'replays');
      const name = fs.readdirSync(nativeFolder)[0];
      await read(page, `localStorage.setItem(${JSON.stringify(prefix + name)}, ${
                           JSON.stringify(fs.readFileSync(path.join(nativeFolder, name), 'utf8'))})`);
      // Watched through the address, which the game ends with the replay.
      const watcher = await open(browser, `${url}?replay=${encodeURIComponent(name)}`);
      const said = [];
      watcher.on('console', message => said.push(message.text()));
      await watcher.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(watcher, "document.getElementById('message').textContent.startsWith('The game has ended')", 60000);
      const verdict = said.find(text => text.includes(name + ': '));
      expect(verdict && verdict.includes(': verified: gameover at pass'), 'the page said: ' + said.join(' | '));
      await watcher.close();
    });
    await checkNoTouch(browser, url);
    await checkManifest(browser, url);
    await checkTouch(browser, url);
    const theatre = {check, expect, sleep, open, read, waitFor, tap, canvasRgb, compare, feedScript, tapButton, touchButton,
                     tapPicture, expectTouchLayout, kPhoneUpright, kPhoneSideways, work};
    await checkTheatre(browser, url, theatre);
    await checkStudioWorker(browser, url, {check, expect, work});
    if (process.env.LORIMELL_SEEK_TIMES) await measureSeeks(browser, url, theatre, process.env.LORIMELL_SEEK_TIMES);
    await checkCourses(browser, url, theatre);
    await checkStudio(browser, url, {check, expect, sleep, work});
    await checkStudioToGame(browser, url, theatre);
    await checkOffline(browser);
    await checkSoundTable(browser, url);
    await checkHalfSpeedSound(browser, url);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(`     the Chromium suite: ${((Date.now() - suiteBegun) / 1000).toFixed(0)} s`);
  // Then the checks every engine shares, in each: Chromium's whole course is its suite's above.
  try {
    for (const engine of engines(puppeteer)) {
      const begun = Date.now();
      try {
        await engine.start();
        await checkEngineKeys(engine, url);
        if (engine.name === 'Chromium') skip(engine, 'a whole course from the solver', 'played by the Chromium suite above');
        else await checkEngineCourse(engine, url);
        await checkEngineTouch(engine, url);
        await checkEngineServiceWorker(engine);
        await checkEngineStudio(engine, url, {checkWhere, expect});
      } catch (error) {
        results.push(false);
        console.log(`FAIL ${engine.name}: ${error.stack || error}`);
      } finally {
        await engine.stop().catch(() => {});
      }
      console.log(`     ${engine.name}'s shared checks: ${((Date.now() - begun) / 1000).toFixed(0)} s`);
    }
  } finally {
    server.close();
  }
  const passed = results.filter(Boolean).length;
  console.log(`${passed} passed, ${results.length - passed} failed, ${skipped} skipped`);
  process.exit(passed === results.length ? 0 : 1);
})();
