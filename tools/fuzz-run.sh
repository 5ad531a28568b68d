#!/usr/bin/env bash
# Runs one libFuzzer target over its committed seed corpus for SECONDS (default 5), or for
# RUNS executions when RUNS is set, with new inputs kept in a scratch corpus beside the build
# (the committed seeds are only read). Exits non-zero on a finding; its input is left in
# build/fuzz/findings/.
#   tools/fuzz-run.sh TARGET SEED_DIR [SECONDS]
set -euo pipefail
target="${1:?usage: fuzz-run.sh TARGET SEED_DIR [SECONDS]}"
seeds="${2:?usage: fuzz-run.sh TARGET SEED_DIR [SECONDS]}"
seconds="${3:-5}"
name="$(basename "$target")"
work="$(dirname "$target")/scratch/$name"
findings="$(dirname "$target")/findings"
mkdir -p "$work" "$findings"
limit=(-max_total_time="$seconds")
if [ -n "${RUNS:-}" ]; then limit=(-runs="$RUNS"); fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
exec "$target" "${limit[@]}" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$findings/$name-" "${@:4}" "$work" "$seeds"
