#!/usr/bin/env bash
# Every performance figure of the game in one run: scene changes (read, decode, upload, build),
# busy-moment CPU and frame time with draw calls, peak RSS and texture memory per scene, launch
# to first frame, the built content's size, the game binary's peak RSS on the headless backend
# with and without --draw-every-frame, the engine benchmarks and the peer comparison.
#   bench/run_all.sh [BUILD_DIR]      (default build/release; built by the normal build)
#   BENCH_PEERS=0 bench/run_all.sh    skips the peer kit (a few minutes on llvmpipe)
# GL is Mesa llvmpipe on the CPU: figures scale with the core count, compare one run only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
bench=$build/bench

echo "# $(nproc) cores, $(uname -r), $(date -u +%FT%TZ), build $build"
echo "## scenes at 1080x2340 headless (ms; cpu/f = main thread CPU per frame, frame/f = until drawn)"
"$bench/bench_scenes"

echo "## the game binary: peak RSS of a 3 s main-screen run at 1080x2340"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'wait 3\n' >"$data/wait.script"
for option in "" --draw-every-frame; do
  /usr/bin/time -f '%M' -o "$data/rss" "$build/wedding" --headless --size 1080x2340 \
    --data "$data/d" --script "$data/wait.script" $option >/dev/null 2>&1
  kb=$(tail -1 "$data/rss")
  echo "wedding --headless ${option:-(frames on request)}: peak RSS $((kb / 1024)) MiB"
done

echo "## engine benchmarks"
for name in frame_cost erase_stroke launch; do
  "$bench/bench_$name" --benchmark_min_time=0.5 2>/dev/null | grep '^BM_'
done

kit=""
for dir in "$root/../shared/bench-peers" "$root/../../shared/bench-peers"; do
  [ -f "$dir/run.sh" ] && kit=$(cd "$dir" && pwd) && break
done
if [ "${BENCH_PEERS:-1}" = 0 ]; then
  echo "## peer comparison skipped (BENCH_PEERS=0)"
elif [ -n "$kit" ] && [ -x "$bench/bench_peer_frame" ]; then
  echo "## peer comparison: the kit's 200-sprite frame (ratio = our median / theirs)"
  ours=$("$bench/bench_peer_frame" 2>/dev/null | tail -1)
  echo "$ours"
  peers=$(bash "$kit/run.sh" 2>/dev/null | grep median_ms)
  echo "$peers"
  median() { tr ' ' '\n' <<<"$1" | sed -n 's/^median_ms=//p'; }
  mine=$(median "$ours")
  while read -r line; do
    awk -v n="${line%% *}" -v a="$mine" -v b="$(median "$line")" \
      'BEGIN { printf "wedding_engine / %-16s %.2fx\n", n, a / b }'
  done <<<"$peers"
else
  echo "## peer comparison skipped: no ../shared/bench-peers kit or bench_peer_frame"
fi
