#!/usr/bin/env bash
# Installs everything, builds the game (desktop and browser) and its content, and runs the whole
# test suite, the short fuzz runs included. At the end it prints each step's time and the CPU
# time it used (on a busy machine the CPU time is the steadier figure).
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(nproc)"
seconds_of() { # 1m2.345s -> 62
  local t="${1%s}"
  local s="${t#*m}"
  echo $((${t%%m*} * 60 + 10#${s%%.*}))
}
cpu_now() { # CPU seconds of every finished child process so far, into $cpu
  local f user sys
  f="$(mktemp)"
  times >"$f"
  { read -r _ _ && read -r user sys; } <"$f"
  rm -f "$f"
  cpu=$(($(seconds_of "$user") + $(seconds_of "$sys")))
}
timings=()
step() {
  local name="$1" start="$SECONDS" cpu cpu_start
  shift
  cpu_now
  cpu_start="$cpu"
  local status=0
  "$@" || status=$?
  cpu_now
  timings+=("$(printf '%-12s %5d s  (CPU %5d s)' "$name" $((SECONDS - start)) $((cpu - cpu_start)))")
  if [ "$status" -ne 0 ]; then
    timings+=("$name failed (status $status)")
    return "$status"
  fi
}
report() {
  local cpu
  cpu_now
  printf 'test.sh: %s\n' "${timings[@]}" "$(printf '%-12s %5d s  (CPU %5d s)' total "$SECONDS" "$cpu")"
}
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
