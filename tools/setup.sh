#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need (only those missing), then builds.
# Usage: tools/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake pkg-config make
  libsdl2-dev libsdl2-ttf-dev libpng-dev libmpg123-dev libfontconfig-dev
  fonts-rocknroll fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-image-dev libsdl2-mixer-dev
  xvfb xdotool x11-utils imagemagick
  clang-14 libclang-rt-14-dev
  lame sox libsox-fmt-mp3 mpg123
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
