// Keeps the page working offline: at install every file of the page goes
// into a cache named after their contents, and each request is answered from
// it first. A new build brings a new cache and drops the old one. The files
// come from the network itself, never from the browser's HTTP cache, which
// may still hold the last build's.
const cacheName = '{{version}}';
const files = {{files}};

self.addEventListener('install', (event) => {
  const fresh = files.map((file) => new Request(file, {cache: 'reload'}));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, {ignoreSearch: true})
    .then((cached) => cached ?? fetch(event.request)));
});
