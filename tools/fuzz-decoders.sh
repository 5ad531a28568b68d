#!/usr/bin/env bash
# Builds the decoders the native picture and font fuzz targets reach (zlib, libpng,
# libjpeg-turbo, FreeType) from Debian's sources of the installed versions, instrumented for
# libFuzzer's coverage and AddressSanitizer, into a static prefix that the fuzz build can link
# instead of the system's uninstrumented libraries: the fuzzer then sees inside them. Debian's
# source lists are read into a private folder, the system's apt setup is left as it is.
#   tools/fuzz-decoders.sh [PREFIX]     (default build/fuzz-decoders/prefix)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD/build/fuzz-decoders"
prefix="${1:-$root/prefix}"
[ -f "$prefix/.built" ] && { echo "$prefix"; exit 0; }
apt="$root/apt"
mkdir -p "$apt/lists/partial" "$root/src" "$prefix"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
{
  echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main"
  echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main"
} > "$apt/sources.list"
aptopts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root -qq)
apt-get "${aptopts[@]}" update >&2
cd "$root/src"
apt-get "${aptopts[@]}" source --download-only zlib libpng1.6 libjpeg-turbo freetype >&2
for dsc in *.dsc; do
  dir="$(basename "$dsc" .dsc)"
  [ -d "$dir" ] || dpkg-source -x "$dsc" "$dir" >/dev/null
done
export CC=clang
export CFLAGS="-O1 -g -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer"
export LDFLAGS="-fsanitize=address"
jobs="${JOBS:-4}"
(cd zlib_*/ && ./configure --static --prefix="$prefix" >/dev/null && make -j"$jobs" libz.a >/dev/null &&
  make install >/dev/null)
(cd libpng1.6_*/ && CPPFLAGS="-I$prefix/include" LDFLAGS="$LDFLAGS -L$prefix/lib" \
  ./configure --disable-shared --enable-static --prefix="$prefix" >/dev/null &&
  make -j"$jobs" >/dev/null && make install >/dev/null)
cmake -S libjpeg-turbo_*/ -B jpeg-build -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_INSTALL_LIBDIR=lib -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >/dev/null
cmake --build jpeg-build -j"$jobs" --target jpeg-static >/dev/null
# Only the library is built (its tools would install too): library, headers and its pkg-config.
install -m 644 jpeg-build/libjpeg.a "$prefix/lib/"
install -m 644 jpeg-build/jconfig.h libjpeg-turbo_*/{jpeglib.h,jmorecfg.h,jerror.h} "$prefix/include/"
printf 'prefix=%s\nName: libjpeg\nDescription: libjpeg-turbo, instrumented\nVersion: %s\nLibs: -L%s -ljpeg\nCflags: -I%s\n' \
  "$prefix" "$(sed -n 's/^Version: //p' jpeg-build/pkgscripts/libjpeg.pc)" "$prefix/lib" \
  "$prefix/include" > "$prefix/lib/pkgconfig/libjpeg.pc"
cmake -S freetype_*/ -B freetype-build -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" >/dev/null
cmake --build freetype-build -j"$jobs" >/dev/null
cmake --install freetype-build >/dev/null
touch "$prefix/.built"
echo "$prefix"
