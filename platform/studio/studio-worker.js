// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's worker: the game's own course tool and runner, built for the web, answering the
// studio's questions about a course (its verdict, a frame, the apples' paths, a replay).
'use strict';

const kTools = 'course-tools/';
importScripts(kTools + 'lorimell-course.js', kTools + 'lorimell-sim.js');

// The names a course may have, as the game page takes them.
const kName = /^(?!\.)[A-Za-z0-9 ._-]{1,64}$/;

// Compiled once, fetched once: each run is then only a fresh instance, so no state carries over.
const tools = {
  course: {factory: self.lorimell_course, wasm: 'lorimell-course.wasm'},
  sim: {factory: self.lorimell_sim, wasm: 'lorimell-sim.wasm', data: 'lorimell-sim.data'},
};
const loaded = {};
function load(name) {
  const tool = tools[name];
  loaded[name] ||= Promise.all([
    WebAssembly.compileStreaming(fetch(kTools + tool.wasm)),
    tool.data ? fetch(kTools + tool.data).then(response => response.arrayBuffer()) : null,
  ]);
  return loaded[name];
}

// Runs one tool with the files given, as its command line would: what it printed byte for
// byte, its exit status, and the instance for the files it wrote.
async function run(name, args, files) {
  const [wasm, data] = await load(name);
  const out = [];
  const err = [];
  let exit = 0;
  const instance = await tools[name].factory({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasm, imports).then(made => receive(made, wasm));
      return {};
    },
    // The packer's loader asks for its data here first; a copy, for the instance keeps it.
    getPreloadedPackage: () => data.slice(0),
    locateFile: file => kTools + file,
    stdout: byte => byte === null || out.push(byte),
    stderr: byte => byte === null || err.push(byte),
    onExit: code => exit = code,
  });
  instance.FS.mkdir('/run');
  for (const [path, text] of Object.entries(files)) instance.FS.writeFile('/run/' + path, text);
  const returned = instance.callMain(args);
  const decode = bytes => new TextDecoder().decode(new Uint8Array(bytes));
  return {exit: exit || returned || 0, stdout: decode(out), stderr: decode(err), fs: instance.FS};
}

function courseName(name) {
  if (!kName.test(name || '')) throw new Error(`"${name}" is not a course name (letters, digits, space, - _ .)`);
  return name;
}
// The runner's working folder: the game's data is packed under it.
const kGame = '/game';
const courseOption = extra => extra ? '--extra-course' : '--course';

// The first line of `paths`: the runner's pass of the course's frame 0 and the run's last frame.
async function paths(name, text, from, frames) {
  const answer = await run('course', ['paths', '/run/' + name, '--from', String(from), '--frames', String(frames)],
                           {[name]: text});
  const [head, ...lines] = answer.stdout.split('\n');
  const stage = /^stage pass (\d+), run ends in frame (\d+)$/.exec(head);
  if (answer.exit !== 0 || !stage) throw new Error(answer.stderr.split('\n')[0] || 'the course tool gave no paths');
  const apples = new Map();
  for (const line of lines) {
    const point = /^line (\d+): frame (\d+) x (-?\d+) y (-?\d+)$/.exec(line);
    if (!point) continue;
    const number = Number(point[1]);
    if (!apples.has(number)) apples.set(number, {line: number, points: []});
    apples.get(number).points.push({frame: Number(point[2]), x: Number(point[3]), y: Number(point[4])});
  }
  return {stagePass: Number(stage[1]), lastFrame: Number(stage[2]), apples: [...apples.values()]};
}

// The lines the studio lists: what check skips, and the solver's tightest spots or its failure.
function entriesOf(check, solve) {
  const entries = [];
  const lineOf = words => Number((/\bline (\d+)\b/.exec(words) || [0, 0])[1]);
  for (const words of check.stdout.split('\n').filter(Boolean)) {
    const skipped = /^line (\d+): /.exec(words);
    entries.push(skipped ? {line: Number(skipped[1]), kind: 'skip', text: words} : {line: 0, kind: 'summary', text: words});
  }
  const report = solve.stderr.split('\n').filter(Boolean);
  for (let i = 0; i < report.length; ++i) {
    const words = report[i];
    if (words.startsWith('tightest margin ')) entries.push({line: lineOf(words), kind: 'tightest', text: words});
    else if (words.startsWith('least reaction slack ')) entries.push({line: lineOf(words), kind: 'slack', text: words});
    else if (words.startsWith('cannot clear: ')) {
      // The reason goes on in the next line.
      const more = report[i + 1] && report[i + 1].startsWith('  ') ? report[++i].trim() : '';
      entries.push({line: lineOf(words), kind: 'uncaught', text: more ? words + ' ' + more : words});
    } else if (!words.startsWith('  ')) entries.push({line: 0, kind: 'summary', text: words});
  }
  return entries;
}

const ops = {
  async verdict({name, text, extra}) {
    const started = performance.now();
    courseName(name);
    const file = {[name]: text};
    const check = await run('course', ['check', '/run/' + name], file);
    const solve = await run('course', ['solve', '/run/' + name, ...(extra ? ['--extra'] : []), '--margins'], file);
    const stage = await paths(name, text, 0, 0);
    const cleared = solve.exit === 0;
    // A course no plan clears still gets the plan that goes furthest, and the report says how far.
    const partial = /^a plan reaches frame (-?\d+),/m.exec(solve.stderr);
    return {
      check: {exit: check.exit, stdout: check.stdout},
      solve: {exit: solve.exit, stdout: solve.stdout, stderr: solve.stderr},
      entries: entriesOf(check, solve),
      cleared,
      // The solver prints nothing else: what it printed is the plan, or '' when it has none.
      plan: solve.stdout,
      stagePass: stage.stagePass,
      // -1 when no plan plays a frame of the course: a take-over can only start from the beginning.
      reach: cleared ? stage.lastFrame : partial ? Number(partial[1]) : -1,
      ms: Math.round(performance.now() - started),
    };
  },

  async frame({name, text, extra, plan, pass}) {
    courseName(name);
    const shot = `${pass}:/run/shot.png`;
    const answer = await run('sim', ['--dir', kGame, courseOption(extra), '/run/' + name, '--script', '/run/plan.txt',
                                     '--passes', String(pass), '--shot', shot], {[name]: text, 'plan.txt': plan});
    if (answer.exit !== 0) throw new Error(answer.stderr.split('\n')[0] || `the runner stopped with ${answer.exit}`);
    const png = answer.fs.readFile('/run/shot.png');
    const picture = await createImageBitmap(new Blob([png], {type: 'image/png'}),
                                            {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const rgba = context.getImageData(0, 0, picture.width, picture.height).data.buffer;
    return {width: picture.width, height: picture.height, rgba, pass, transfer: [rgba]};
  },

  // The tracks depend on neither the course's slot nor its name.
  async paths({text, frame, frames}) {
    return {apples: (await paths('course.txt', text, frame, frames)).apples};
  },

  async replay({name, text, extra, plan}) {
    courseName(name);
    const answer = await run('sim', ['--dir', kGame, courseOption(extra), '/run/' + name, '--script', '/run/plan.txt',
                                     '--keep-replays'], {[name]: text, 'plan.txt': plan});
    if (answer.exit !== 0) throw new Error(answer.stderr.split('\n')[0] || `the runner stopped with ${answer.exit}`);
    const kept = answer.fs.readdir(kGame + '/replays').filter(file => file.endsWith('.txt'));
    if (kept.length !== 1) throw new Error(`the runner kept ${kept.length} replays`);
    return {file: kept[0], replay: answer.fs.readFile(kGame + '/replays/' + kept[0], {encoding: 'utf8'})};
  },
};

// The requests waiting: a newer one of an op takes the place of the older still queued.
const queue = [];
let working = false;
self.onmessage = event => {
  const request = event.data;
  const older = queue.findIndex(waiting => waiting.op === request.op);
  if (older >= 0) {
    const [superseded] = queue.splice(older, 1);
    self.postMessage({id: superseded.id, op: superseded.op, error: 'superseded by a newer request'});
  }
  queue.push(request);
  // Later, so that the requests that came during a long run are all in before one is taken.
  if (!working) setTimeout(next);
};

async function next() {
  if (working || queue.length === 0) return;
  working = true;
  const request = queue.shift();
  try {
    if (!ops[request.op]) throw new Error(`no op "${request.op}"`);
    const {transfer = [], ...answer} = await ops[request.op](request);
    self.postMessage({id: request.id, op: request.op, ...answer}, transfer);
  } catch (error) {
    self.postMessage({id: request.id, op: request.op, error: String(error.message || error).split('\n')[0]});
  }
  working = false;
  setTimeout(next);
}
