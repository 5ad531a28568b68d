#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it. One
# clang-format process checks every file (a process per file cost the suite half a minute).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find app core host overlay activity menus spa handcare look engine tests bench tools \
  -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
if report="$(clang-format --dry-run -Werror "${files[@]}" 2>&1)"; then exit 0; fi
mapfile -t bad < <(sed -nE 's/^(.*):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' \
  <<<"$report" | sort -u)
if [ ${#bad[@]} -eq 0 ]; then
  echo "clang-format failed: $report"
  exit 1
fi
for f in "${bad[@]}"; do echo "not formatted: $f (run clang-format -i $f)"; done
exit 1
