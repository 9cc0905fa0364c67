// Keeps the page's files for offline use. Every build of the page lists its
// files and a version in offline-files.js; a new version replaces the old
// copies. Links differ only in their fragment, so one cached page serves all.
importScripts('offline-files.js');

const cacheName = `hexwright-${self.offlineVersion}`;

// A first install keeps the files the page that asked for it has just loaded
// as the browser holds them, since a host that sends no validators would
// send them all again: a copy the host sent no earlier than that page (by
// the host's Date) is this visit's. The rest, and an update's files (the
// browser may hold an older version's), come from the host.
const held = (url) => fetch(url, { cache: 'force-cache' });
const sentAt = (response) => Date.parse(response.headers.get('Date'));
async function keepFirst(cache) {
  const windows = await self.clients.matchAll({ includeUncontrolled: true, type: 'window' });
  const pages = await Promise.all(['./', ...windows.map(({ url }) => url.split('#')[0])].map(held));
  const since = Math.max(...pages.map(sentAt));
  const responses = await Promise.all(self.offlineFiles.map(async (file) => {
    const response = file === './' ? pages[0] : await held(file);
    return sentAt(response) >= since ? response : fetch(file);
  }));
  if (responses.some((response) => !response.ok)) throw new Error('the page\'s files could not all be kept');
  await Promise.all(responses.map((response, i) => cache.put(self.offlineFiles[i], response)));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const first = !(await caches.keys()).some((name) => name.startsWith('hexwright-') && name !== cacheName);
    const cache = await caches.open(cacheName);
    await (first ? keepFirst(cache) : cache.addAll(self.offlineFiles));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('hexwright-') && name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((cached) => cached ?? fetch(event.request)));
});
