#!/usr/bin/env bash
# The long monkey under the asan preset (AddressSanitizer, LeakSanitizer, UBSan): EVENTS events
# (default 1,000,000) split over JOBS processes (default 8) with seeds SEED, SEED+1, ...; prints
# each process's events per second and scenes, and the total. Any sanitizer report, leak or
# progress that fell fails the run.
#   tools/monkey-long.sh [EVENTS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-1000000}"
seed="${2:-1}"
jobs="${JOBS:-8}"
cmake --preset asan >/dev/null
cmake --build --preset asan --target monkey -j"$(nproc)" >/dev/null
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/monkey/lsan-mesa.supp"
start=$(date +%s)
pids=()
for j in $(seq 0 $((jobs - 1))); do
  build/asan/tests/monkey --events $((events / jobs)) --seed $((seed + j)) \
    > "build/asan/monkey-$j.log" 2>&1 &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
secs=$(( $(date +%s) - start ))
for j in $(seq 0 $((jobs - 1))); do head -1 "build/asan/monkey-$j.log"; done
reports=$(grep -l -E "ERROR: (Address|Leak)Sanitizer|runtime error:|PROBLEM" build/asan/monkey-*.log | wc -l)
done_events=$(grep -h "^monkey:" build/asan/monkey-*.log | awk '{s += $2} END {print s + 0}')
echo "monkey total: $done_events events in ${secs}s ($(( done_events / (secs > 0 ? secs : 1) )) per second), $failed failed process(es), $reports log(s) with a report"
[ "$failed" -eq 0 ] && [ "$reports" -eq 0 ]
