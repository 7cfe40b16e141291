// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's course text in node: files kept byte for byte, and each edit's text worked out by hand.
// Usage: node course-text-test.cjs REPOSITORY
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const test = require('node:test');

const root = path.resolve(process.argv[2] || path.join(__dirname, '../..'));
const {CourseText, CourseFileError} = require(path.join(root, 'platform/studio/course-text.js'));
const fixturePath = path.join(root, 'tests/studio/every-kind.txt');
const fixture = fs.readFileSync(fixturePath, 'latin1');
const open = text => CourseText.fromBytes(Buffer.from(text, 'latin1'), 'every-kind.txt');
const lineOf = (course, text) => course.lines.findIndex(line => line.text === text);

test('the shipped courses and the fixture come back byte for byte', () => {
  for (const file of ['data/NormalEventList.txt', 'data/ExtraEventList.txt', 'tests/studio/every-kind.txt']) {
    const bytes = fs.readFileSync(path.join(root, file));
    const back = CourseText.fromBytes(bytes, file).toBytes();
    assert.ok(Buffer.from(back).equals(bytes), file);
  }
});

test('text that is not UTF-8, a byte order mark and a file of line ends alone come back as they were', () => {
  for (const bytes of [Buffer.from('# caf\xe9\r\na,1,2,3,4,5', 'latin1'), Buffer.from('\ufeffr,0\n\n', 'utf8'),
                       Buffer.from('\r\n\n\r\r\n', 'latin1'), Buffer.alloc(0)]) {
    assert.ok(Buffer.from(CourseText.fromBytes(bytes, 'x').toBytes()).equals(bytes), JSON.stringify(bytes.toString('latin1')));
  }
});

test('each line has its kind, whether the game reads it, and its own end', () => {
  const course = open(fixture);
  const seen = course.lines.map(line => [line.parsed.kind, line.parsed.read, line.end]);
  assert.deepEqual(seen, [
    ['comment', true, '\r\n'], ['comment', true, '\r\n'], ['comment', true, '\r\n'], ['comment', true, '\r\n'],
    ['m', true, '\r\n'], ['r', true, '\r\n'], ['y', true, '\r\n'], ['a', true, '\r\n'],
    ['e', true, '\r\n'],  // "%d" skips the blank before 120
    ['c', true, '\r\n'], ['u', true, '\r\n'], ['comment', true, '\r\n'], ['comment', true, '\n'],
    ['r', false, '\r\n'], ['r', true, '\r\n'], ['a', true, '\r\n'],
    ['y', false, '\r\n'],  // no x
    ['a', true, ''],
  ]);
});

test('the layout counts frames from the phrase\'s base; an "r" without a number keeps the base', () => {
  const layout = open(fixture).layout();
  const at = index => [layout[index].frame, layout[index].x];
  assert.deepEqual(at(6), [100, 320]);
  assert.deepEqual(at(8), [120, 120]);
  assert.equal(layout[8].end, 420);
  assert.deepEqual(at(14), [1000, undefined]);
  assert.deepEqual(at(15), [1010, 200]);
  assert.equal(layout[15].phrase, 14);
  assert.equal(layout[10].phrase, 5);
});

test('an apple added at a frame goes into its phrase after the lines played no later, falling as the one before', () => {
  const course = open(fixture);
  assert.equal(course.addApple(1030, 300), 17);
  assert.equal(course.toText(), fixture.replace('y,10\r\n', 'y,10\r\na,30,300,0,0,3\r\n'));
  const end = open(fixture);
  end.addApple(2000, 99.6);
  assert.equal(end.toText(), fixture + '\r\na,1000,100,0,0,3.5');
});

test('new lines end as most of the file\'s lines do', () => {
  const course = open('r,0\na,10,20,0,0,2\n');
  course.addApple(40, 50);
  assert.equal(course.toText(), 'r,0\na,10,20,0,0,2\na,40,50,0,0,2\n');
  const empty = open('');
  empty.addApple(5, 6);
  assert.equal(empty.toText(), 'a,5,6,0,0,3\r\n');
});

test('a drag writes the frame counted from the base and the x, and nothing else of the line', () => {
  const course = open(fixture);
  course.move(8, 150, 200.4, 'drag 1');
  assert.equal(course.toText(), fixture.replace('e,20:320, 120,', 'e,50:350, 200,'));
  course.move(8, 90, 210, 'drag 1');
  assert.equal(course.toText(), fixture.replace('e,20:320, 120,', 'e,-10:290, 210,'));
  course.move(10, 300, 10);
  assert.equal(course.toText(), fixture.replace('e,20:320, 120,', 'e,-10:290, 210,').replace('u,5,640,', 'u,200,10,'));
  const phrase = open(fixture);
  phrase.move(14, 1200, 0);
  assert.equal(phrase.toText(), fixture.replace('r,1000', 'r,1200'));
});

test('the form writes one field in place, and a field the line lacks after the others', () => {
  const course = open(fixture);
  course.setField(10, 'vy', '0.25');
  course.setField(16, 'x', '300');
  course.setField(4, 'text', 'a slow start');
  course.replaceText(11, 'a,1,2,3,4,5');
  assert.equal(course.toText(), fixture.replace('-0.6,0   #', '-0.6,0.25   #').replace('y,10\r\n', 'y,10,300\r\n')
                                         .replace('m,0,warm up', 'm,0,a slow start').replace('  a,1,2', 'a,1,2'));
  const short = open('e,5');
  short.setField(0, 'vx', '1.5');
  assert.equal(short.toText(), 'e,5:0,0,0,1.5');
});

test('undo takes back each edit, a drag as one, and redo does it again', () => {
  const course = open(fixture);
  course.move(7, 200, 100, 'drag 2');
  course.move(7, 210, 110, 'drag 2');
  course.addApple(1030, 300);
  course.remove(lineOf(course, 'c,0,-60,40,0.35,0'));
  const edited = fixture.replace('a,70,320,', 'a,110,110,').replace('y,10\r\n', 'y,10\r\na,30,300,0,0,3\r\n')
                        .replace('c,0,-60,40,0.35,0\r\n', '');
  assert.equal(course.toText(), edited);
  course.undo();
  course.undo();
  assert.equal(course.toText(), fixture.replace('a,70,320,', 'a,110,110,'));
  course.undo();
  assert.equal(course.toText(), fixture);
  assert.equal(course.undo(), null);
  course.redo();
  course.redo();
  course.redo();
  assert.equal(course.toText(), edited);
  assert.equal(course.redo(), null);
  course.undo();
  course.setField(0, 'text', '#');
  assert.equal(course.redo(), null, 'an edit after an undo leaves nothing to redo');
});

test('the last line taken out leaves the file without a final line end, as it was', () => {
  const course = open(fixture);
  course.remove(17);
  assert.equal(course.toText(), fixture.replace('y,10\r\na,60,440,0,0,3.5', 'y,10'));
  course.undo();
  assert.equal(course.toText(), fixture);
});

test('the game\'s line numbers: a lone LF joins two lines, and a piece ends after 254 bytes', () => {
  const starts = open(fixture).gameLineStarts();
  assert.deepEqual(starts, [null, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17]);
  // 255 bytes: the reader takes 254 (platform/files/DataFile.cpp), then the last with its CR LF.
  const long = open('#' + 'x'.repeat(254) + '\r\na,1,2,3,4,5');
  assert.deepEqual(long.gameLineStarts(), [null, 0, 0, 1]);
  assert.deepEqual(open('#' + 'x'.repeat(253) + '\r\na').gameLineStarts(), [null, 0, 1]);
});

test('a file too big or of binary data is refused with the reason', () => {
  assert.throws(() => CourseText.fromBytes(new Uint8Array(10 * 1024 * 1024), 'big.txt'),
                error => error instanceof CourseFileError && error.message === 'big.txt is 10.0 MB: a course file is at most 4 MB');
  assert.throws(() => CourseText.fromBytes(Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0, 1), 'a.png'),
                error => error instanceof CourseFileError && error.message === 'a.png is not a course file: it holds binary data');
  assert.throws(() => CourseText.fromBytes(Buffer.from('r,0\r\n'.repeat(100) + '\0'), 'nul.txt'),
                error => error instanceof CourseFileError && error.message === 'nul.txt is not a course file: it holds binary data');
});
