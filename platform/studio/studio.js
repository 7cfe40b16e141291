// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's page: files, the edits from the timeline, the form and the keys, autosave, the verdict, and "Play from here".
'use strict';
(() => {
  const {CourseText, CourseFileError, kMaxBytes} = CourseTextModule;
  const kDraftKey = 'lorimell-studio:draft';
  // The game's page takes the course from here (its "?course=NAME").
  const kCoursePrefix = 'lorimell-course:';
  const kNewCourse = '# A course for LORIMELL CATCH! (docs/courses.md tells the lines)\r\nr,0\r\n';
  // How long after the last edit the worker is asked again: typing a number asks once.
  const kVerdictDelayMs = 150;
  // The apples' paths drawn over the preview: the next three seconds.
  const kPathFrames = 180;

  const $ = id => document.getElementById(id);
  const message = $('message');
  const state = {course: new CourseText(kNewCourse), name: 'new-course.txt', extra: false, selected: -1, playhead: 0};
  const verdict = {answer: null, forText: null, panel: null};
  let preview = null;
  let previewAsked = false;
  let verdictTimer = 0;
  let autosaveTimer = 0;

  const link = new StudioWorkerLink();
  const music = new StudioMusic(() => refresh());
  const form = new StudioForm($('form'), {
    field: (index, name, value) => edit(() => state.course.setField(index, name, value, `field ${index} ${name}`)),
    text: (index, text) => edit(() => state.course.replaceText(index, text, `text ${index}`)),
    remove: index => edit(() => state.course.remove(index)),
  });
  const timeline = new StudioTimeline($('timeline'), $('scroll'), {
    select: index => select(index),
    move: (index, frame, x, merge) => edit(() => state.course.move(index, frame, x, merge)),
    playhead: frame => setPlayhead(frame),
  });

  function say(text, isError = false) {
    message.textContent = text;
    message.classList.toggle('error', isError);
  }

  // Every handler of the page goes through here: whatever goes wrong is said, and the edit stays.
  function guarded(body) {
    return async (...args) => {
      try {
        await body(...args);
      } catch (error) {
        say(error instanceof Error ? error.message : String(error), true);
      }
    };
  }

  // A name the game's page takes: letters, digits, space, '-', '_' and '.', up to 64, no leading '.'.
  function courseName(fileName) {
    const name = fileName.replace(/[^A-Za-z0-9 ._-]/g, '_').replace(/^\.+/, '').slice(0, 64);
    return name || 'course.txt';
  }

  function refresh() {
    const layout = state.course.layout();
    state.selected = Math.min(state.selected, state.course.lines.length - 1);
    timeline.show({layout, selected: state.selected, playhead: state.playhead, peaks: music.peaks});
    form.show(state.course, state.selected, layout[state.selected] || {});
    $('undo').disabled = state.course.done.length === 0;
    $('redo').disabled = state.course.undone.length === 0;
    $('name').value = state.name;
    $('extra').checked = state.extra;
    $('music-name').textContent = music.buffer ? `music: ${music.name}` : 'no music';
    $('play-music').setAttribute('aria-pressed', String(music.playing !== null));
    $('where').textContent = `playhead at frame ${Math.round(state.playhead)} (${(state.playhead / 60).toFixed(2)} s)`;
  }

  function edit(change) {
    const selected = change();
    if (selected !== null && selected !== undefined) state.selected = selected;
    changed();
  }
  function changed() {
    refresh();
    keepDraft();
    askVerdict();
  }

  function select(index) {
    state.selected = index;
    refresh();
    if (index >= 0) timeline.reveal(state.course.layout()[index].frame);
  }

  function setPlayhead(frame) {
    state.playhead = Math.max(0, frame);
    if (music.playing) music.play(state.playhead);
    refresh();
    askPreview();
  }

  // Autosave: the draft is kept in local storage a moment after each edit, and when the page goes.
  function keepDraft() {
    clearTimeout(autosaveTimer);
    autosaveTimer = setTimeout(writeDraft, 300);
  }
  function writeDraft() {
    clearTimeout(autosaveTimer);
    const draft = {name: state.name, extra: state.extra, text: state.course.toText(), encoding: state.course.encoding,
                   playhead: state.playhead};
    try {
      localStorage.setItem(kDraftKey, JSON.stringify(draft));
    } catch {
      say('This course is too big to keep in the browser: save it to a file', true);
    }
  }
  function readDraft() {
    try {
      const draft = JSON.parse(localStorage.getItem(kDraftKey));
      if (!draft || typeof draft.text !== 'string') return false;
      state.course = new CourseText(draft.text, draft.encoding === 'latin1' ? 'latin1' : 'utf-8');
      state.name = courseName(String(draft.name || 'course.txt'));
      state.extra = draft.extra === true;
      state.playhead = Number.isFinite(draft.playhead) ? Math.max(0, draft.playhead) : 0;
      return true;
    } catch {
      return false;
    }
  }

  function askVerdict() {
    if (!link.worker) return;
    clearTimeout(verdictTimer);
    verdictTimer = setTimeout(() => freshVerdict().catch(error => say(error.message, true)), kVerdictDelayMs);
  }
  // The verdict on the course as it is now, asked for when the one shown is of an older text.
  async function freshVerdict() {
    clearTimeout(verdictTimer);
    const text = state.course.toText();
    const key = `${state.extra} ${text}`;
    if (verdict.forText === key) return verdict.answer;
    verdict.panel.busy();
    const answer = await link.request('verdict', {name: state.name, text, extra: state.extra});
    if (answer === null) return freshVerdict();
    if (answer.error) {
      say(`No verdict: ${answer.error}`, true);
      return null;
    }
    verdict.answer = answer;
    verdict.forText = key;
    verdict.panel.show(answer);
    askPreview();
    return answer;
  }

  // The game's frame at the playhead and the apples' paths from there: one pair asked at a time,
  // the latest playhead asked again once it is in.
  async function askPreview() {
    const answer = verdict.answer;
    if (!preview || !answer || !Number.isFinite(answer.stagePass)) return;
    if (previewAsked) {
      previewAsked = 'again';
      return;
    }
    previewAsked = true;
    try {
      const text = state.course.toText();
      const frame = Math.round(state.playhead);
      const [shot, paths] = await Promise.all([
        link.request('frame', {name: state.name, text, extra: state.extra, plan: answer.plan, pass: answer.stagePass + frame}),
        link.request('paths', {text, extra: state.extra, frame, frames: kPathFrames}),
      ]);
      if (shot && paths && !shot.error && !paths.error) preview.show(shot, paths);
      else if (shot && shot.error) say(`No preview: ${shot.error}`, true);
    } finally {
      const again = previewAsked === 'again';
      previewAsked = false;
      if (again) askPreview();
    }
  }

  // A verdict entry names the game's line number; the studio's lines differ where a lone LF joins two.
  function selectGameLine(number) {
    const index = state.course.gameLineStarts()[number];
    if (Number.isInteger(index)) select(index);
  }

  function openCourse(bytes, fileName, extra) {
    const course = CourseText.fromBytes(bytes, fileName);
    const lines = course.lines;
    if (lines.length && !lines.some(line => line.parsed.kind !== 'comment')) {
      throw new CourseFileError(`${fileName} has no course line (a, e, c, u, y, r or m first): not opened`);
    }
    music.stop();
    Object.assign(state, {course, name: courseName(fileName), extra, selected: -1, playhead: 0});
    verdict.forText = null;
    timeline.startFrame = 0;
    changed();
    say(`Opened ${fileName}: ${lines.length} lines`);
  }

  async function openFile(file) {
    // Said before reading it: a huge file need not be read to be refused.
    if (file.size > kMaxBytes) throw new CourseFileError(`${file.name} is ${(file.size / 1048576).toFixed(1)} MB: a course file is at most 4 MB`);
    openCourse(new Uint8Array(await file.arrayBuffer()), file.name, /extra/i.test(file.name));
  }

  async function openExample(fileName) {
    const response = await fetch('data/' + fileName);
    if (!response.ok) throw new Error(`The example ${fileName} did not come (${response.status})`);
    openCourse(new Uint8Array(await response.arrayBuffer()), fileName, fileName.startsWith('Extra'));
  }

  function save() {
    const url = URL.createObjectURL(new Blob([state.course.toBytes()], {type: 'text/plain'}));
    const a = Object.assign(document.createElement('a'), {href: url, download: state.name});
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    say(`Saved ${state.name}`);
  }

  function addApple(x) {
    edit(() => state.course.addApple(Math.round(state.playhead), x));
  }

  async function playFromHere() {
    music.stop();
    writeDraft();
    const name = state.name;
    const text = state.course.toText();
    const frame = Math.round(state.playhead);
    let from = 0;
    let replay = '';
    let note = '';
    if (!link.worker) {
      note = 'The verdict is not available: playing from the start';
    } else {
      say('Asking for a plan that reaches the playhead…');
      const answer = await freshVerdict();
      if (answer && answer.plan && frame <= answer.reach) {
        const kept = await link.request('replay', {name, text, extra: state.extra, plan: answer.plan});
        if (kept && !kept.error) {
          replay = kept.replay;
          from = answer.stagePass + frame;
        } else {
          note = `No replay of the plan (${kept ? kept.error : 'asked again'}): playing from the start`;
        }
      } else {
        note = `No plan reaches frame ${frame}: playing from the start`;
      }
    }
    try {
      localStorage.setItem(kCoursePrefix + name, JSON.stringify({text, extra: state.extra, replay, from, note}));
    } catch {
      throw new Error('This course is too big for the game\'s page to take from the browser\'s storage');
    }
    await music.store(name);
    location.href = 'index.html?course=' + encodeURIComponent(name) + (from ? '&from=' + from : '') + '&back=studio';
  }

  function toggleMusic() {
    if (music.playing) {
      music.stop();
    } else {
      music.play(state.playhead);
      followMusic();
    }
    refresh();
  }
  // The playhead goes with the music while it plays.
  function followMusic() {
    const frame = music.frameNow();
    if (frame === null) return;
    state.playhead = frame;
    timeline.reveal(frame);
    refresh();
    askPreview();
    requestAnimationFrame(followMusic);
  }

  async function useOwnMusic(file) {
    say(`Reading ${file.name}…`);
    await music.loadOwn(file);
    await music.store(state.name);
    say(`Music: ${file.name}, stored with ${state.name} for the game`);
  }

  // The lines the brackets step through: the ones on the timeline.
  function stepSelection(by) {
    const layout = state.course.layout();
    for (let i = state.selected + by; i >= 0 && i < layout.length; i += by) {
      if (layout[i].kind !== 'comment' && Number.isFinite(layout[i].frame)) return select(i);
    }
  }
  function nudge(frames, x) {
    const place = state.course.layout()[state.selected];
    if (!place || !Number.isFinite(place.frame)) return;
    const moved = Number.isFinite(place.x) ? place.x + x : null;
    edit(() => state.course.move(state.selected, Math.max(0, place.frame + frames), moved, `nudge ${state.selected}`));
  }

  function undo() {
    const selected = state.course.undo();
    if (selected !== null) state.selected = selected;
    changed();
  }
  function redo() {
    const selected = state.course.redo();
    if (selected !== null) state.selected = selected;
    changed();
  }

  function keyDown(event) {
    const typing = event.target instanceof HTMLInputElement && event.target.type === 'text';
    const control = event.ctrlKey || event.metaKey;
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    const command = control ? {z: event.shiftKey ? redo : undo, y: redo, s: save, o: () => $('open-file').click()}[key] : null;
    if (command) {
      event.preventDefault();
      command();
      return;
    }
    if (typing || control || event.target instanceof HTMLSelectElement) return;
    const step = event.shiftKey ? 60 : 1;
    const keys = {
      ' ': toggleMusic,
      ArrowLeft: () => (event.altKey ? nudge(event.shiftKey ? -10 : -1, 0) : setPlayhead(state.playhead - step)),
      ArrowRight: () => (event.altKey ? nudge(event.shiftKey ? 10 : 1, 0) : setPlayhead(state.playhead + step)),
      ArrowUp: () => event.altKey && nudge(0, -4),
      ArrowDown: () => event.altKey && nudge(0, 4),
      Home: () => setPlayhead(0),
      '[': () => stepSelection(-1),
      ']': () => stepSelection(1),
      a: () => addApple(320),
      Delete: () => state.selected >= 0 && edit(() => state.course.remove(state.selected)),
      '+': () => timeline.zoom(1.5),
      '=': () => timeline.zoom(1.5),
      '-': () => timeline.zoom(1 / 1.5),
      p: () => guarded(playFromHere)(),
    };
    if (!(key in keys)) return;
    // Space and the arrows would otherwise press the focused button or scroll the page.
    event.preventDefault();
    keys[key]();
  }

  const on = (id, type, body) => $(id).addEventListener(type, guarded(body));
  on('open', 'click', () => $('open-file').click());
  on('open-file', 'change', async () => {
    const input = $('open-file');
    const file = input.files[0];
    input.value = '';
    if (file) await openFile(file);
  });
  on('save', 'click', save);
  on('new', 'click', () => {
    music.stop();
    Object.assign(state, {course: new CourseText(kNewCourse), name: 'new-course.txt', extra: false, selected: -1, playhead: 0});
    changed();
    say('A new course');
  });
  on('example', 'change', async () => {
    const value = $('example').value;
    $('example').value = '';
    if (value) await openExample(value);
  });
  on('name', 'change', () => {
    state.name = courseName($('name').value);
    changed();
  });
  on('extra', 'change', () => {
    state.extra = $('extra').checked;
    changed();
  });
  on('undo', 'click', undo);
  on('redo', 'click', redo);
  on('play-music', 'click', toggleMusic);
  on('play-here', 'click', playFromHere);
  on('add-apple', 'click', () => addApple(320));
  on('zoom-in', 'click', () => timeline.zoom(1.5));
  on('zoom-out', 'click', () => timeline.zoom(1 / 1.5));
  on('own-music', 'click', () => $('music-file').click());
  on('music-file', 'change', async () => {
    const input = $('music-file');
    const file = input.files[0];
    input.value = '';
    if (file) await useOwnMusic(file);
  });
  on('stage-music', 'click', async () => {
    await music.loadStage();
    await music.store(state.name);
    say('Music: the stage music');
  });
  document.addEventListener('keydown', event => guarded(keyDown)(event));
  addEventListener('pagehide', writeDraft);

  const restored = readDraft();
  refresh();
  guarded(async () => {
    const own = restored && await music.loadStored(state.name).catch(() => false);
    if (!own) await music.loadStage();
  })();
  guarded(async () => {
    if (await link.start()) {
      verdict.panel = new StudioVerdict($('verdict'), selectGameLine);
      preview = new StudioPreview($('preview'), addApple);
      askVerdict();
    } else {
      $('verdict').replaceChildren(Object.assign(document.createElement('p'), {className: 'unavailable', textContent: 'verdict not available'}));
      $('preview').hidden = true;
    }
  })();
  if (restored) say(`Your draft of ${state.name} is back`);
})();
