#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, wedding.js, wedding.wasm and the
# preloaded content) and serves it on localhost:${PORT:-8080}. --build-only builds and exits.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --web
export NODE_PATH=/usr/share/nodejs
./tools/web-deps.sh build/web-deps
emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DWEDDING_BUILD_TESTS=OFF -DWEDDING_BUILD_BENCH=OFF -DWEDDING_WEB_DEPS="$PWD/build/web-deps" \
  -DWEDDING_CONTENT_DIR="$PWD/build/release/assets" >/dev/null
cmake --build build/web-obj -j"$(nproc)"
mkdir -p build/web
cp build/web-obj/wedding.js build/web-obj/wedding.wasm build/web-obj/wedding.data build/web/
cp app/web/index.html build/web/index.html
echo "web build: $(du -sh build/web | cut -f1) in build/web/"
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
port="${PORT:-8080}"
echo "serving on http://localhost:${port}/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
