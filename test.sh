#!/usr/bin/env bash
# Installs everything, builds the game and its content, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
ctest --preset release --no-tests=error "$@"
