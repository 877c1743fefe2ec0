#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
# Runs apt-get through sudo when not root; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev zlib1g-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  espeak-ng
  xvfb xdotool
)

# The fuzz targets need clang and its libFuzzer runtime; where they cannot be
# installed the fuzz step is skipped and everything else still builds.
optional=(clang libclang-rt-14-dev)

absent() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
mapfile -t missing < <(absent "${packages[@]}")
mapfile -t missing_optional < <(absent "${optional[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_optional[@]} -gt 0 ]; then
  echo "Installing for the fuzz targets: ${missing_optional[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing_optional[@]}" || echo "setup: ${missing_optional[*]} not installed; the fuzz step will be skipped"
fi
