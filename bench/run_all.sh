#!/usr/bin/env bash
# Every performance figure of the game in one run: the player's path (every scene change as a
# player makes it through touches, each scene's slowest frame and busiest frame's draw calls,
# texture and RSS peaks of one session), scene changes (read, decode, upload, build),
# busy-moment CPU and frame time with draw calls, peak RSS and texture memory per scene (in one
# process and each in its own, with where the memory is), launch to first frame, the built
# content's size, the game binary's peak RSS on the headless backend with and without
# --draw-every-frame, the engine benchmarks and the peer comparison.
#   bench/run_all.sh [BUILD_DIR]      (default build/release; built by the normal build)
#   BENCH_PEERS=0 bench/run_all.sh    skips the peer comparisons (a few minutes on llvmpipe)
#   PEER_FRAMES=N, PEER_OUT=DIR         timed frames per peer line, where its dumps and PNGs go
# GL is Mesa llvmpipe on the CPU: figures scale with the core count, compare one run only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
bench=$build/bench

echo "# $(nproc) cores, $(uname -r), $(date -u +%FT%TZ), build $build"
echo "## the player's path: fresh install, the title, the level screen, each level and back"
"$bench/bench_player_path"
echo "## scenes at 1080x2340 headless (ms; cpu/f = main thread CPU per frame, frame/f = until drawn)"
"$bench/bench_scenes"
echo "## memory per scene, each in a process of its own (main screen, level screen, then the scene)"
"$bench/bench_scenes" --each

echo "## the game binary: peak RSS of a 3 s main-screen run at 1080x2340"
"$root/bench/binary_rss.sh" "$build"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

echo "## engine benchmarks"
for name in frame_cost erase_stroke launch; do
  "$bench/bench_$name" --benchmark_min_time=0.5 2>/dev/null | grep '^BM_'
done

# The peer comparison on dumps of real frames; SFML's line needs an X server (a private Xvfb
# on a free display, stopped by its pid at exit).
start_xvfb() {
  command -v Xvfb >/dev/null || return 0
  local n=99
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1080x2340x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -S /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  export DISPLAY=:$n
}
xvfb_pid=""
trap 'rm -rf "$data"; [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT

kit=""
for dir in "$root/../shared/bench-peers" "$root/../../shared/bench-peers"; do
  [ -f "$dir/run.sh" ] && kit=$(cd "$dir" && pwd) && break
done
if [ "${BENCH_PEERS:-1}" = 0 ]; then
  echo "## peer comparison skipped (BENCH_PEERS=0)"
else
  echo "## peer comparison on real frames (ratio = our median / theirs; picture vs ours, RGB)"
  [ -n "${DISPLAY:-}" ] || start_xvfb
  "$bench/bench_peer_dump" --frames "${PEER_FRAMES:-60}" --out "${PEER_OUT:-$data/peers}" \
    2>"$data/peers.log" || cat "$data/peers.log"
  grep -E '^(sdl_|sfml_|gles2_)' "$data/peers.log" || true  # a peer that could not draw here
fi
if [ "${BENCH_PEERS:-1}" != 0 ] && [ -n "$kit" ] && [ -x "$bench/bench_peer_frame" ]; then
  echo "## check: the peer kit's synthetic 200-sprite frame (ratio = our median / theirs)"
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
fi
