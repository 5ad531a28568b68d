#!/usr/bin/env bash
# The long fuzz runs: every target for RUNS executions (default 10,000,000), or for SECONDS
# each when that is set, split over WORKERS processes (default 4) that share one scratch
# corpus. The picture and font targets link the decoders built with coverage
# (tools/fuzz-decoders.sh, build/fuzz-seeing), so the fuzzer sees inside libpng, libjpeg-turbo,
# zlib and FreeType. Prints each target's executions, speed, edges and findings, and fails
# when any worker had a finding (left in build/*/tests/fuzz/findings/).
#   tools/fuzz-long.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-10000000}"
workers="${WORKERS:-4}"
seconds="${SECONDS_EACH:-0}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(plist picture font store script frame_dump content_index host_settings
  command_line)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4 >/dev/null
decoders="$(tools/fuzz-decoders.sh)"
cmake --preset fuzz -B build/fuzz-seeing -DWEDDING_FUZZ_DECODERS="$decoders" >/dev/null
cmake --build build/fuzz-seeing --target fuzz_picture fuzz_font -j4 >/dev/null
found=0
for t in "${targets[@]}"; do
  bin="build/fuzz/tests/fuzz/fuzz_$t"
  case "$t" in picture | font) bin="build/fuzz-seeing/tests/fuzz/fuzz_$t" ;; esac
  seeds="tests/fuzz/corpus/$t"
  start=$(date +%s)
  pids=()
  for w in $(seq 1 "$workers"); do
    if [ "$seconds" -gt 0 ]; then
      tools/fuzz-run.sh "$bin" "$seeds" "$seconds" > "build/fuzz/long-$t-$w.log" 2>&1 &
    else
      RUNS=$((runs / workers)) tools/fuzz-run.sh "$bin" "$seeds" 0 \
        > "build/fuzz/long-$t-$w.log" 2>&1 &
    fi
    pids+=($!)
  done
  failed=0
  for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
  secs=$(( $(date +%s) - start ))
  done_runs=$(grep -h "stat::number_of_executed_units" build/fuzz/long-$t-*.log |
              awk '{s += $2} END {print s + 0}')
  # The workers share their corpus, so the most edges any one saw stands for the run.
  edges=$(grep -h -o "cov: [0-9]*" build/fuzz/long-$t-*.log | awk '$2 > m {m = $2} END {print m + 0}')
  found=$((found + failed))
  echo "fuzz $t: $done_runs executions in ${secs}s ($(( done_runs / (secs > 0 ? secs : 1) ))/s), $edges edges, $failed worker(s) with a finding"
done
[ "$found" -eq 0 ]
