// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The form of the selected line: every field of its kind, the line's whole text, and its deletion.
'use strict';

const kKindNames = {
  a: 'apple', e: 'apple that leaves', c: 'cloud behind', u: 'cloud in front', y: 'arrow', r: 'phrase base', m: 'note',
  comment: 'comment',
};
const kFieldLabels = {
  frame: 'Frame', end: 'End frame', x: 'X', y: 'Y', vx: 'VX', vy: 'VY', base: 'Base frame', text: 'Text',
};

class StudioForm {
  // on: {field(index, name, value), text(index, text), remove(index)}
  constructor(container, on) {
    this.container = container;
    this.on = on;
    this.shown = null;  // {index, kind} of the form on the page
  }

  show(course, index, place) {
    if (index < 0 || index >= course.lines.length) {
      this.shown = null;
      this.container.replaceChildren(Object.assign(document.createElement('h2'), {textContent: 'No line selected'}));
      return;
    }
    const line = course.lines[index];
    const {kind, fields, read} = line.parsed;
    if (!this.shown || this.shown.index !== index || this.shown.kind !== kind) this.build(index, kind);
    // The field being typed in keeps what is typed; the others follow the line.
    for (const [name, input] of this.inputs) {
      if (input === document.activeElement) continue;
      if (name === 'line') input.value = line.text;
      else input.value = fields[name] ? line.text.slice(fields[name].start, fields[name].end) : '';
    }
    const notes = [`line ${index + 1}`];
    if (Number.isFinite(place.frame)) notes.push(`at frame ${place.frame} (${(place.frame / 60).toFixed(2)} s)`);
    if (place.phrase >= 0 && kind !== 'r') notes.push(`base ${place.base}`);
    if (!read) notes.push('the game skips it or reads it in part');
    if (line.end === '\n') notes.push('ends in a lone LF: the game reads the next line as part of this one');
    this.where.textContent = notes.join(', ');
  }

  build(index, kind) {
    this.shown = {index, kind};
    this.inputs = new Map();
    const heading = Object.assign(document.createElement('h2'), {textContent: `Selected line: ${kKindNames[kind]}`});
    this.where = Object.assign(document.createElement('div'), {className: 'where'});
    const rows = [];
    const add = (name, label, onInput) => {
      const row = document.createElement('label');
      const input = Object.assign(document.createElement('input'), {type: 'text', spellcheck: false});
      input.dataset.field = name;
      input.addEventListener('input', () => onInput(input.value));
      row.append(label, input);
      rows.push(row);
      this.inputs.set(name, input);
    };
    if (kind !== 'comment') {
      for (const name of CourseTextModule.kFields[kind]) {
        add(name, kFieldLabels[name], value => this.on.field(index, name, value));
      }
    }
    add('line', 'Line text', value => this.on.text(index, value));
    const remove = Object.assign(document.createElement('button'), {textContent: 'Delete line', title: 'Delete'});
    remove.addEventListener('click', () => this.on.remove(index));
    this.container.replaceChildren(heading, this.where, ...rows, remove);
  }
}
