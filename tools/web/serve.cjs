// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Serves a folder from 127.0.0.1 as a real static host does: each file with its type, compressed
// with gzip when the browser accepts it and the type is worth it. The tests use it; run alone
// (node serve.cjs FOLDER PORT) it is tools/web/serve.sh's server.
'use strict';
const fs = require('fs');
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

// hold(name) may return a promise that the response waits for, for a test of a slow file.
function serve(folder, {port = 0, headers = () => ({}), hold = () => null} = {}) {
  const root = path.resolve(folder);
  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const name = decodeURIComponent(url.pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    await hold(name);
    const extension = path.extname(file);
    const gzip = !kCompressed.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    response.writeHead(200, {
      'Content-Type': kTypes[extension] || 'application/octet-stream', 'Cache-Control': 'no-cache',
      ...(gzip ? {'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding'} : {}), ...headers(url),
    });
    const body = fs.createReadStream(file);
    (gzip ? body.pipe(zlib.createGzip()) : body).pipe(response);
  });
  return new Promise(resolve => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  serve(folder, {port: Number(port)}).then(server => {
    console.log(`Open http://127.0.0.1:${server.address().port}/ in a browser (Ctrl+C stops the server)`);
  });
}
module.exports = {serve};
