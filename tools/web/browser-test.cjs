// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page in headless Chromium: loading, the title frame, keys, the first-key sound rule,
// pacing, a hidden tab, Escape, a whole course and the unlock kept across a reload.
// Usage: node browser-test.cjs WEB_DIR WORK_DIR   (WORK_DIR holds the runner's frames, see test.sh)
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webDir, work] = process.argv.slice(2);
const kWidth = 640;
const kHeight = 480;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Served from this machine only, with the types a static host would send.
function serve() {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  const server = http.createServer((request, response) => {
    const requested = new URL(request.url, 'http://127.0.0.1');
    const name = decodeURIComponent(requested.pathname);
    const file = path.join(webDir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(webDir + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    // Only the pass-times page is isolated from other origins, so that its clock counts in
    // microseconds rather than tenths of a millisecond; every other test gets what any static
    // host sends, as a player's page does.
    const isolation = requested.searchParams.has('pass-times')
        ? {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'} : {};
    response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream', ...isolation});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const results = [];
async function check(name, body) {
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

// Opens the page in a new tab; every console error and uncaught exception is kept.
async function open(browser, url) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('console', message => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', error => page.errors.push(String(error)));
  await page.setViewport({width: 800, height: 640});
  await page.goto(url);
  page.startupMs = await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
  return page;
}

// Puppeteer's own evaluate counts as a user gesture, which would let the page's sound start;
// these reads go through the protocol without one.
async function read(page, expression) {
  if (!page.cdp) page.cdp = await page.createCDPSession();
  const {result} = await page.cdp.send('Runtime.evaluate', {expression, returnByValue: true});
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

// Feeds a lorimell-sim script to the page as key events, each just before its pass begins,
// and keeps the canvas of the asked passes.
async function feedScript(page, script, shotPasses) {
  await page.evaluate((text, shots) => {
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
  }, script, shotPasses);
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
// A stage pass's work in the page (its pass-times hook) against the native runner's over the same
// passes of the same script (its --stats, test.sh). Printed only: the machine's load decides them.
function compareStageCost(script, pageMs, canvasMs) {
  const [first, last] = stagePasses(script);
  expect(first !== null && last > first, 'the script has no stage');
  const native = new Map();
  for (const line of fs.readFileSync(path.join(work, 'native-stats.txt'), 'utf8').split('\n')) {
    const [pass, micros] = line.split(' ').map(Number);
    if (line) native.set(pass, micros / 1000);
  }
  const web = [];
  const wasm = [];
  const runner = [];
  for (let pass = first; pass <= last; pass++) {
    const ms = pageMs[pass - 1];
    const canvas = canvasMs[pass - 1];
    expect(Number.isFinite(ms) && ms > 0, `the page measured no work for pass ${pass}`);
    expect(Number.isFinite(canvas) && canvas >= 0 && canvas <= ms, `the page's canvas copy of pass ${pass}: ${canvas}`);
    expect(native.has(pass), `the runner measured no work for pass ${pass}`);
    web.push(ms);
    wasm.push(ms - canvas);
    runner.push(native.get(pass));
  }
  const f = x => x.toFixed(3);
  const line = values => {
    const s = summary(values);
    return `${f(s.median)} ${f(s.p99)} ${f(s.max)}`;
  };
  console.log(`     a stage pass's work over passes ${first}-${last}, in ms (median, p99, max):`);
  console.log(`       page ${line(web)}, of which outside the canvas copy ${line(wasm)}; native runner ${line(runner)}`);
  fs.writeFileSync(path.join(work, 'page-stats.txt'),
                   web.map((ms, i) => `${first + i} ${Math.round(ms * 1000)} ${Math.round(wasm[i] * 1000)}\n`).join(''));
  if (process.env.LORIMELL_PASS_TIMES) fs.copyFileSync(path.join(work, 'page-stats.txt'), process.env.LORIMELL_PASS_TIMES);
}

(async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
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
      await sleep(500);
      expect(await frames(page) === 1, 'passes ran before the first key');
      expect(await audioState(page) === 'suspended', `sound ${await audioState(page)} before any key`);
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
    });
    await check('the first key starts the sound and the game, and is not passed to it', async () => {
      await page.keyboard.press('Enter');
      await waitFor(page, 'Module.framesPresented > 30', 30000);
      expect(await audioState(page) === 'running', `sound ${await audioState(page)} after the first key`);
      expect(await page.$eval('#notice', e => e.classList.contains('hidden')), 'the notice stays');
      expectFrame(await canvasRgb(page), 'title');  // still the title: that Enter chose nothing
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
    await check('a whole course from the solver reaches the ending; after a reload "EXTRA START" is open', async () => {
      page = await open(browser, url + '?pass-times');
      const script = fs.readFileSync(path.join(work, 'normal.txt'), 'utf8');
      await feedScript(page, script, [600, 10200]);
      await page.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(page, 'window.shots[10200] !== undefined', 400000);
      expectFrame(await shot(page, 600), 'stage');
      expectFrame(await shot(page, 10200), 'ending');
      compareStageCost(script, await read(page, 'Module.passTimes'), await read(page, 'Module.passCanvasTimes'));
      await waitFor(page, "localStorage.getItem('lorimell-catch/UnlockExtraMode.txt') !== null", 60000);
      await page.reload();
      await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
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
      await page.reload();
      await waitFor(page, 'window.Module && Module.framesPresented >= 1', 60000);
      const watch = await read(page, `[...document.querySelectorAll('#replays a')].find(a => a.textContent === ' watch' &&
                                         a.previousSibling.textContent === ${JSON.stringify(name)}).href`);
      const watcher = await open(browser, watch);
      const said = [];
      watcher.on('console', message => said.push(message.text()));
      await watcher.keyboard.press('Shift');  // the first key: starts the page
      await waitFor(watcher, "document.getElementById('message').textContent.startsWith('The game has ended')", 60000);
      const verdict = said.find(text => text.includes(name + ': '));
      expect(verdict && verdict.includes(': verified: gameover at pass'), 'the page said: ' + said.join(' | '));
      await watcher.close();
    });
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  const passed = results.filter(Boolean).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
})();
