#!/usr/bin/env bash
# The long fuzz runs: every target for RUNS executions (default 10,000,000), split over
# WORKERS processes (default 4) that share one scratch corpus. Prints each target's
# executions, speed and findings. Builds the fuzz preset first.
#   tools/fuzz-long.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-10000000}"
workers="${WORKERS:-4}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(plist picture font store script frame_dump content_index host_settings
  command_line)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
for t in "${targets[@]}"; do
  bin="build/fuzz/tests/fuzz/fuzz_$t"
  seeds="tests/fuzz/corpus/$t"
  start=$(date +%s)
  pids=()
  for w in $(seq 1 "$workers"); do
    RUNS=$((runs / workers)) tools/fuzz-run.sh "$bin" "$seeds" 0 \
      > "build/fuzz/long-$t-$w.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
  secs=$(( $(date +%s) - start ))
  done_runs=$(grep -h "stat::number_of_executed_units" build/fuzz/long-$t-*.log |
              awk '{s += $2} END {print s + 0}')
  echo "fuzz $t: $done_runs executions in ${secs}s ($(( done_runs / (secs > 0 ? secs : 1) ))/s), $failed worker(s) with a finding"
done
