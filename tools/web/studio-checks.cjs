// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The course studio in Chromium: a course opened through "Open" and saved unchanged is the same
// file; every control has its name; an apple added, dragged, edited in the form, undone and redone
// gives the text worked out by hand and comes back after a reload; bad files give a message and
// keep the edit; no long task; the worker's answers used as the studio's contract says (a
// stand-in worker here), and "Play from here" with and without one.
// Run by browser-test.cjs, which hands it its helpers.
'use strict';
const fs = require('fs');
const path = require('path');

const kFixture = path.join(__dirname, '../../tests/studio/every-kind.txt');
const kNames = ['Open', 'Save', 'New', 'Open an example', 'Course name', 'Extra course (inertia)', 'Undo', 'Redo',
                'Play music', 'Play from here', 'Add apple', 'Zoom in', 'Zoom out', 'Open music', 'Stage music', 'Timeline',
                'Scroll the timeline'];
// The timeline's geometry (platform/studio/studio-timeline.js): 4 frames a pixel at first, and the
// apple lane from y 122, 200 px tall for x -40 to 680.
const kFramesPerPixel = 4;
const laneY = x => 122 + (x + 40) / 720 * 200;

// Stand-ins for the worker and its panels, which keep what the studio asked and was shown. The
// verdict's plan reaches frame 5000 and plays the course's frame 0 at pass 100.
const kStandIns = {
  '/studio-worker.js': `onmessage = ({data}) => {
    const answers = {
      verdict: {check: {exit: 0, stdout: ''}, solve: {exit: 0, stdout: '', stderr: ''}, entries: [], cleared: false,
                plan: '1 enter\\n', stagePass: 100, reach: 5000, ms: 1},
      frame: {width: 1, height: 1, rgba: new ArrayBuffer(4), pass: data.pass},
      paths: {apples: [{line: 1, points: [{frame: data.frame, x: 0, y: 0}]}]},
      replay: {file: 'plan.txt', replay: 'the replay of ' + data.plan},
    };
    postMessage({id: data.id, op: data.op, asked: data, ...answers[data.op]});
  };`,
  '/studio-verdict.js': `class StudioVerdict {
    constructor(container, onSelectLine) { window.verdictShown = []; window.selectGameLine = onSelectLine; }
    show(answer) { verdictShown.push(answer.asked); }
    busy() {}
  }`,
  '/studio-preview.js': `class StudioPreview {
    constructor(canvas, onAddApple) { window.previewShown = []; window.addAppleAt = onAddApple; }
    show(frame, paths) { previewShown.push({pass: frame.pass, frame: paths.asked.frame}); }
  }`,
};
const kMissing = ['/studio-worker.js', '/studio-verdict.js', '/studio-preview.js'];

module.exports.checkStudio = async function (browser, url, {check, expect, sleep, work}) {
  const downloads = path.join(work, 'studio-downloads');
  fs.mkdirSync(downloads, {recursive: true});
  const context = await browser.createBrowserContext({downloadBehavior: {policy: 'allow', downloadPath: downloads}});
  const fixture = fs.readFileSync(kFixture);
  const fixtureText = fixture.toString('latin1');

  // The studio with the stand-ins, or with W's files answering 404 (withWorker false); the game's
  // page it goes to is an empty one here.
  async function openStudio(withWorker, {before = null} = {}) {
    const page = await context.newPage();
    page.errors = [];
    page.on('console', message => {
      if (message.type() === 'error' && !message.text().includes('404')) page.errors.push(message.text());
    });
    page.on('pageerror', error => page.errors.push(String(error)));
    await page.setRequestInterception(true);
    page.on('request', request => {
      const where = new URL(request.url());
      if (where.pathname === '/index.html') return request.respond({contentType: 'text/html', body: '<!doctype html><title>game</title>'});
      if (withWorker && kStandIns[where.pathname]) return request.respond({contentType: 'text/javascript', body: kStandIns[where.pathname]});
      if (!withWorker && kMissing.includes(where.pathname)) return request.respond({status: 404, body: ''});
      return request.continue();
    });
    if (before) await before(page);
    await page.setViewport({width: 1200, height: 800});
    await page.goto(url + 'studio.html');
    await page.waitForFunction("document.getElementById('music-name').textContent === 'music: the stage music'", {timeout: 30000});
    return page;
  }
  const said = page => page.$eval('#message', element => ({text: element.textContent, error: element.classList.contains('error')}));
  const draft = page => page.evaluate(() => JSON.parse(localStorage.getItem('lorimell-studio:draft')));
  async function choose(page, name, files) {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click(`::-p-aria(${name})`)]);
    await chooser.accept(files);
  }
  async function openCourse(page, file) {
    await choose(page, 'Open', [file]);
    await page.waitForFunction(name => document.getElementById('message').textContent.startsWith(`Opened ${name}`),
                               {timeout: 10000}, path.basename(file));
  }
  async function saved(page, name) {
    fs.rmSync(path.join(downloads, name), {force: true});
    await page.click('::-p-aria(Save)');
    for (const end = Date.now() + 10000; !fs.existsSync(path.join(downloads, name)); await sleep(50)) {
      expect(Date.now() < end, `no download of ${name}`);
    }
    return fs.readFileSync(path.join(downloads, name));
  }
  // The draft once the autosave has caught up with the last edit.
  async function draftText(page, expected) {
    for (const end = Date.now() + 5000;; await sleep(50)) {
      const text = (await draft(page) || {}).text;
      if (text === expected || Date.now() > end) return text;
    }
  }
  const timelineAt = async (page, frame, x) => {
    const box = await (await page.$('#timeline')).boundingBox();
    return {x: box.x + frame / kFramesPerPixel, y: box.y + laneY(x)};
  };

  try {
    await check('the studio: a course opened through "Open" and saved unchanged is byte for byte the same; ' +
                'every control has its name', async () => {
      const page = await openStudio(false);
      for (const name of kNames) expect(await page.$(`::-p-aria(${name})`) !== null, `nothing named "${name}"`);
      for (const file of [kFixture, path.join(__dirname, '../../data/NormalEventList.txt')]) {
        await openCourse(page, file);
        const back = await saved(page, path.basename(file));
        expect(back.equals(fs.readFileSync(file)), `${path.basename(file)} came back as ${back.length} other bytes`);
      }
      expect((await page.$eval('#verdict', element => element.textContent)).includes('verdict not available'),
             'the studio without its worker does not say "verdict not available"');
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
      await page.close();
    });

    await check('the studio: an apple added at the playhead, dragged, edited in the form, undone and redone gives ' +
                'the texts worked out by hand, and comes back after a reload', async () => {
      const page = await openStudio(false);
      await openCourse(page, kFixture);
      // The playhead to frame 400 (a click on the ruler), and an apple there in the middle: in the
      // phrase of base 100 after the lines played by then, falling as the apple before it.
      const ruler = await timelineAt(page, 400, 0);
      await page.mouse.click(ruler.x, (await (await page.$('#timeline')).boundingBox()).y + 10);
      await page.keyboard.press('a');
      const added = fixtureText.replace('# in front\r\n', '# in front\r\na,300,320,0,0,2.5\r\n');
      expect(await draftText(page, added) === added, 'after "a" the draft is ' + JSON.stringify((await draft(page)).text));
      // Dragged 50 px on (200 frames) and down to x 440, in steps, undone as one.
      const from = await timelineAt(page, 400, 320);
      const to = await timelineAt(page, 600, 440);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, {steps: 8});
      await page.mouse.up();
      const dragged = added.replace('a,300,320,0,0,2.5', 'a,500,440,0,0,2.5');
      expect(await draftText(page, dragged) === dragged, 'after the drag the draft is ' + JSON.stringify((await draft(page)).text));
      // The form's VY, typed over.
      await page.click('input[data-field=vy]', {clickCount: 3});
      await page.keyboard.type('4.25');
      const typed = dragged.replace('a,500,440,0,0,2.5', 'a,500,440,0,0,4.25');
      expect(await draftText(page, typed) === typed, 'after the form the draft is ' + JSON.stringify((await draft(page)).text));
      await page.click('::-p-aria(Undo)');
      expect(await draftText(page, dragged) === dragged, 'the form\'s edit was not undone as one');
      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      expect(await draftText(page, added) === added, 'the drag was not undone as one');
      await page.keyboard.press('z');
      expect(await draftText(page, fixtureText) === fixtureText, 'three undos did not give the file back');
      await page.keyboard.down('Shift');
      await page.keyboard.press('z');
      await page.keyboard.press('z');
      await page.keyboard.up('Shift');
      await page.keyboard.up('Control');
      await page.click('::-p-aria(Redo)');
      expect(await draftText(page, typed) === typed, 'redo did not give the edits back');
      await page.reload();
      await page.waitForFunction("document.getElementById('message').textContent === 'Your draft of every-kind.txt is back'",
                                 {timeout: 10000});
      const back = await saved(page, 'every-kind.txt');
      expect(back.toString('latin1') === typed, 'after a reload the studio saves ' + JSON.stringify(back.toString('latin1')));
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
      await page.close();
    });

    await check('the studio: garbage, a 10 MB file, a binary file and music that is not audio each give a message ' +
                'and keep the edit', async () => {
      const page = await openStudio(false);
      await openCourse(page, kFixture);
      await page.keyboard.press('a');
      const edited = await draftText(page, null);
      const bad = path.join(work, 'studio-bad');
      fs.mkdirSync(bad, {recursive: true});
      const files = {
        'garbage.txt': [Buffer.from('Dear diary,\r\ntoday I wrote no course.\n'), 'garbage.txt has no course line (a, e, c, u, y, r or m first): not opened'],
        'big.txt': [Buffer.alloc(10 * 1024 * 1024, 'a,1,2,3,4,5\r\n'), 'big.txt is 10.0 MB: a course file is at most 4 MB'],
        'apple.png': [fs.readFileSync(path.join(__dirname, '../../docs/title.png')), 'apple.png is not a course file: it holds binary data'],
      };
      for (const [name, [bytes, expected]] of Object.entries(files)) {
        fs.writeFileSync(path.join(bad, name), bytes);
        await choose(page, 'Open', [path.join(bad, name)]);
        await page.waitForFunction(text => document.getElementById('message').textContent === text, {timeout: 10000}, expected);
        expect((await said(page)).error, `the message on ${name} is not shown as an error`);
      }
      fs.writeFileSync(path.join(bad, 'song.mp3'), fixture);
      await choose(page, 'Open music', [path.join(bad, 'song.mp3')]);
      await page.waitForFunction("document.getElementById('message').textContent === 'song.mp3 is not music this browser can play'",
                                 {timeout: 10000});
      expect(await page.$eval('#music-name', element => element.textContent) === 'music: the stage music', 'the music changed');
      expect(await draftText(page, edited) === edited, 'the edit in progress was not kept');
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
      await page.close();
    });

    await check('the studio: no long task while a course is opened and edited', async () => {
      const page = await openStudio(false);
      await page.evaluate(() => {
        window.longTasks = [];
        new PerformanceObserver(list => longTasks.push(...list.getEntries().map(entry => Math.round(entry.duration))))
            .observe({type: 'longtask'});
      });
      await openCourse(page, path.join(__dirname, '../../data/NormalEventList.txt'));
      for (let i = 0; i < 5; i++) {
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('a');
      }
      const from = await timelineAt(page, 110, 320);  // the first apple, in the morning
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(from.x + 80, from.y + 40, {steps: 20});
      await page.mouse.up();
      await page.click('::-p-aria(Zoom out)');
      await page.click('::-p-aria(Undo)');
      await sleep(500);
      const tasks = await page.evaluate(() => longTasks);
      expect(tasks.length === 0, `long tasks of ${tasks.join(', ')} ms`);
      await page.close();
    });

    await check('the studio asks its worker for a verdict after an edit, a frame at stagePass + playhead and the ' +
                'paths, and "Play from here" hands the game the replay and the pass', async () => {
      const page = await openStudio(true);
      await openCourse(page, kFixture);
      await page.waitForFunction(text => verdictShown.length > 0 && verdictShown.at(-1).text === text, {timeout: 10000}, fixtureText);
      const asked = (await page.evaluate(() => verdictShown.at(-1)));
      expect(asked.name === 'every-kind.txt' && asked.extra === false, 'the verdict was asked for ' + JSON.stringify(asked));
      const ruler = await timelineAt(page, 400, 0);
      await page.mouse.click(ruler.x, (await (await page.$('#timeline')).boundingBox()).y + 10);
      await page.waitForFunction('previewShown.length > 0 && previewShown.at(-1).pass === 500 && previewShown.at(-1).frame === 400',
                                 {timeout: 10000});
      // An entry of the verdict names the game's line 9, the "e" line; the preview adds an apple at x 200.
      await page.evaluate(() => selectGameLine(9));
      const heading = await page.$eval('#form h2', element => element.textContent);
      expect(heading === 'Selected line: apple that leaves', `line 9 selected "${heading}"`);
      await page.evaluate(() => addAppleAt(200));
      const added = fixtureText.replace('# in front\r\n', '# in front\r\na,300,200,0,0,2.5\r\n');
      await page.waitForFunction(text => verdictShown.at(-1).text === text, {timeout: 10000}, added);
      await Promise.all([page.waitForNavigation(), page.click('::-p-aria(Play from here)')]);
      expect(page.url() === url + 'index.html?course=every-kind.txt&from=500&back=studio', 'went to ' + page.url());
      const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('lorimell-course:every-kind.txt')));
      expect(JSON.stringify(stored) === JSON.stringify({text: added, extra: false, replay: 'the replay of 1 enter\n', from: 500, note: ''}),
             'stored ' + JSON.stringify(stored));
      // Past the plan's reach: from the start, and the game's page says why.
      await page.goto(url + 'studio.html');
      await page.waitForFunction('window.verdictShown && verdictShown.length > 0', {timeout: 10000});
      await page.keyboard.down('Shift');
      for (let i = 0; i < 90; i++) await page.keyboard.press('ArrowRight');  // the kept playhead 400, 90 seconds on
      await page.keyboard.up('Shift');
      await Promise.all([page.waitForNavigation(), page.click('::-p-aria(Play from here)')]);
      expect(page.url() === url + 'index.html?course=every-kind.txt&back=studio', 'went to ' + page.url());
      const start = await page.evaluate(() => JSON.parse(localStorage.getItem('lorimell-course:every-kind.txt')));
      expect(JSON.stringify(start) === JSON.stringify({text: added, extra: false, replay: '', from: 0,
                                                       note: 'No plan reaches frame 5800: playing from the start'}),
             'stored ' + JSON.stringify(start));
      expect(page.errors.length === 0, 'console errors: ' + page.errors.join(' | '));
      await page.close();
    });

    await check('the studio without its worker: "Play from here" plays from the start with the author\'s music stored',
                async () => {
      const page = await openStudio(false);
      await openCourse(page, kFixture);
      // A tenth of a second of silence at 8000 Hz, as a WAV file written out by hand.
      const samples = 800;
      const wav = Buffer.alloc(44 + 2 * samples);
      wav.write('RIFF', 0);
      wav.writeUInt32LE(36 + 2 * samples, 4);
      wav.write('WAVEfmt ', 8);
      wav.writeUInt32LE(16, 16);
      wav.writeUInt16LE(1, 20);
      wav.writeUInt16LE(1, 22);
      wav.writeUInt32LE(8000, 24);
      wav.writeUInt32LE(16000, 28);
      wav.writeUInt16LE(2, 32);
      wav.writeUInt16LE(16, 34);
      wav.write('data', 36);
      wav.writeUInt32LE(2 * samples, 40);
      const song = path.join(work, 'studio-music', 'hush.wav');
      fs.mkdirSync(path.dirname(song), {recursive: true});
      fs.writeFileSync(song, wav);
      await choose(page, 'Open music', [song]);
      await page.waitForFunction("document.getElementById('music-name').textContent === 'music: hush.wav'", {timeout: 10000});
      await Promise.all([page.waitForNavigation(), page.click('::-p-aria(Play from here)')]);
      expect(page.url() === url + 'index.html?course=every-kind.txt&back=studio', 'went to ' + page.url());
      const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('lorimell-course:every-kind.txt')));
      expect(JSON.stringify(stored) === JSON.stringify({text: fixtureText, extra: false, replay: '', from: 0,
                                                        note: 'The verdict is not available: playing from the start'}),
             'stored ' + JSON.stringify(stored));
      const music = await page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open('lorimell-studio');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const get = open.result.transaction('music').objectStore('music').get('every-kind.txt');
          get.onsuccess = () => resolve(get.result && {name: get.result.name, bytes: Array.from(new Uint8Array(get.result.bytes))});
        };
      }));
      expect(music !== undefined, 'no music stored');
      expect(music.name === 'hush.wav' && Buffer.from(music.bytes).equals(wav), `stored music ${music.name}, ${music.bytes.length} bytes`);
      await page.close();
    });
  } finally {
    await context.close();
  }
};
