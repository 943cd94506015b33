// Keeps the page working offline: at install every file of the page goes
// into a cache named after their contents, and each request is answered from
// it first. A new build brings a new cache and drops the old one.
const cacheName = '{{version}}';
const files = {{files}};

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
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
