#!/usr/bin/env bash
# The long kill run: the game binary killed KILLS times (default 1,000) at random moments of
# its scripted play (title, a rewarded unlock, every level entered in turn, the makeup
# finished), each kill followed by a restart that must read the last save or the one in flight.
# Builds what it needs first; the whole output is kept in build/release/kill-long.log, and the
# run fails when the test does.
#   tools/kill-long.sh
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${KILLS:-1000}"
log=build/release/kill-long.log
cmake --preset release >/dev/null
cmake --build --preset release --target wedding test_reliability -j4 >/dev/null
start=$(date +%s)
status=0
WEDDING_GAME_KILLS="$kills" build/release/tests/test_reliability \
  --gtest_filter='GameKills.*' > "$log" 2>&1 || status=$?
grep -E "kills of the game|kills by scene|OK|FAILED|Failure" "$log" || true
echo "kill run: $(( $(date +%s) - start )) s, test status $status"
exit "$status"
