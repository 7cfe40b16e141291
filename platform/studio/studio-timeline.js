// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The timeline: a ruler in frames and seconds, the music's waveform, every line by kind, the playhead, and dragging.
'use strict';

// The lanes from the top, in CSS pixels. The apple lane is the screen's width turned on its
// side: up is x 0, down x 640, so an arrow stands in line with its apple.
const kRuler = {top: 0, height: 24};
const kWave = {top: 24, height: 56};
// Phrases that overlap in time (the sky's clouds under the whole course) take rows of their own.
const kPhrases = {top: 80, height: 42, rows: 3, rowHeight: 12};
const kApples = {top: 122, height: 200, xFrom: -40, xTo: 680};
const kClouds = {top: 322, height: 78, xFrom: -260, xTo: 700};
const kColours = {
  a: '#ff5a4a', e: '#ffa040', y: '#ffe070', c: '#c8d2e0', u: '#8494b0', r: '#5a8ad8', m: '#a8c8ff', skipped: '#777',
};
const kTickSeconds = [0.1, 0.25, 0.5, 1, 2, 5, 10, 15, 30, 60, 120];
const kHitPixels = 7;

class StudioTimeline {
  // on: {select(index), move(index, frame, x, merge), playhead(frame)}
  constructor(canvas, scroll, on) {
    this.canvas = canvas;
    this.scroll = scroll;
    this.on = on;
    this.framesPerPixel = 4;
    this.startFrame = 0;
    this.length = 0;
    this.drag = null;
    this.drags = 0;
    this.state = {layout: [], selected: -1, playhead: 0, peaks: new Float32Array(0)};
    this.phraseRows = new Map();  // "r" line to its row and end frame
    canvas.addEventListener('pointerdown', event => this.pointerDown(event));
    canvas.addEventListener('pointermove', event => this.pointerMove(event));
    canvas.addEventListener('pointerup', event => this.pointerUp(event));
    canvas.addEventListener('pointercancel', event => this.pointerUp(event));
    canvas.addEventListener('wheel', event => this.wheel(event), {passive: false});
    scroll.addEventListener('input', () => {
      this.startFrame = Number(scroll.value);
      this.draw();
    });
    new ResizeObserver(() => this.draw()).observe(canvas);
  }

  show(state) {
    Object.assign(this.state, state);
    const last = state.layout.reduce((most, place) => Math.max(most, Number.isFinite(place.end) ? place.end : 0,
                                                               Number.isFinite(place.frame) ? place.frame : 0), 0);
    this.length = Math.max(last + 600, 3600);
    this.placePhrases();
    this.draw();
  }

  get width() {
    return this.canvas.clientWidth;
  }
  frameAt(px) {
    return this.startFrame + px * this.framesPerPixel;
  }
  pxOf(frame) {
    return (frame - this.startFrame) / this.framesPerPixel;
  }

  zoom(factor, aroundPx = this.width / 2) {
    const frame = this.frameAt(aroundPx);
    this.framesPerPixel = Math.min(40, Math.max(0.125, this.framesPerPixel / factor));
    this.startFrame = frame - aroundPx * this.framesPerPixel;
    this.draw();
  }

  // Brings a frame into view, keeping the view where it is when it already shows it.
  reveal(frame) {
    if (!Number.isFinite(frame)) return;
    const px = this.pxOf(frame);
    if (px < 20 || px > this.width - 20) this.startFrame = frame - this.width * this.framesPerPixel / 3;
    this.draw();
  }

  // Where each line stands: its lane, its point and, for lines that last, how far it reaches.
  placeOf(place) {
    const {kind} = place;
    if (!Number.isFinite(place.frame)) return null;
    if (kind === 'r') {
      const {row, end} = this.phraseRows.get(place.index);
      return {lane: kPhrases, y: kPhrases.top + 2 + row * kPhrases.rowHeight + 5, to: end};
    }
    if (kind === 'm') return {lane: kPhrases, y: kPhrases.top + kPhrases.height - 4};
    const lane = kind === 'c' || kind === 'u' ? kClouds : kApples;
    if (!(kind in kColours) || !Number.isFinite(place.x)) return null;
    const share = (place.x - lane.xFrom) / (lane.xTo - lane.xFrom);
    return {lane, y: lane.top + Math.min(1, Math.max(0, share)) * lane.height, to: kind === 'e' ? place.end : null};
  }
  xAt(lane, y) {
    return lane.xFrom + (y - lane.top) / lane.height * (lane.xTo - lane.xFrom);
  }
  // Each phrase reaches its last line's frame; it takes the first row free by its start.
  placePhrases() {
    const ends = new Map();
    for (const place of this.state.layout) {
      if (place.phrase < 0 || !Number.isFinite(place.frame)) continue;
      const end = Math.max(place.frame, Number.isFinite(place.end) ? place.end : place.frame);
      ends.set(place.phrase, Math.max(ends.get(place.phrase) ?? end, end));
    }
    const phrases = this.state.layout.filter(place => place.kind === 'r' && place.read).sort((p, q) => p.frame - q.frame);
    const rowEnds = new Array(kPhrases.rows).fill(-Infinity);
    this.phraseRows.clear();
    for (const phrase of phrases) {
      const end = ends.get(phrase.index) ?? phrase.frame;
      let row = rowEnds.findIndex(rowEnd => rowEnd < phrase.frame);
      if (row < 0) row = rowEnds.indexOf(Math.min(...rowEnds));
      rowEnds[row] = end;
      this.phraseRows.set(phrase.index, {row, end});
    }
  }

  draw() {
    const canvas = this.canvas;
    const scale = devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    if (canvas.width !== Math.round(width * scale) || canvas.height !== Math.round(height * scale)) {
      canvas.width = Math.round(width * scale);
      canvas.height = Math.round(height * scale);
    }
    const g = canvas.getContext('2d');
    g.setTransform(scale, 0, 0, scale, 0, 0);
    g.clearRect(0, 0, width, height);
    this.startFrame = Math.max(0, Math.min(this.startFrame, this.length - width * this.framesPerPixel));
    this.scroll.max = String(Math.max(0, Math.round(this.length - width * this.framesPerPixel)));
    this.scroll.value = String(Math.round(this.startFrame));
    this.drawLanes(g, width);
    this.drawWave(g, width);
    this.drawRuler(g, width);
    this.drawLines(g, width);
    const x = this.pxOf(this.state.playhead);
    g.fillStyle = '#f84';
    g.fillRect(Math.round(x) - 1, 0, 2, height);
  }

  drawLanes(g, width) {
    g.fillStyle = '#161d2b';
    g.fillRect(0, kPhrases.top, width, kPhrases.height);
    g.fillRect(0, kClouds.top, width, kClouds.height);
    g.fillStyle = '#8899bb';
    g.font = '11px sans-serif';
    g.fillText('apples and arrows (x 0 to 640, top to bottom)', 4, kApples.top + kApples.height - 3);
    g.fillText('clouds', 4, kClouds.top + 12);
    // Where she catches from x 0 to 640: the screen's edges as lines across the apple lane.
    g.strokeStyle = '#2c3850';
    for (const edge of [0, 640]) {
      const y = kApples.top + (edge - kApples.xFrom) / (kApples.xTo - kApples.xFrom) * kApples.height;
      g.beginPath();
      g.moveTo(0, y + 0.5);
      g.lineTo(width, y + 0.5);
      g.stroke();
    }
  }

  drawWave(g, width) {
    const peaks = this.state.peaks;
    g.fillStyle = '#3e5e7e';
    const middle = kWave.top + kWave.height / 2;
    for (let px = 0; px < width; px++) {
      const from = Math.floor(this.frameAt(px));
      const to = Math.max(from + 1, Math.floor(this.frameAt(px + 1)));
      let most = 0;
      // The game plays its music in a loop: so does the waveform.
      for (let f = Math.max(0, from); f < to && peaks.length; f++) most = Math.max(most, peaks[f % peaks.length]);
      const half = most * kWave.height / 2;
      if (half > 0) g.fillRect(px, middle - half, 1, Math.max(1, 2 * half));
    }
  }

  drawRuler(g, width) {
    g.fillStyle = '#232c3e';
    g.fillRect(0, kRuler.top, width, kRuler.height);
    const seconds = kTickSeconds.find(s => s * 60 / this.framesPerPixel >= 80) || kTickSeconds[kTickSeconds.length - 1];
    const step = seconds * 60;
    g.fillStyle = '#ccd';
    g.strokeStyle = '#556';
    g.font = '11px sans-serif';
    for (let frame = Math.ceil(this.startFrame / step) * step; this.pxOf(frame) < width; frame += step) {
      const x = Math.round(this.pxOf(frame)) + 0.5;
      g.beginPath();
      g.moveTo(x, kRuler.top + 14);
      g.lineTo(x, kClouds.top + kClouds.height);
      g.stroke();
      g.fillText(`${+(frame / 60).toFixed(2)} s · ${Math.round(frame)}`, x + 3, kRuler.top + 12);
    }
  }

  drawLines(g, width) {
    const {layout, selected} = this.state;
    for (const place of layout) {
      const at = this.placeOf(place);
      if (!at) continue;
      const x = this.pxOf(place.frame);
      const to = at.to !== null && at.to !== undefined ? this.pxOf(at.to) : x;
      if (to < -60 && x < -60) continue;
      if (x > width + 60) continue;
      const colour = place.read ? kColours[place.kind] : kColours.skipped;
      g.fillStyle = colour;
      g.strokeStyle = colour;
      if (place.kind === 'r') {
        g.globalAlpha = 0.35;
        const top = at.y - 5;
        g.fillRect(x, top, Math.max(2, to - x), kPhrases.rowHeight - 1);
        g.globalAlpha = 1;
        g.fillRect(x, top, 2, kPhrases.rowHeight - 1);
        const note = this.noteOf(place);
        g.fillStyle = '#eef';
        g.font = '10px sans-serif';
        if (note) g.fillText(note, x + 5, top + 9, Math.max(20, to - x - 8));
        g.font = '11px sans-serif';
      } else if (place.kind === 'm') {
        g.fillRect(x - 1, at.y - 4, 2, 8);
      } else if (place.kind === 'y') {
        g.beginPath();
        g.moveTo(x - 5, at.y - 5);
        g.lineTo(x + 5, at.y - 5);
        g.lineTo(x, at.y + 4);
        g.closePath();
        g.fill();
      } else if (place.kind === 'c' || place.kind === 'u') {
        g.fillRect(x, at.y - 4, 26, 8);
      } else {
        if (place.kind === 'e' && Number.isFinite(to)) g.fillRect(x, at.y - 1, to - x, 2);
        g.beginPath();
        g.arc(x, at.y, 5, 0, 2 * Math.PI);
        if (place.read) g.fill();
        else g.stroke();
      }
      if (place.index === selected) {
        g.strokeStyle = '#fff';
        g.lineWidth = 2;
        g.strokeRect(x - 8, at.y - 8, 16, 16);
        g.lineWidth = 1;
      }
    }
  }

  // The note of a phrase: the "m" line just before its "r" line, as the shipped courses write them.
  noteOf(phrase) {
    const before = this.state.layout[phrase.index - 1];
    return before && before.kind === 'm' ? before.text : '';
  }

  hit(px, py) {
    let best = -1;
    let bestDistance = kHitPixels;
    for (const place of this.state.layout) {
      const at = this.placeOf(place);
      if (!at) continue;
      const distance = Math.hypot(this.pxOf(place.frame) - px, at.y - py);
      if (distance <= bestDistance) {
        best = place.index;
        bestDistance = distance;
      }
    }
    return best;
  }

  pointerDown(event) {
    const {offsetX: px, offsetY: py} = event;
    this.canvas.focus();
    const index = py >= kPhrases.top ? this.hit(px, py) : -1;
    if (index < 0) {
      this.drag = {playhead: true};
      this.on.playhead(Math.max(0, Math.round(this.frameAt(px))));
    } else {
      const place = this.state.layout[index];
      this.drag = {index, merge: `drag ${++this.drags}`, grabFrame: this.frameAt(px) - place.frame,
                   lane: this.placeOf(place).lane};
      this.on.select(index);
    }
    this.canvas.setPointerCapture(event.pointerId);
  }

  pointerMove(event) {
    if (!this.drag) return;
    const {offsetX: px, offsetY: py} = event;
    if (this.drag.playhead) {
      this.on.playhead(Math.max(0, Math.round(this.frameAt(px))));
      return;
    }
    const frame = Math.max(0, Math.round(this.frameAt(px) - this.drag.grabFrame));
    const lane = this.drag.lane;
    const x = lane === kPhrases ? null : Math.round(this.xAt(lane, Math.min(lane.top + lane.height, Math.max(lane.top, py))));
    this.on.move(this.drag.index, frame, x, this.drag.merge);
  }

  pointerUp() {
    this.drag = null;
  }

  wheel(event) {
    event.preventDefault();
    if (event.ctrlKey) {
      this.zoom(event.deltaY < 0 ? 1.25 : 0.8, event.offsetX);
      return;
    }
    const delta = Math.abs(event.deltaX) > Math.abs(event.deltaY) ? event.deltaX : event.deltaY;
    this.startFrame += delta * this.framesPerPixel;
    this.draw();
  }
}
