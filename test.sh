#!/usr/bin/env bash
# Installs everything, builds the game (desktop and browser) and its content, and runs the whole
# test suite, the short fuzz runs included. Each step's time is printed at the end.
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(nproc)"
timings=()
step() {
  local name="$1" start="$SECONDS"
  shift
  "$@"
  timings+=("$(printf '%-14s %4d s' "$name" $((SECONDS - start)))")
}
report() { printf 'test.sh: %s\n' "${timings[@]}" "total          $SECONDS s"; }
trap report EXIT
step deps ./tools/install-deps.sh --web
step configure cmake --preset release
step build cmake --build --preset release -j"$jobs"
step web ./web.sh --build-only
# The fuzz targets (clang, ASan, UBSan) run a few seconds each over their seed corpora.
fuzz_build() { cmake --preset fuzz && cmake --build --preset fuzz -j"$jobs"; }
step fuzz-build fuzz_build
step fuzz-run ctest --preset fuzz --no-tests=error
# Some cases wait on other processes (the browser, the JVM, a killed writer): a few more cases
# than cores keep the cores busy.
step tests ctest --preset release --no-tests=error -j"$((jobs + 4))" "$@"
