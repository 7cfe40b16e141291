// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// A course file as the studio edits it: its lines byte for byte, what each says, edits, undo.
'use strict';
(function (exports) {
  // The game reads at most this much of a course; a bigger file is surely not one.
  const kMaxBytes = 4 * 1024 * 1024;

  const kFields = {
    a: ['frame', 'x', 'y', 'vx', 'vy'],
    c: ['frame', 'x', 'y', 'vx', 'vy'],
    u: ['frame', 'x', 'y', 'vx', 'vy'],
    e: ['frame', 'end', 'x', 'y', 'vx', 'vy'],
    y: ['frame', 'x'],
    r: ['base'],
    m: ['frame', 'text'],
    comment: ['text'],
  };
  const kSeparators = {a: ',,,,,', c: ',,,,,', u: ',,,,,', e: ',:,,,,', y: ',,', r: ',', m: ',,', comment: ''};
  const kReals = new Set(['vx', 'vy']);
  // Fields the game's reader needs, the letter counted: an "e" line may leave out its VY.
  const kNeeded = {a: 6, c: 6, u: 6, e: 6, y: 3, r: 2};
  // The numbers as "%d" and "%lf" read them, leading blanks included (stage/NumberFields.h).
  const kInt = /^[ \t\r\n\v\f]*[+-]?\d+/;
  const kReal = /^[ \t\r\n\v\f]*[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;
  const kBlanks = /^[ \t\r\n\v\f]*/;

  class CourseFileError extends Error {}

  // The loader looks at the first byte alone: an indented or upper-case letter is a comment.
  function kindOf(text) {
    return text.length > 0 && 'aecuyrm'.includes(text[0]) ? text[0] : 'comment';
  }

  // How far the game's own reader gets: each field directly behind its separator.
  function fieldsTheGameReads(text, kind) {
    let cursor = 1;
    let read = 1;
    const names = kFields[kind];
    for (let i = 0; i < names.length; i++) {
      if (text[cursor] !== kSeparators[kind][i]) break;
      const match = (kReals.has(names[i]) ? kReal : kInt).exec(text.slice(cursor + 1));
      if (!match) break;
      if (!kReals.has(names[i]) && Math.abs(Number(match[0])) > 2147483647) break;
      cursor += 1 + match[0].length;
      read++;
    }
    return read;
  }

  // One line's kind and fields, each field with the part of the line its value is written in
  // (a number's own characters; the rest of the line after it stays as written).
  function parseLine(text) {
    const kind = kindOf(text);
    const names = kFields[kind];
    const separators = kSeparators[kind];
    const fields = {};
    if (kind === 'comment') {
      fields.text = {start: 0, end: text.length, value: text};
      return {kind, fields, read: true};
    }
    let position = 1;
    for (let i = 0; i < names.length; i++) {
      const at = text.indexOf(separators[i], position);
      if (at < 0) break;
      const start = at + 1;
      const next = i + 1 < names.length ? text.indexOf(separators[i + 1], start) : -1;
      const spanEnd = next < 0 ? text.length : next;
      const name = names[i];
      if (name === 'text') {
        fields.text = {start, end: text.length, value: text.slice(start)};
        break;
      }
      const span = text.slice(start, spanEnd);
      const blanks = kBlanks.exec(span)[0].length;
      const number = (kReals.has(name) ? kReal : kInt).exec(span);
      const tokenEnd = number ? number[0].length : blanks + (/^[^ \t\r\n\v\f]*/.exec(span.slice(blanks))[0].length);
      fields[name] = {start: start + blanks, end: start + tokenEnd, value: number ? Number(number[0]) : NaN};
      position = start;
    }
    return {kind, fields, read: fieldsTheGameReads(text, kind) >= kNeeded[kind] || kind === 'm'};
  }

  // Lines end at LF or CR LF, each keeping its own end; the last may have none.
  function splitLines(text) {
    const lines = [];
    let start = 0;
    while (start < text.length) {
      const lf = text.indexOf('\n', start);
      if (lf < 0) {
        lines.push({text: text.slice(start), end: ''});
        break;
      }
      const crlf = lf > start && text[lf - 1] === '\r';
      lines.push({text: text.slice(start, crlf ? lf - 1 : lf), end: crlf ? '\r\n' : '\n'});
      start = lf + 1;
    }
    return lines;
  }

  // Bytes to text with nothing lost: UTF-8 when they are that, else one character per byte.
  function decode(bytes, name) {
    if (bytes.length > kMaxBytes) {
      throw new CourseFileError(`${name} is ${(bytes.length / 1048576).toFixed(1)} MB: a course file is at most 4 MB`);
    }
    let controls = 0;
    for (const byte of bytes) {
      if (byte === 0) throw new CourseFileError(`${name} is not a course file: it holds binary data`);
      if (byte < 32 && byte !== 9 && byte !== 10 && byte !== 13) controls++;
    }
    if (controls > bytes.length / 100) throw new CourseFileError(`${name} is not a course file: it holds binary data`);
    try {
      return {text: new TextDecoder('utf-8', {fatal: true, ignoreBOM: true}).decode(bytes), encoding: 'utf-8'};
    } catch {
      let text = '';
      for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
      return {text, encoding: 'latin1'};
    }
  }

  function encode(text, encoding) {
    if (encoding === 'utf-8') return new TextEncoder().encode(text);
    return Uint8Array.from(text, c => c.charCodeAt(0));
  }

  const roundNumber = value => String(Math.round(value));

  class CourseText {
    constructor(text = '', encoding = 'utf-8') {
      this.lines = splitLines(text).map(line => ({...line, parsed: parseLine(line.text)}));
      this.encoding = encoding;
      this.undone = [];
      this.done = [];
    }

    static fromBytes(bytes, name) {
      const {text, encoding} = decode(bytes, name);
      return new CourseText(text, encoding);
    }

    toText() {
      return this.lines.map(line => line.text + line.end).join('');
    }
    toBytes() {
      return encode(this.toText(), this.encoding);
    }

    // New lines end as most of the file's do; a file with none gets the game's own CR LF.
    lineEnd() {
      let lf = 0;
      let crlf = 0;
      for (const line of this.lines) {
        if (line.end === '\n') lf++;
        else if (line.end === '\r\n') crlf++;
      }
      return lf > crlf ? '\n' : '\r\n';
    }

    // Every line with where the game puts it: its base frame from the "r" lines read before it,
    // its frame and end frame counted from there, and the "r" line of its phrase (-1 for none).
    layout() {
      let base = 0;
      let phrase = -1;
      return this.lines.map((line, index) => {
        const {kind, fields, read} = line.parsed;
        if (kind === 'r' && read) {
          base = fields.base.value;
          phrase = index;
          return {index, kind, read, base, phrase, frame: base};
        }
        const at = name => (fields[name] ? fields[name].value : NaN);
        return {
          index, kind, read, base, phrase,
          frame: base + at('frame'), end: base + at('end'), x: at('x'), y: at('y'), vx: at('vx'), vy: at('vy'),
          text: fields.text ? fields.text.value : '',
        };
      });
    }

    // Each edit is one splice of whole lines, kept with the lines it took out so that undo
    // puts them back as they were. Edits with the same `merge` key in a row (the steps of one
    // drag, the keys typed into one field) undo as one.
    splice(start, count, texts, merge, select) {
      const added = texts.map(line => ({...line, parsed: parseLine(line.text)}));
      const removed = this.lines.splice(start, count, ...added);
      const last = this.done[this.done.length - 1];
      if (merge && last && last.merge === merge && last.start === start && last.added.length === count) {
        last.added = added;
      } else {
        this.done.push({start, removed, added, merge, select});
      }
      this.undone = [];
      return select;
    }

    undo() {
      const edit = this.done.pop();
      if (!edit) return null;
      this.lines.splice(edit.start, edit.added.length, ...edit.removed);
      this.undone.push(edit);
      return edit.select;
    }
    redo() {
      const edit = this.undone.pop();
      if (!edit) return null;
      this.lines.splice(edit.start, edit.removed.length, ...edit.added);
      this.done.push(edit);
      return edit.select;
    }

    replaceText(index, text, merge) {
      return this.splice(index, 1, [{text, end: this.lines[index].end}], merge, index);
    }

    // Writes one field's value in place of the old one; a field the line lacks is added after
    // the fields it has (any missing between them as 0).
    setField(index, name, value, merge) {
      const text = this.lines[index].text;
      const {kind, fields} = this.lines[index].parsed;
      const names = kFields[kind];
      const field = fields[name];
      if (!names.includes(name)) throw new RangeError(`a ${kind} line has no ${name}`);
      if (field) return this.replaceText(index, text.slice(0, field.start) + value + text.slice(field.end), merge);
      let suffix = '';
      for (let i = names.findIndex(n => !fields[n]); i <= names.indexOf(name); i++) {
        suffix += kSeparators[kind][i] + (names[i] === name ? value : '0');
      }
      return this.replaceText(index, text + suffix, merge);
    }

    // Moves a line to an absolute frame (and an x where it has one). The file's frames count
    // from the phrase's base, so that is what is written; an "e" line keeps its time in play,
    // and an "r" line moves its whole phrase.
    move(index, frame, x, merge) {
      const {kind, fields, read} = this.lines[index].parsed;
      if (kind === 'comment') return index;
      const place = this.layout()[index];
      let text = this.lines[index].text;
      const writes = [];
      if (kind === 'r') {
        writes.push(['base', roundNumber(frame)]);
      } else if (fields.frame) {
        const relative = Math.round(frame) - place.base;
        writes.push(['frame', String(relative)]);
        if (kind === 'e' && fields.end && read) writes.push(['end', String(fields.end.value + relative - fields.frame.value)]);
      }
      if (x !== null && 'x' in fields) writes.push(['x', roundNumber(x)]);
      // From the line's end backwards, so that each field's place is still where parsing found it.
      writes.sort((p, q) => fields[q[0]].start - fields[p[0]].start);
      for (const [name, value] of writes) text = text.slice(0, fields[name].start) + value + text.slice(fields[name].end);
      return this.replaceText(index, text, merge);
    }

    // An apple at an absolute frame and x, in the phrase whose base is the latest at or before
    // that frame, after the lines of that phrase played no later; it falls as the apple line
    // before it does (0, 0, 3 when there is none).
    addApple(frame, x) {
      const layout = this.layout();
      let phrase = -1;
      for (const place of layout) {
        if (place.kind === 'r' && place.read && place.base <= frame && (phrase < 0 || place.base >= layout[phrase].base)) {
          phrase = place.index;
        }
      }
      const base = phrase < 0 ? 0 : layout[phrase].base;
      let after = phrase;
      for (let i = phrase + 1; i < layout.length && !(layout[i].kind === 'r' && layout[i].read); i++) {
        if (layout[i].kind !== 'comment' && layout[i].kind !== 'm' && layout[i].frame <= frame) after = i;
      }
      if (phrase < 0 && after < 0) after = layout.length - 1;
      let fall = '0,0,3';
      for (let i = after; i >= 0; i--) {
        const {kind, fields, read} = this.lines[i].parsed;
        if (kind === 'a' && read) {
          const text = this.lines[i].text;
          fall = text.slice(fields.y.start, fields.vy.end);
          break;
        }
      }
      const apple = {text: `a,${Math.round(frame) - base},${roundNumber(x)},${fall}`, end: this.lineEnd()};
      const at = after + 1;
      // The file's last line may have no end: the apple takes its place as the last line.
      if (at === this.lines.length && at > 0 && this.lines[at - 1].end === '') {
        const previous = this.lines[at - 1];
        return this.splice(at - 1, 1, [{text: previous.text, end: apple.end}, {text: apple.text, end: ''}], null, at);
      }
      return this.splice(at, 0, [apple], null, at);
    }

    // Takes a line out; when it was the last and had no line end, the one before it loses its
    // end too, so that the file still ends as it did.
    remove(index) {
      const last = index === this.lines.length - 1;
      if (last && index > 0 && this.lines[index].end === '') {
        const previous = this.lines[index - 1];
        return this.splice(index - 1, 2, [{text: previous.text, end: ''}], null, index - 1);
      }
      return this.splice(index, 1, [], null, Math.min(index, this.lines.length - 2));
    }

    // The studio's line holding the start of each piece the game reads, by the game's 1-based
    // number (index 0 unused): its reader ends a piece only at CR LF, or after 254 bytes.
    gameLineStarts() {
      const lineOfByte = [];
      const bytes = [];
      this.lines.forEach((line, index) => {
        for (const byte of encode(line.text + line.end, this.encoding)) {
          bytes.push(byte);
          lineOfByte.push(index);
        }
      });
      const starts = [null];
      for (let at = 0; at < bytes.length;) {
        starts.push(lineOfByte[at]);
        for (let length = 0; at < bytes.length; at++, length++) {
          if (bytes[at] === 13 && bytes[at + 1] === 10) {
            at += 2;
            break;
          }
          if (length === 254) break;
        }
      }
      return starts;
    }
  }

  exports.CourseText = CourseText;
  exports.CourseFileError = CourseFileError;
  exports.kFields = kFields;
  exports.kMaxBytes = kMaxBytes;
})(typeof module === 'object' ? module.exports : (globalThis.CourseTextModule = {}));
