// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The native runner's frames as the page's checks compare them: a pass of a script shot by
// lorimell-sim, read back as packed RGB by ImageMagick, and the bytes two such frames differ in.
'use strict';
const fs = require('fs');
const path = require('path');
const {spawnSync} = require('child_process');

// The theatre's strip covers the rows from here down (platform/screens/TheatreOverlay.h).
const kStripTop = 436;

// A working folder for the runner, with the game's data in it.
function runnerFolder(dir) {
  fs.mkdirSync(dir, {recursive: true});
  const data = path.join(dir, 'data');
  if (!fs.existsSync(data)) fs.symlinkSync(path.resolve(__dirname, '../../data'), data);
  return dir;
}

// The runner's frame of the script's pass in the folder `dir`, with the given options (a course
// file, say), as packed RGB.
function runnerShot(dir, options, script, pass) {
  runnerFolder(dir);
  const scriptFile = path.join(dir, 'script.txt');
  const png = path.join(dir, 'shot.png');
  const rgb = path.join(dir, 'shot.rgb');
  fs.writeFileSync(scriptFile, script);
  const shot = spawnSync(process.env.LORIMELL_SIM, ['--dir', dir, ...options, '--script', scriptFile, '--passes',
                                                    String(pass), '--shot', `${pass}:${png}`], {encoding: 'utf8'});
  if (shot.status !== 0) throw new Error(`the runner's shot: ${shot.stdout}${shot.stderr}`);
  const converted = spawnSync('convert', [png, '-depth', '8', `rgb:${rgb}`], {encoding: 'utf8'});
  if (converted.status !== 0) throw new Error(`convert: ${converted.stderr}`);
  return fs.readFileSync(rgb);
}

// Bytes that differ between two 640-pixel-wide frames of packed RGB in their rows above `rows`.
function bytesDiffering(a, b, rows = 480) {
  let differ = 0;
  for (let i = 0; i < rows * 640 * 3; i++) differ += a[i] !== b[i] ? 1 : 0;
  return differ;
}

module.exports = {kStripTop, runnerFolder, runnerShot, bytesDiffering};
