// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's worker in headless Chromium against the native tools: its verdict is what
// lorimell-course prints, its frame what lorimell-sim --shot draws, its replay what
// lorimell-sim --keep-replays writes, and that replay plays back natively as the same run.
'use strict';
const fs = require('fs');
const path = require('path');
const {execFileSync, spawnSync} = require('child_process');
const {kStripTop, runnerShot, bytesDiffering} = require('./runner-frames.cjs');

const kRoot = path.resolve(__dirname, '../..');
// The courses of the table: the shipped one, one no plan clears, an empty file, one with lines
// the game skips or reads in part.
const kCourses = [path.join(kRoot, 'data/NormalEventList.txt'),
                  ...['unsolvable', 'empty', 'skipped'].map(name => path.join(kRoot, `tests/studio/${name}.txt`))];
// The last course frame each one's plan reaches. A cleared run ends in frame 9380 + 990 + 127 +
// 201 = 10698, when Enter may first take it back to the title; the two apples no plan both
// catches come in at frame 100 with their pictures' tops at y -64, 4 px lower each frame from
// then on, so both are past the bottom's 480 in frame 100 + 136 (-64 + 4 * 137 = 484): a plan
// reaches the frame before.
const kReach = [10698, 235, 10698, 10698];
// A pass in the middle of the shipped course's stage, with apples in the air.
const kShotPass = 1200;
const kDate = /\d{4}-\d\d-\d\d[ _]\d\d[:-]\d\d[:-]\d\d/g;

function native(tool, args) {
  const run = spawnSync(tool, args, {encoding: 'utf8'});
  return {exit: run.status, stdout: run.stdout, stderr: run.stderr};
}

module.exports.checkStudioWorker = async function (browser, url, {check, expect, work}) {
  const sim = process.env.LORIMELL_SIM;
  const course = process.env.LORIMELL_COURSE;
  const folder = path.join(work, 'studio');
  fs.mkdirSync(path.join(folder, 'run'), {recursive: true});
  fs.symlinkSync(path.join(kRoot, 'data'), path.join(folder, 'run', 'data'));
  const page = await browser.newPage();
  await page.goto(url + 'licenses/MIT.txt');
  await page.evaluate(() => {
    const worker = new Worker('/studio-worker.js');
    let id = 0;
    const waiting = new Map();
    worker.onmessage = event => {
      waiting.get(event.data.id)(event.data);
      waiting.delete(event.data.id);
    };
    window.ask = request => new Promise(resolve => {
      waiting.set(++id, resolve);
      worker.postMessage({id, ...request});
    });
  });
  const ask = request => page.evaluate(async request => {
    const answer = await window.ask(request);
    // An ArrayBuffer does not come out of the page: its bytes as an array do.
    if (answer.rgba) answer.rgba = Array.from(new Uint8Array(answer.rgba));
    return answer;
  }, request);

  await check('the studio worker\'s verdict is what lorimell-course prints, course by course', async () => {
    for (const [i, file] of kCourses.entries()) {
      const text = fs.readFileSync(file, 'latin1');
      const answer = await ask({op: 'verdict', name: path.basename(file), text, extra: false});
      expect(!answer.error, `${file}: ${answer.error}`);
      const checked = native(course, ['check', file]);
      const solved = native(course, ['solve', file, '--margins']);
      const name = path.basename(file);
      expect(JSON.stringify(answer.check) === JSON.stringify({exit: checked.exit, stdout: checked.stdout}),
             `${name}: check gave ${JSON.stringify(answer.check)}, natively ${JSON.stringify(checked)}`);
      expect(JSON.stringify(answer.solve) === JSON.stringify(solved),
             `${name}: solve gave ${JSON.stringify(answer.solve)}, natively ${JSON.stringify(solved)}`);
      // A course no plan clears has its plan too, as far as it goes.
      expect(answer.cleared === (solved.exit === 0) && answer.plan === solved.stdout && answer.plan !== '',
             `${name}: cleared ${answer.cleared}, plan of ${answer.plan.length} bytes`);
      expect(answer.reach === kReach[i], `${name}: a plan reaches frame ${answer.reach}, not ${kReach[i]}`);
      // Every line check names is listed as skipped, and a course no plan clears lists its apple.
      const skipped = checked.stdout.split('\n').filter(line => /^line \d+: /.test(line)).length;
      expect(answer.entries.filter(entry => entry.kind === 'skip').length === skipped, `${name}: skipped entries`);
      if (!answer.cleared) {
        const uncaught = answer.entries.find(entry => entry.kind === 'uncaught');
        const line = Number(/apple of line (\d+)/.exec(solved.stderr)[1]);
        expect(uncaught && uncaught.line === line, `${name}: no entry for the uncaught apple of line ${line}`);
      }
      console.log(`     ${name}: verdict in ${answer.ms} ms`);
    }
  });

  const normal = kCourses[0];
  const normalText = fs.readFileSync(normal, 'latin1');
  const plan = native(course, ['solve', normal]).stdout;
  const planFile = path.join(folder, 'plan.txt');
  fs.writeFileSync(planFile, plan);
  // The native runner's, on a course file of the same name in a folder of its own.
  const copy = path.join(folder, 'NormalEventList.txt');
  fs.copyFileSync(normal, copy);
  const request = {name: 'NormalEventList.txt', text: normalText, extra: false, plan};

  await check('the studio worker\'s frame is lorimell-sim\'s --shot of the same course and plan', async () => {
    const answer = await ask({op: 'frame', ...request, pass: kShotPass});
    expect(!answer.error, answer.error);
    const shot = path.join(folder, 'shot.png');
    execFileSync(sim, ['--dir', path.join(folder, 'run'), '--course', copy, '--script', planFile, '--shot',
                       `${kShotPass}:${shot}`]);
    const rgb = execFileSync('convert', [shot, '-depth', '8', 'rgb:-']);
    expect(answer.width === 640 && answer.height === 480, `a frame of ${answer.width}x${answer.height}`);
    let differing = 0;
    for (let i = 0; i < 640 * 480; ++i) {
      for (let c = 0; c < 3; ++c) differing += answer.rgba[i * 4 + c] !== rgb[i * 3 + c];
    }
    expect(differing === 0, `${differing} bytes differ from the native runner's frame`);
  });

  await check('the studio worker\'s replay is the one lorimell-sim keeps, and plays back natively', async () => {
    // The shipped course in the normal course's place, and a small one in the extra's.
    for (const [file, extra] of [[normal, false], [kCourses[3], true]]) {
      const name = path.basename(file);
      const slot = extra ? '--extra-course' : '--course';
      const own = path.join(folder, 'replaying', name);
      fs.mkdirSync(path.dirname(own), {recursive: true});
      fs.copyFileSync(file, own);
      const ownPlan = native(course, ['solve', file, ...(extra ? ['--extra'] : [])]).stdout;
      fs.writeFileSync(planFile, ownPlan);
      const answer = await ask({op: 'replay', name, text: fs.readFileSync(file, 'latin1'), extra, plan: ownPlan});
      expect(!answer.error, `${name}: ${answer.error}`);
      const kept = path.join(folder, 'run', 'replays');
      fs.rmSync(kept, {recursive: true, force: true});
      execFileSync(sim, ['--dir', path.join(folder, 'run'), slot, own, '--script', planFile, '--keep-replays']);
      const [keptFile] = fs.readdirSync(kept);
      const text = fs.readFileSync(path.join(kept, keptFile), 'utf8');
      const ours = path.join(folder, answer.file);
      fs.writeFileSync(ours, answer.replay);
      // The date is when each was played: the one thing that may differ.
      const undated = words => words.replace(kDate, 'DATE');
      expect(undated(answer.file) === undated(keptFile), `${name}: the worker kept ${answer.file}, the runner ${keptFile}`);
      expect(undated(answer.replay) === undated(text), `${name}: the replays differ beyond their dates`);
      const verified = native(sim, ['--dir', path.join(folder, 'run'), slot, own, '--replay', ours]);
      expect(verified.exit === 0, `${name}: the native runner says ${verified.exit}: ${verified.stdout}${verified.stderr}`);
    }
  });

  await check('the studio worker\'s paths are the course tool\'s, and a bad name is refused', async () => {
    const answer = await ask({op: 'paths', text: normalText, extra: false, frame: 300, frames: 3});
    const printed = native(course, ['paths', normal, '--from', '300', '--frames', '3']).stdout.split('\n').slice(1);
    const points = answer.apples.flatMap(apple => apple.points.map(p => `line ${apple.line}: frame ${p.frame} x ${p.x} y ${p.y}`));
    expect(points.length > 0 && points.join('\n') === printed.filter(Boolean).join('\n'), 'the paths differ');
    const refused = await ask({op: 'verdict', name: '../x', text: '', extra: false});
    expect(typeof refused.error === 'string' && !refused.error.includes('\n'), 'a bad name was not refused');
  });
  await page.close();
};

// In every engine: the studio opens the shipped course, its worker's verdict names the tightest
// margin in lorimell-course's own words, and the preview at the playhead shows the game's frame.
module.exports.checkEngineStudio = async function (engine, url, {checkWhere, expect}) {
  const report = native(process.env.LORIMELL_COURSE, ['solve', path.join(kRoot, 'data/NormalEventList.txt')]).stderr;
  const tightest = report.split('\n').find(line => line.startsWith('tightest margin '));
  await checkWhere(engine, [], 'the studio\'s verdict on the shipped course is lorimell-course\'s, and its preview is drawn',
                   async () => {
    const context = await engine.context();
    try {
      const tab = await engine.open(url + 'studio.html', {context, width: 1280, height: 1000});
      await tab.waitFor('document.getElementById(\'example\') !== null', 30000);
      await tab.read(`(() => {
        const example = document.getElementById('example');
        example.value = 'NormalEventList.txt';
        example.dispatchEvent(new Event('change'));
        return true;
      })()`);
      await tab.waitFor(`document.getElementById('verdict').textContent.includes(${JSON.stringify(tightest)})`, 60000);
      // The sky's blue, not the canvas's blank, in the preview's corner.
      await tab.waitFor(`(() => {
        const [r, g, b] = document.getElementById('preview').getContext('2d').getImageData(4, 40, 1, 1).data;
        return b > 200 && r < b;
      })()`, 60000);
      const errors = await tab.allErrors();
      expect(errors.length === 0, `the studio reported ${errors.join('; ')}`);
    } finally {
      await context.close();
    }
  });
};

// From the studio to the game: "Play from here" at a frame of the shipped course, with the real
// worker, shows the native runner's frame of the native solver's plan at that frame's pass, the
// rows above the theatre's strip (platform/screens/TheatreOverlay.h) byte for byte.
module.exports.checkStudioToGame = async function (browser, url, {check, expect, waitFor, canvasRgb, work}) {
  // The timeline shows 4 frames a pixel at first: a click 92.5 px in puts the playhead at 370,
  // which the course's frame 0 at pass 2 (`lorimell-course paths`) makes pass 372.
  const kPlayhead = 370;
  const kPass = 2 + kPlayhead;
  await check('the studio\'s "Play from here" at frame 370 of the shipped course shows the runner\'s pass 372 of the ' +
              'solver\'s plan in the game, and hands it over there', async () => {
    const course = path.join(kRoot, 'data/NormalEventList.txt');
    const plan = native(process.env.LORIMELL_COURSE, ['solve', course]).stdout;
    const reference = runnerShot(path.join(work, 'studio', 'to-game'), ['--course', course], plan, kPass);

    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport({width: 1280, height: 1000});
      await page.goto(url + 'studio.html');
      await page.select('#example', 'NormalEventList.txt');
      await page.waitForFunction("document.getElementById('verdict').textContent.includes('tightest margin')", {timeout: 60000});
      const box = await (await page.$('#timeline')).boundingBox();
      await page.mouse.click(box.x + kPlayhead / 4, box.y + 10);
      await Promise.all([page.waitForNavigation({timeout: 60000}), page.click('#play-here')]);
      const asked = new URL(page.url());
      expect(asked.pathname.endsWith('/index.html') && asked.searchParams.get('course') === 'NormalEventList.txt' &&
             asked.searchParams.get('from') === String(kPass) && asked.searchParams.get('back') === 'studio',
             `the studio sent the game to ${page.url()}`);
      await waitFor(page, 'window.Module && Module.framesPresented >= 1 && Module.lorimellWatching === true', 60000);
      const differ = bytesDiffering(await canvasRgb(page), reference, kStripTop);
      expect(differ === 0, `${differ} bytes above the strip differ from the runner's pass ${kPass}`);
      await page.keyboard.press('Shift');  // the first key: the player has the run from here
      await waitFor(page, 'Module.lorimellWatching === false', 5000);
    } finally {
      await context.close();
    }
  });
};
