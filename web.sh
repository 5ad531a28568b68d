#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, wedding.js, wedding.wasm, the
# content's packages, the web app manifest, icons and service worker, each with its gzip and
# brotli twins) and serves it on localhost:${PORT:-8080} as a hosting server should
# (app/web/serve.py). --build-only builds and exits. JOBS=N limits the compile's jobs.
# WEDDING_WEB_PROFILE=1 builds into build/web-profile/ instead, the wasm keeping its function
# names for a browser's profiler (tools/web-profile.py).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --web
export NODE_PATH=/usr/share/nodejs
./tools/web-deps.sh build/web-deps
out=build/web obj=build/web-obj profile=OFF
if [ "${WEDDING_WEB_PROFILE:-0}" = 1 ]; then out=build/web-profile obj=build/web-profile-obj profile=ON; fi
emcmake cmake -S . -B "$obj" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DWEDDING_BUILD_TESTS=OFF -DWEDDING_BUILD_BENCH=OFF -DWEDDING_WEB_DEPS="$PWD/build/web-deps" \
  -DWEDDING_CONTENT_DIR="$PWD/build/release/assets" -DWEDDING_WEB_PROFILE="$profile" >/dev/null
cmake --build "$obj" -j"${JOBS:-$(nproc)}"
rm -rf "$out" && mkdir -p "$out"
cp "$obj/wedding.js" "$obj/wedding.wasm" "$out/"
cp app/web/index.html app/web/packages.js app/web/manifest.webmanifest "$out"/
python3 app/web/packages.py build/release/assets "$out" build/web-webp
python3 app/web/icons.py "$out"
# The service worker's cache is named after what it caches, so a new build replaces it.
version="$(cat "$out"/*.js "$out"/*.json "$out"/wedding.wasm | sha256sum | cut -c1-16)"
sed "s/@VERSION@/${version}/" app/web/sw.js >"$out"/sw.js
app/web/compress.sh "$out"
echo "web build: $(du -sh "$out" | cut -f1) in $out/"
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
port="${PORT:-8080}"
echo "serving on http://localhost:${port}/ (Ctrl-C stops)"
exec python3 app/web/serve.py "$out" "$port"
