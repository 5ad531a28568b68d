#!/usr/bin/env bash
# Installs everything, builds the game (desktop and browser) and its content, and runs the whole
# test suite.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh --web
cmake --preset release
cmake --build --preset release -j"$(nproc)"
./web.sh --build-only
ctest --preset release --no-tests=error "$@"
