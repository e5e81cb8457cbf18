#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Talvoro need.
# apt is touched only when something is missing; without apt the list is printed.
set -euo pipefail

packages=(
  # toolchain
  g++ clang cmake ninja-build make pkg-config clang-format clang-tidy libclang-rt-14-dev
  llvm-14 # the symbolizer that names the frames of sanitizer reports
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

needs() {
  echo "Talvoro needs these Debian 12 packages (or their equivalents)$1:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
}
command -v apt-get >/dev/null || needs ""

# sudo drops the environment, so the frontend is set through env; on a new
# machine a first-boot upgrade may hold the dpkg lock for a while.
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || needs "; install them as root"
  sudo=(sudo)
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
echo "Installing: ${missing[*]}"
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
