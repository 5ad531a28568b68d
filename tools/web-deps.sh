#!/usr/bin/env bash
# Prepares the web build's libraries in DIR: the header-only ones from their Debian packages
# (stb, nlohmann-json), and pugixml's source from Debian's archive, checked against the hash
# Debian's own source description gives for it.
set -euo pipefail
dir="${1:?usage: web-deps.sh DIR}"
mkdir -p "$dir/include"
ln -sfn /usr/include/stb "$dir/include/stb"
ln -sfn /usr/include/nlohmann "$dir/include/nlohmann"
tarball=pugixml_1.13.orig.tar.gz
sha256=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
if [ ! -f "$dir/pugixml/src/pugixml.cpp" ]; then
  mkdir -p "$dir/download"
  if [ ! -f "$dir/download/$tarball" ]; then
    curl -fsSL -o "$dir/download/$tarball.part" "http://deb.debian.org/debian/pool/main/p/pugixml/$tarball"
    mv "$dir/download/$tarball.part" "$dir/download/$tarball"
  fi
  echo "$sha256  $dir/download/$tarball" | sha256sum -c --quiet - || {
    echo "web-deps: $tarball does not match Debian's hash; removed" >&2
    rm -f "$dir/download/$tarball"
    exit 1
  }
  rm -rf "$dir/pugixml" && mkdir -p "$dir/pugixml"
  tar -xzf "$dir/download/$tarball" -C "$dir/pugixml" --strip-components=1
fi
