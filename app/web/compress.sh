#!/usr/bin/env bash
# Writes each served file's precompressed twins next to it: NAME.gz (zopfli, gzip's format at
# its smallest) and NAME.br (brotli), which the hosting server sends with Content-Encoding to a
# browser that accepts them (app/web/serve.py does). A twin that saves under a tenth is dropped
# (packages of WebP and MP3 barely shrink): the server then sends the file as it is.
# Files over 2 MB get gzip -9 and brotli -q 9 (zopfli and -q 11 take a minute on those).
# usage: compress.sh WEB_DIR   (JOBS=N compresses N files at a time)
set -euo pipefail
cd "$1"
twins() {
  local f="$1" size
  rm -f "$f.gz" "$f.br"
  size=$(stat -c %s "$f")
  if [ "$size" -gt 2000000 ]; then
    gzip -9 -n -c "$f" >"$f.gz"
    brotli -q 9 -c "$f" >"$f.br"
  else
    zopfli -c "$f" >"$f.gz"
    brotli -q 11 -c "$f" >"$f.br"
  fi
  for twin in "$f.gz" "$f.br"; do
    [ $(($(stat -c %s "$twin") * 10)) -le $((size * 9)) ] || rm "$twin"
  done
}
export -f twins
find . -maxdepth 1 -type f \( -name '*.wasm' -o -name '*.js' -o -name '*.data' -o -name '*.json' \
  -o -name '*.html' -o -name '*.webmanifest' \) -print0 |
  xargs -0 -P "${JOBS:-$(nproc)}" -n 1 bash -c 'twins "$0"'
