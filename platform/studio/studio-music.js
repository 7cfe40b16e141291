// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The music under the timeline: decoded, its loudness per frame for the waveform, played from the playhead.
'use strict';

// The game's page reads the author's music from here under the course's name.
const kMusicDatabase = 'lorimell-studio';
const kMusicStore = 'music';
// Far more than any song: a bigger file would only take the page's memory.
const kMaxMusicBytes = 64 * 1024 * 1024;

function openMusicDatabase() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(kMusicDatabase, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(kMusicStore);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// One call on the music store: put (value given), delete, or get (neither).
async function musicStoreCall(method, key, value) {
  const database = await openMusicDatabase();
  try {
    return await new Promise((resolve, reject) => {
      const store = database.transaction(kMusicStore, method === 'get' ? 'readonly' : 'readwrite').objectStore(kMusicStore);
      const request = method === 'put' ? store.put(value, key) : store[method](key);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  } finally {
    database.close();
  }
}

class StudioMusic {
  constructor(onChange) {
    this.onChange = onChange;
    this.buffer = null;
    this.peaks = new Float32Array(0);  // the loudest sample of each 1/60 s, 0 to 1
    this.own = null;                   // the author's {name, type, bytes}, or null for the stage music
    this.context = null;
    this.source = null;
    this.playing = null;  // {fromFrame, at}: where and when the music began
    this.generation = 0;
  }

  async loadStage() {
    const response = await fetch('data/bgm/stage.mp3');
    if (!response.ok) throw new Error(`the stage music did not come (${response.status})`);
    await this.use(await response.arrayBuffer(), 'the stage music');
    this.own = null;
  }

  // The author's file: kept (to store under the course's name) only once it has decoded.
  async loadOwn(file) {
    if (file.size > kMaxMusicBytes) throw new Error(`${file.name} is ${(file.size / 1048576).toFixed(0)} MB: music is at most 64 MB`);
    const bytes = await file.arrayBuffer();
    await this.use(bytes.slice(0), file.name);
    this.own = {name: file.name, type: file.type, bytes};
  }

  async loadStored(courseName) {
    const stored = await musicStoreCall('get', courseName);
    if (!stored) return false;
    await this.use(stored.bytes.slice(0), stored.name);
    this.own = stored;
    return true;
  }

  // Stores the author's music under the course's name for the game's page, or takes away an
  // older one when the course has the stage music.
  store(courseName) {
    return this.own ? musicStoreCall('put', courseName, this.own) : musicStoreCall('delete', courseName);
  }

  async use(bytes, name) {
    let buffer;
    try {
      buffer = await new OfflineAudioContext(1, 1, 44100).decodeAudioData(bytes);
    } catch {
      throw new Error(`${name} is not music this browser can play`);
    }
    this.stop();
    const generation = ++this.generation;
    this.name = name;
    this.buffer = buffer;
    this.peaks = await framePeaks(buffer, () => generation !== this.generation);
    this.onChange();
  }

  play(fromFrame) {
    if (!this.buffer) return;
    this.stop();
    this.context ??= new AudioContext();
    this.context.resume();
    this.source = this.context.createBufferSource();
    this.source.buffer = this.buffer;
    // The game loops the stage's music, and the author's in its place.
    this.source.loop = true;
    this.source.connect(this.context.destination);
    this.source.start(0, (Math.max(0, fromFrame) / 60) % this.buffer.duration);
    this.playing = {fromFrame, at: this.context.currentTime};
  }

  stop() {
    if (!this.source) return;
    this.source.stop();
    this.source = null;
    this.playing = null;
  }

  // The frame being heard, while the music plays.
  frameNow() {
    return this.playing ? this.playing.fromFrame + (this.context.currentTime - this.playing.at) * 60 : null;
  }
}

// Loudness per 1/60 s over every channel, a slice at a time so that a long song holds the page
// back for no long task.
async function framePeaks(buffer, cancelled) {
  const perFrame = buffer.sampleRate / 60;
  const peaks = new Float32Array(Math.ceil(buffer.length / perFrame));
  const channels = Array.from({length: buffer.numberOfChannels}, (_, c) => buffer.getChannelData(c));
  const slice = 120 * 735;
  for (let from = 0; from < buffer.length; from += slice) {
    for (const samples of channels) {
      const to = Math.min(buffer.length, from + slice);
      for (let i = from; i < to; i++) {
        const frame = Math.floor(i / perFrame);
        const loudness = Math.abs(samples[i]);
        if (loudness > peaks[frame]) peaks[frame] = loudness;
      }
    }
    await new Promise(resolve => setTimeout(resolve, 0));
    if (cancelled()) return peaks;
  }
  return peaks;
}
