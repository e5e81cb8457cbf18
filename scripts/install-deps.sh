#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Talvoro need.
# apt is touched only when something is missing; without apt the list is printed.
set -euo pipefail

packages=(
  # toolchain
  g++ clang cmake ninja-build make pkg-config clang-format clang-tidy libclang-rt-14-dev
  # the program
  libsdl1.2-dev libgl-dev libglu1-mesa-dev libsoil-dev libepoxy-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libgsl-dev libbenchmark-dev
  xvfb xdotool x11-utils libgl1-mesa-dri imagemagick python3-pil
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "Talvoro needs these Debian 12 packages (or their equivalents):" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
