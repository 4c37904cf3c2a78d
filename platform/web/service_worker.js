// The page's service worker: it keeps the page's files so the game starts without a
// network after one visit, and answers every later visit from its own copy, so nothing
// is downloaded again until a new version of the page is put on the server.
//
// The build writes this file into the page folder as sw.js with `version` set to a hash of
// the page's files. A browser looks at sw.js again whenever the page is opened; when it
// differs (a new version was deployed), the new worker fetches the new files into a cache
// of its own, takes over, and drops the old cache. The running game keeps its old files
// (it has read them all by then) and the next reload starts the new version.
'use strict';

const version = '@PAGE_VERSION@';
const cacheName = 'wordgallows-' + version;
// Relative to this file, so the page can live in any folder of a web server.
const files = ['./', 'bridge_codes.js', 'page.js', 'page_language.js', 'storage_notice.js', 'lists_panel.js', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
               'icon-maskable-512.png'];
// The word tool of the word-list panel. The page never loads it before the panel is used,
// but the worker (which starts only once the game waits for the player) fetches it with
// each version, so the panel works offline from the second visit on and after an update.
// A worker that could not fetch it still keeps the game; the tool is then kept the first
// time the panel loads it.
const tool = ['wordtool.js', 'wordtool.wasm'];
// A language's pack (lang/de.pack: its texts, pictures and starter lists) is fetched only
// by a page in that language. The worker keeps the packs the page has used: each one
// fetched through it (the page asks for its pack again once the worker is in charge, when
// it came before the worker), and, in each new version, the new build of every pack the
// version before kept, so a chosen language plays offline across updates.
const packPath = /^lang\/[A-Za-z_]{1,12}\.pack$/;
const inScope = (url) => url.href.startsWith(self.registration.scope) && url.search === '' &&
                         url.href.slice(self.registration.scope.length);
const isPack = (url) => packPath.test(inScope(url) || '');

async function keepPacks(cache, names) {
  for (const name of names) {
    try {
      await cache.add(fresh(name));
    } catch (error) {
      console.warn('A language is not kept for offline use yet:', name, error);
    }
  }
}

// The packs an older version of the page kept.
async function packsKept() {
  const names = new Set();
  for (const name of await caches.keys()) {
    if (!name.startsWith('wordgallows-') || name === cacheName) continue;
    for (const request of await (await caches.open(name)).keys()) {
      const url = new URL(request.url);
      if (isPack(url)) names.add(inScope(url));
    }
  }
  return [...names];
}

// Asked of the server again even where the browser's own cache holds a copy: a copy that
// has not expired may still be of the old version. A server that knows its files answers
// with a short "not modified".
const fresh = (file) => new Request(file, { cache: 'no-cache' });

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.addAll(files.map(fresh));
    try {
      await cache.addAll(tool.map(fresh));
    } catch (error) {
      console.warn('The word tool is not kept for offline use yet:', error);
    }
    await keepPacks(cache, await packsKept());
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('wordgallows-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Every address of the page itself ("?n" for no sound included) is the one page.
  const key = request.mode === 'navigate' ? self.registration.scope : request;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(key, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    const url = new URL(request.url);
    const name = url.pathname.split('/').pop();
    if (response.ok && ((tool.includes(name) && url.search === '') || isPack(url))) {
      await cache.put(request, response.clone());
    }
    return response;
  })());
});
