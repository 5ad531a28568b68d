#!/usr/bin/env bash
# Renames what breaks the naming rule (.clang-tidy), as clang-tidy's own fixes do: each name
# declared in the given layers, everywhere it is used (tests and benchmarks included). Names
# other programs or stored files rely on are strings or JNI exports, which the rule leaves alone.
# Usage: tools/fix-naming.sh BUILD_DIR LAYER... (layers: engine core host app activity overlay menus ...)
# Then rebuild, run tools/check-naming.sh and look at the diff before committing: a renamed free
# function that a class has a method of the same name for needs its namespace at the call, and a
# renamed function that a parameter or variable of the same name hides needs a new name.
# NAMING_KEEP=1 keeps clang-tidy's outputs (the folder is printed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
# Absolute: the header filter and the output paths are matched against it.
[ ! -d "$build" ] || build="$(cd "$build" && pwd)"
shift
fixed="$(IFS='|'; echo "$*")"
layers="engine|core|host|app|activity|overlay|menus|spa|handcare|look"
jobs="${NAMING_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}"
work="$(mktemp -d)"
[ -z "${NAMING_KEEP:-}" ] || echo "clang-tidy's outputs: $work" >&2
[ -n "${NAMING_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
# Every file of the build, so every use of a renamed name is renamed with it.
python3 "$root/tools/naming_compile_commands.py" "$build/compile_commands.json" "$work" "$root" \
  "$layers|tests|bench"
headers="^($root|$build/layers/[^/]+)/($layers|tests|bench)/"
xargs -a "$work/files" -P "$jobs" -I{} sh -c \
  'clang-tidy -p "$1" --quiet --header-filter="$2" --extra-arg=-Wno-unknown-warning-option \
     --export-fixes="$1/$(echo "$3" | md5sum | cut -c1-16).yaml" "$3" >/dev/null 2>&1 || true' \
  _ "$work" "$headers" {}
python3 "$root/tools/naming_merge_fixes.py" "$work" "$root" "$build" "$fixed" >"$work/merged.out"
mkdir "$work/apply"
mv "$work/merged.yaml" "$work/apply/"
clang-apply-replacements "$work/apply"
cat "$work/merged.out"
# The browser backend and the fuzz targets are not in a native build: name where they use a
# renamed name, to be renamed by hand.
outside=(engine/platform/web app/web_main.cpp tests/fuzz)
sed -nE 's/^([A-Za-z_0-9]+) -> .*/\1/p' "$work/merged.out" | while read -r old; do
  (cd "$root" && grep -rnw --include='*.cpp' --include='*.h' "$old" "${outside[@]}" || true)
done | sort -u | sed 's/^/outside this build: /'
