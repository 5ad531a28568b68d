#!/usr/bin/env bash
# The long monkey under the asan preset (AddressSanitizer, LeakSanitizer, UBSan): EVENTS events
# (default 1,000,000) split over JOBS processes (default 4) with seeds SEED, SEED+1, ..., every
# other one on a 1080x2340 window instead of 640x1136; each process ends early after LIMIT
# seconds when that is set. Prints each process's events per second, the total and the events
# per level. Any sanitizer report, leak or failed check fails the run. Logs: LOGS/monkey-N.log
# (LOGS is build/asan unless set).
#   tools/monkey-long.sh [EVENTS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-1000000}"
seed="${2:-1}"
jobs="${JOBS:-4}"
limit="${LIMIT:-0}"
logdir="${LOGS:-build/asan}"
mkdir -p "$logdir"
cmake --preset asan >/dev/null
cmake --build --preset asan --target monkey -j4 >/dev/null
# A small quarantine keeps a dozen processes within memory; short allocation stacks keep it quick.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:quarantine_size_mb=64:malloc_context_size=12"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/monkey/lsan-mesa.supp"
start=$(date +%s)
pids=()
for j in $(seq 0 $((jobs - 1))); do
  size=640x1136
  [ $((j % 2)) -eq 1 ] && size=1080x2340  # every other process on the tall phone
  share=$((events / jobs))
  [ "$j" -eq $((jobs - 1)) ] && share=$((events - share * (jobs - 1)))  # the rest of the division
  build/asan/tests/monkey --events "$share" --seed $((seed + j)) --seconds "$limit" \
    --size "$size" > "$logdir/monkey-$j.log" 2>&1 &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
secs=$(( $(date +%s) - start ))
logs=()
for j in $(seq 0 $((jobs - 1))); do logs+=("$logdir/monkey-$j.log"); done
grep -h "^monkey:" "${logs[@]}" || true
# Each process's line is "scene NAME... EVENTS SHARE %": the events summed over the processes.
grep -h "^  scene" "${logs[@]}" |
  awk '{n = $(NF - 2); NF -= 3; s[$0] += n; t += n}
       END {for (k in s) printf "%-36s %8d  %5.1f %%\n", k, s[k], 100 * s[k] / t}' | sort
grep -h "^  stuck in\|^  peak RSS\|^  event trip" "${logs[@]}" | sort | uniq -c || true
reports=$(grep -l -E "ERROR: (Address|Leak)Sanitizer|runtime error:|PROBLEM" "${logs[@]}" | wc -l || true)
done_events=$(grep -h "^monkey:" "${logs[@]}" | awk '{s += $2} END {print s + 0}')
echo "monkey total: $done_events events in ${secs}s ($(( done_events / (secs > 0 ? secs : 1) )) per second), $failed failed process(es), $reports log(s) with a report"
[ "$failed" -eq 0 ] && [ "$reports" -eq 0 ]
