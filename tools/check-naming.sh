#!/usr/bin/env bash
# Fails when a name in the project's C++ breaks the naming rule in .clang-tidy, and lists each
# such name once. Reads the build's compile commands, without the precompiled headers (GCC's,
# which clang cannot read). Usage: tools/check-naming.sh [BUILD_DIR]; NAMING_JOBS sets how many
# files are checked at once (default: the cores, at most 4).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
# Absolute: the header filter and the output paths are matched against it.
[ ! -d "$build" ] || build="$(cd "$build" && pwd)"
# The layers held to it so far.
layers="engine|core|host|app|look|handcare|activity|overlay|menus|spa"
jobs="${NAMING_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: configure the build first"
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$root/tools/naming_compile_commands.py" "$build/compile_commands.json" "$work" "$root" \
  "$layers"
# The layers' headers are seen through the build's layer folders (links to the sources).
headers="^($root|$build/layers/[^/]+)/($layers)/"
xargs -a "$work/files" -P "$jobs" -I{} sh -c \
  'clang-tidy -p "$1" --quiet --header-filter="$2" --extra-arg=-Wno-unknown-warning-option "$3" \
     >"$1/$(echo "$3" | md5sum | cut -c1-16).out" 2>&1 || true' \
  _ "$work" "$headers" {}
grep -hE "^/.*: error: .*readability-identifier-naming" "$work"/*.out |
  sed -E "s#^$build/layers/[^/]+/#$root/#" | sort -u >"$work/names" || true
if [ -s "$work/names" ]; then
  sed "s|^$root/||" "$work/names"
  echo "$(wc -l <"$work/names") names break the naming rule (.clang-tidy)"
  exit 1
fi
if grep -lE "error:" "$work"/*.out >/dev/null 2>&1; then
  grep -hE "error:" "$work"/*.out | sort -u | head -20
  echo "clang-tidy could not read some files"
  exit 1
fi
