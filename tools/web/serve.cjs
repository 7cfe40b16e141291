// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Serves a folder from 127.0.0.1 as a real static host does: each file with its type, compressed
// with gzip when the browser accepts it and the type is worth it. The tests use it; run alone
// (node serve.cjs FOLDER PORT) it is tools/web/serve.sh's server.
// Like a host's precompressed files, each file is compressed once, before the first request for
// it where it can be: compressing while the browser loads took this machine's cores from the
// page and showed up in its measurements as long tasks of the page's own. Like a host, it tags
// each file, so that a browser asking again for a file it holds gets a short answer.
'use strict';
const fs = require('fs');
const crypto = require('crypto');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.png': 'image/png',
  '.mp3': 'audio/mpeg', '.wav': 'audio/wav', '.txt': 'text/plain; charset=utf-8', '.data': 'application/octet-stream',
};
// Pictures and mp3 are compressed already; the rest (the wasm, the data package) shrinks.
const kCompressed = new Set(['.png', '.mp3']);

// What the server knows of a file: its bytes, their tag (a hash, so a rebuilt file has a new one)
// and their compressed form where that is worth having; made again when the file changes, as a
// test serves a rebuilt file in place of the old.
const knownFiles = new Map();
function known(file, stat) {
  const kept = knownFiles.get(file);
  if (kept && kept.mtimeMs === stat.mtimeMs && kept.size === stat.size) return kept;
  const bytes = fs.readFileSync(file);
  const entry = {
    mtimeMs: stat.mtimeMs, size: stat.size, bytes,
    tag: '"' + crypto.createHash('sha256').update(bytes).digest('base64url').slice(0, 27) + '"',
    compressed: worthCompressing(file) ? zlib.gzipSync(bytes, {level: 9}) : null,
  };
  knownFiles.set(file, entry);
  return entry;
}

function worthCompressing(file) {
  return !kCompressed.has(path.extname(file));
}

function learnFolder(folder) {
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) learnFolder(file);
    else if (entry.isFile()) known(file, fs.statSync(file));
  }
}

// hold(name) may return a promise that the response waits for, for a test of a slow file.
function serve(folder, {port = 0, headers = () => ({}), hold = () => null} = {}) {
  const root = path.resolve(folder);
  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const name = decodeURIComponent(url.pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    const stat = file.startsWith(root + path.sep) && fs.statSync(file, {throwIfNoEntry: false});
    if (!stat || !stat.isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    await hold(name);
    const {bytes, tag, compressed} = known(file, stat);
    const gzip = compressed && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const common = {'Cache-Control': 'no-cache', 'ETag': tag, ...(compressed ? {'Vary': 'Accept-Encoding'} : {}), ...headers(url)};
    // A browser that holds this very file is told so rather than sent it again.
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, common);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream', ...common,
      ...(gzip ? {'Content-Encoding': 'gzip'} : {}),
    });
    response.end(gzip ? compressed : bytes);
  });
  learnFolder(root);
  return new Promise(resolve => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  serve(folder, {port: Number(port)}).then(server => {
    console.log(`Open http://127.0.0.1:${server.address().port}/ in a browser (Ctrl+C stops the server)`);
  });
}
module.exports = {serve};
