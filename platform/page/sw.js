// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The page's service worker: every file of one build in a cache named after that build, so that
// after one visit the page loads and plays with no network. tools/web/service-worker.sh fills in
// the build and its files; README.md here says how a new build takes over.
'use strict';
const kCache = 'lorimell-catch-@BUILD@';
const kFiles = ['@FILES@'];

self.addEventListener('install', event => {
  // Asked of the server again rather than taken from the browser's cache, which may still hold
  // the last build's files; a server that knows they are the same answers without them.
  const requests = kFiles.map(file => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(kCache).then(cache => cache.addAll(requests)));
});

// Once this build serves the page, the caches of the builds before it go. A page of the first
// visit is served from then on too, and so is told of the next build as a later visit's page is.
self.addEventListener('activate', event => {
  const older = names => names.filter(name => name.startsWith('lorimell-catch-') && name !== kCache);
  event.waitUntil(caches.keys()
      .then(names => Promise.all(older(names).map(name => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// A page still running the last build fetches that build's files until the player reloads it.
self.addEventListener('message', event => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, {cacheName: kCache}).then(cached => cached || fetch(event.request)));
});
