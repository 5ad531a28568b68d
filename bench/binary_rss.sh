#!/usr/bin/env bash
# The game binary's peak RSS for 3 s of main screen at 1080x2340 on the headless backend, with
# frames on request and with --draw-every-frame.
#   bench/binary_rss.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: binary_rss.sh BUILD_DIR}" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'wait 3\n' >"$data/wait.script"
for option in "" --draw-every-frame; do
  /usr/bin/time -f '%M' -o "$data/rss" "$build/wedding" --headless --size 1080x2340 \
    --data "$data/d$option" --script "$data/wait.script" $option >/dev/null 2>&1
  kb=$(tail -1 "$data/rss")
  echo "wedding --headless ${option:-(frames on request)}: peak RSS $((kb / 1024)) MiB"
done
