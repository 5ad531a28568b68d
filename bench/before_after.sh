#!/usr/bin/env bash
# Before and after in one run: an older build's scene benchmark, launch and binary RSS, then
# run_all.sh on the newer build, back to back so both see the same machine.
#   bench/before_after.sh OLD_BUILD_DIR [NEW_BUILD_DIR]   (new defaults to build/release)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
old=$(cd "${1:?usage: before_after.sh OLD_BUILD_DIR [NEW_BUILD_DIR]}" && pwd)
new=$(cd "${2:-$root/build/release}" && pwd)
stamp() { echo "# $(date -u +%FT%TZ) load: $(cut -d' ' -f1-3 /proc/loadavg)"; }
stamp
echo "## BEFORE $old"
"$old/bench/bench_scenes"
"$old/bench/bench_launch" --benchmark_min_time=0.5 2>/dev/null | grep '^BM_'
"$root/bench/binary_rss.sh" "$old"
stamp
echo "## AFTER $new"
"$root/bench/run_all.sh" "$new"
stamp
