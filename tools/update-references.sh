#!/usr/bin/env bash
# Makes the reference pictures again from the current build: every sighted player test writes the
# frames it compares into tests/references/ instead of comparing them. Look at every picture git
# shows as changed before committing (git status tests/references).
# Usage: tools/update-references.sh [ctest -R pattern, default: every Sighted case]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release -j"$(nproc)"
WEDDING_UPDATE_REFERENCES=1 ctest --preset release -R "${1:-Sighted}" -j"$(nproc)" --output-on-failure
git status --short tests/references
du -sh tests/references
