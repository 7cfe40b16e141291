// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's service worker: every file of one build in a cache named after that build, so that
// after one visit the page loads and plays with no network, and each tab is served the build it
// began with until it reloads. tools/web/service-worker.sh fills in the build and its files;
// README.md here says how a new build takes over.
'use strict';
const kPrefix = 'lorimell-catch-';
const kCache = kPrefix + '@BUILD@';
const kFiles = ['@FILES@'];

self.addEventListener('install', event => {
  // Asked of the server again rather than taken from the browser's cache, which may still hold
  // the last build's files; a server that knows they are the same answers without them.
  const requests = kFiles.map(file => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(kCache).then(cache => cache.addAll(requests)));
});

// A tab asks for its build's files long after its page came (the wasm and data after the first
// paint, the rest of the data after the first frame): mixed with a newer build's they break the
// game. So each tab is noted in the cache of the build that served it, under its client id, and
// is served from that cache until it reloads, even once a newer build has taken over from
// another tab; a build's cache goes once no open tab is noted in it.
const noteOf = id => new Request(new URL('lorimell-catch-tab/' + encodeURIComponent(id), self.registration.scope));
const idOfNote = request => decodeURIComponent(new URL(request.url).pathname.split('/lorimell-catch-tab/')[1] || '');

async function note(id, build) {
  if (id) await (await caches.open(build)).put(noteOf(id), new Response(build));
}

// The build whose files a request is answered from: the one its tab is noted with, else this
// worker's (a page this worker serves, or one that came from the network before it took over).
async function buildOf(event) {
  if (event.request.mode === 'navigate') {
    await note(event.resultingClientId, kCache);
    return kCache;
  }
  const id = event.clientId;
  if (!id) return kCache;
  const noted = await caches.match(noteOf(id));
  if (noted) return noted.text();
  await note(id, kCache);
  return kCache;
}

// The notes of closed tabs go, and with them every older build none of the open tabs runs.
let pruning = null;
function prune() {
  pruning ??= (async () => {
    for (const name of await caches.keys()) {
      if (!name.startsWith(kPrefix)) continue;
      const cache = await caches.open(name);
      let inUse = false;
      for (const request of await cache.keys()) {
        if (!request.url.includes('/lorimell-catch-tab/')) continue;
        if (await self.clients.get(idOfNote(request))) inUse = true;
        else await cache.delete(request);
      }
      if (!inUse && name !== kCache) await caches.delete(name);
    }
  })().catch(() => {}).finally(() => pruning = null);
  return pruning;
}

// Once this build serves the page, the caches of the builds before it go when no tab runs
// them. A page of the first visit is served from then on too, and so is told of the next build
// as a later visit's page is: it came from the server this build was fetched from, and is noted
// with it.
self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const client of await self.clients.matchAll({type: 'window', includeUncontrolled: true}))
      if (!await caches.match(noteOf(client.id))) await note(client.id, kCache);
    await self.clients.claim();
    await prune();
  })());
});

// A page still running the last build fetches that build's files until the player reloads it.
self.addEventListener('message', event => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  const answer = buildOf(event).then(async build => {
    const cached = await caches.match(event.request, {cacheName: build});
    return cached || fetch(event.request);
  });
  event.respondWith(answer);
  // A tab that has just reloaded leaves its old page's note behind: looked at a second after a
  // page's requests, by when the page it replaced has gone.
  if (event.request.mode !== 'navigate') event.waitUntil(pruneSoon());
});
let pruneLater = null;
function pruneSoon() {
  pruneLater ??= new Promise(resolve => setTimeout(resolve, 1000)).then(() => {
    pruneLater = null;
    return prune();
  });
  return pruneLater;
}
