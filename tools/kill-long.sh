#!/usr/bin/env bash
# The long kill run: the game binary killed KILLS times (default 1,000) at random moments of
# its scripted play (title, a rewarded unlock, every level entered in turn), each kill followed
# by a restart that must read the last save or the one in flight. Builds what it needs first.
#   tools/kill-long.sh
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${KILLS:-1000}"
cmake --preset release >/dev/null
cmake --build --preset release --target wedding test_reliability >/dev/null
start=$(date +%s)
WEDDING_GAME_KILLS="$kills" build/release/tests/test_reliability \
  --gtest_filter='GameKills.*' | grep -E "kills of the game|kills by scene|OK|FAILED|Failure" || true
echo "kill run: $(( $(date +%s) - start )) s"
