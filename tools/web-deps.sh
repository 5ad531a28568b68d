#!/usr/bin/env bash
# Prepares the web build's libraries in DIR: the header-only ones from their Debian packages
# (stb_image_write, nlohmann-json), and pugixml's source from Debian's archive, checked against
# the hash Debian's own source description gives for it. (The browser decodes the pictures and
# reads the fonts itself.)
set -euo pipefail
dir="${1:?usage: web-deps.sh DIR}"
mkdir -p "$dir/include" "$dir/download"
ln -sfn /usr/include/stb "$dir/include/stb"
ln -sfn /usr/include/nlohmann "$dir/include/nlohmann"

# fetch POOL_PATH FILE SHA256: the file from Debian's archive into $dir/download, checked.
fetch() {
  local file="$dir/download/$2"
  if [ ! -f "$file" ]; then
    curl -fsSL -o "$file.part" "http://deb.debian.org/debian/pool/main/$1/$2"
    mv "$file.part" "$file"
  fi
  echo "$3  $file" | sha256sum -c --quiet - || {
    echo "web-deps: $2 does not match Debian's hash; removed" >&2
    rm -f "$file"
    exit 1
  }
}

tarball=pugixml_1.13.orig.tar.gz
sha256=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
if [ ! -f "$dir/pugixml/src/pugixml.cpp" ]; then
  fetch p/pugixml "$tarball" "$sha256"
  rm -rf "$dir/pugixml" && mkdir -p "$dir/pugixml"
  tar -xzf "$dir/download/$tarball" -C "$dir/pugixml" --strip-components=1
fi
