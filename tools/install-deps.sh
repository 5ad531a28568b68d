#!/usr/bin/env bash
# Installs every Debian package the build, the content pipeline and the tests need.
# --web adds the browser build's (Emscripten, cwebp and jpegtran for its pictures, zopfli and
# brotli for the files served compressed) and the browser tests' (Chromium and ChromeDriver,
# Firefox ESR, WebKitGTK's MiniBrowser and WebKitWebDriver).
# --bench adds what the peer comparison's SFML line needs (SFML, and Xvfb for its GLX context).
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri mesa-utils
  libstb-dev libpng-dev libjpeg-dev liblz4-dev libfreetype-dev libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  python3 librsvg2-bin lame sox libsox-fmt-mp3 netpbm festival festvox-us-slt-hts
  pocketsphinx pocketsphinx-en-us
  time python3-fonttools
  fonts-liberation2 fonts-dancingscript fonts-comfortaa
  clang-format clang-tidy clang-tools python3-yaml
  clang libclang-rt-14-dev
)
if [ "${1:-}" = "--web" ]; then
  pkgs+=(emscripten node-acorn chromium chromium-driver curl ca-certificates webp
          firefox-esr python3-websocket webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb
          zopfli brotli libjpeg-turbo-progs)
fi
if [ "${1:-}" = "--bench" ]; then
  pkgs+=(libsfml-dev xvfb)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
