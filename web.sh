#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, wedding.js, wedding.wasm, the
# content's packages, the web app manifest, icons and service worker, each with its gzip and
# brotli twins) and serves it on localhost:${PORT:-8080} as a hosting server should
# (app/web/serve.py). --build-only builds and exits. JOBS=N limits the compile's jobs.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --web
export NODE_PATH=/usr/share/nodejs
./tools/web-deps.sh build/web-deps
emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DWEDDING_BUILD_TESTS=OFF -DWEDDING_BUILD_BENCH=OFF -DWEDDING_WEB_DEPS="$PWD/build/web-deps" \
  -DWEDDING_CONTENT_DIR="$PWD/build/release/assets" >/dev/null
cmake --build build/web-obj -j"${JOBS:-$(nproc)}"
rm -rf build/web && mkdir -p build/web
cp build/web-obj/wedding.js build/web-obj/wedding.wasm build/web/
cp app/web/index.html app/web/packages.js app/web/manifest.webmanifest build/web/
python3 app/web/packages.py build/release/assets build/web build/web-webp
python3 app/web/icons.py build/web
# The service worker's cache is named after what it caches, so a new build replaces it.
version="$(cat build/web/*.js build/web/*.json build/web/wedding.wasm | sha256sum | cut -c1-16)"
sed "s/@VERSION@/${version}/" app/web/sw.js >build/web/sw.js
app/web/compress.sh build/web
echo "web build: $(du -sh build/web | cut -f1) in build/web/"
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
port="${PORT:-8080}"
echo "serving on http://localhost:${port}/ (Ctrl-C stops)"
exec python3 app/web/serve.py build/web "$port"
