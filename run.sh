#!/usr/bin/env bash
# Installs everything the game needs, builds it and opens the game window.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec ./build/release/wedding "$@"
