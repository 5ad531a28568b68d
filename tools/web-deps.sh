#!/usr/bin/env bash
# Prepares the web build's libraries in DIR: the header-only ones from their Debian packages
# (stb, nlohmann-json), and the sources of pugixml and libwebp (its decoder reads the packages'
# WebP pictures) from Debian's archive, checked against the hashes Debian's own source
# descriptions give for them, libwebp with Debian's patches (its security fixes) applied.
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

webp=libwebp_1.2.4
webp_debian=libwebp_1.2.4-0.2+deb12u1.debian.tar.xz
if [ ! -f "$dir/libwebp/.patched-deb12u1" ]; then
  fetch libw/libwebp "$webp.orig.tar.gz" 7bf5a8a28cc69bcfa8cb214f2c3095703c6b73ac5fba4d5480c205331d9494df
  fetch libw/libwebp "$webp_debian" 69cdba4dfe2e1b34d55fa80c1b29c31cacd40dd183812d6bcca7e508a2f7afcd
  rm -rf "$dir/libwebp" && mkdir -p "$dir/libwebp"
  tar -xzf "$dir/download/$webp.orig.tar.gz" -C "$dir/libwebp" --strip-components=1
  tar -xJf "$dir/download/$webp_debian" -C "$dir/libwebp"
  while read -r patch; do
    case "$patch" in ''|'#'*) continue ;; esac
    patch -d "$dir/libwebp" -p1 --quiet <"$dir/libwebp/debian/patches/$patch"
  done <"$dir/libwebp/debian/patches/series"
  touch "$dir/libwebp/.patched-deb12u1"
fi
tarball=pugixml_1.13.orig.tar.gz
sha256=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
if [ ! -f "$dir/pugixml/src/pugixml.cpp" ]; then
  fetch p/pugixml "$tarball" "$sha256"
  rm -rf "$dir/pugixml" && mkdir -p "$dir/pugixml"
  tar -xzf "$dir/download/$tarball" -C "$dir/pugixml" --strip-components=1
fi
