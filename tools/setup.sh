#!/usr/bin/env bash
# Installs the Debian 12 packages Skylark needs (only the missing ones) and configures and builds it.
# Usage: tools/setup.sh [BUILD_DIR [extra cmake arguments...]] (without BUILD_DIR: the packages only)
set -euo pipefail

packages=(
  cmake g++ pkg-config make clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libglm-dev libbullet-dev
  fonts-wqy-microhei fontconfig libfontconfig-dev libstb-dev libsqlite3-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcli11-dev libspdlog-dev libtweeny-dev libgtest-dev libbenchmark-dev
  libgl1-mesa-dri libegl-dev libgl1-mesa-dev xvfb xauth xdotool x11-utils libx11-dev
  libpng-dev libjpeg62-turbo-dev clang-14 libclang-rt-14-dev libnotify-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ $# -gt 0 ] || exit 0
build_dir=$1
shift
cmake -S "$(dirname "$0")/.." -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
