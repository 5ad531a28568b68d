#!/usr/bin/env bash
# Fails when a quoted include could slip past the layer walls: a relative path ("../x.h",
# "./x.h"), or a path not rooted at a folder the build puts on the include path on purpose.
# Each layer compiles against an include root holding only the layers it links, so an include
# rooted at a layer folder ("core/progress.h") is checked by the compiler; a bare or relative
# one is found next to the including file and would pass any wall.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
# check PATTERN FOLDER...: every quoted include under the folders matches PATTERN, an extended
# regular expression for the path between the quotes.
check() {
  local allowed="$1"
  shift
  local found
  found="$(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" |
    grep -vE "#[[:space:]]*include[[:space:]]*\"(${allowed})\"" || true)"
  if [ -n "$found" ]; then
    echo "includes not rooted at a layer folder (write the path from the layer's folder):"
    echo "$found"
    status=1
  fi
}
name='[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*\.h'
layers="(app|core|host|overlay|activity|menus|spa|handcare|look|engine|headless)/$name"
# The game: layer folders and the engine's public headers; the binary's front ends also start
# the desktop and browser backends.
check "$layers" core host overlay activity menus spa handcare look
check "$layers|(sdl|web)/$name" app
# The engine: its public headers, its sources' own folders (core, graphics) and the platform
# backends; stb's Debian headers are the one outside library written in quotes.
check "(engine|core|graphics|headless|sdl|web|android)/$name|stb_[a-z_]+\.h" engine
# Tests and benchmarks: the layers and their own trees; the engine's tests also read the
# engine's sources' headers and the backends they drive (sdl, android), and the peer
# comparison the peer kit's one header.
check "$layers|(tests|support|graphics|sdl|android)/$name" tests
check "$layers|bench/$name|scene\.h" bench
exit "$status"
