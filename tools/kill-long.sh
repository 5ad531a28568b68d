#!/usr/bin/env bash
# The long kill run: the game binary killed KILLS times (default 1,000) at random moments of
# its scripted play (title, a rewarded unlock, every level entered in turn, the makeup
# finished), each kill followed by a restart that must read the last save or the one in flight.
# The kills are shared by JOBS processes (default 4), each on its own folder with its own kill
# moments. Builds what it needs first; the whole outputs are kept in build/release/
# kill-long-N.log, and the run fails when a test does.
#   tools/kill-long.sh
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${KILLS:-1000}"
jobs="${JOBS:-4}"
cmake --preset release >/dev/null
cmake --build --preset release --target wedding test_reliability -j4 >/dev/null
start=$(date +%s)
pids=()
for j in $(seq 1 "$jobs"); do
  share=$((kills / jobs))
  [ "$j" -eq "$jobs" ] && share=$((kills - share * (jobs - 1)))  # the rest of the division
  WEDDING_GAME_KILLS="$share" WEDDING_GAME_KILL_SEED=$((20270104 + j)) \
    build/release/tests/test_reliability --gtest_filter='GameKills.*' \
    > "build/release/kill-long-$j.log" 2>&1 &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
for j in $(seq 1 "$jobs"); do
  grep -E "kills of the game|kills by scene|OK|FAILED|Failure" "build/release/kill-long-$j.log" || true
done
echo "kill run: $(( $(date +%s) - start )) s, $failed process(es) failed"
[ "$failed" -eq 0 ]
