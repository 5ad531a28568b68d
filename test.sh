#!/usr/bin/env bash
# Installs everything, builds the game (desktop and browser) and its content, and runs the whole
# test suite, the short fuzz runs included.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --web
cmake --preset release
cmake --build --preset release -j"$(nproc)"
./web.sh --build-only
# The fuzz targets (clang, ASan, UBSan) run a few seconds each over their seed corpora.
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz --no-tests=error
ctest --preset release --no-tests=error "$@"
