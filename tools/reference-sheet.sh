#!/usr/bin/env bash
# Lays reference pictures side by side on one contact sheet for looking at (netpbm).
# Usage: tools/reference-sheet.sh OUT.png REFERENCE.png...   e.g. tests/references/spa/*/01-*.png
set -euo pipefail
out="$1"
shift
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
i=0
for f in "$@"; do
  pngtopnm "$f" | pnmpad -white -right 4 -bottom 4 >"$tmp/$(printf %04d $i).pnm"
  i=$((i + 1))
done
pnmcat -white -lr -jtop "$tmp"/*.pnm | pnmtopng >"$out"
echo "$out: $i pictures"
