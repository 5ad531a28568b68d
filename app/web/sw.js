// The page's service worker: every file of the game, once fetched, is kept in one cache, so a
// player who opened a level once plays it again without a network. The page and its small
// files are asked of the network first (a new build is seen at once) and taken from the cache
// when there is none; the packages, the wasm and the icons are taken from the cache first.
// VERSION changes with every build (web.sh), so a new build's files replace the old ones.
const VERSION = "wedding-@VERSION@";
const NETWORK_FIRST = /(\/|\.html|\.json|\.webmanifest|wedding\.js)$/;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(VERSION).then(cache =>
    cache.addAll(["./", "index.html", "packages.js", "packages.json", "start.js", "start.data",
                  "wedding.js", "wedding.wasm", "manifest.webmanifest", "icon-48.png"]))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k !== VERSION).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

async function fromNetwork(request) {
  const answer = await fetch(request);
  if (answer.ok) {
    const cache = await caches.open(VERSION);
    await cache.put(request, answer.clone());
  }
  return answer;
}

async function networkFirst(request) {
  try {
    return await fromNetwork(request);
  } catch (offline) {
    const kept = await caches.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw offline;
  }
}

async function cacheFirst(request) {
  const kept = await caches.match(request, { ignoreSearch: true });
  return kept || fromNetwork(request);
}

self.addEventListener("fetch", event => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(NETWORK_FIRST.test(url.pathname) ? networkFirst(event.request)
                                                     : cacheFirst(event.request));
});
