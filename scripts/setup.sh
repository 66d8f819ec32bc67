#!/usr/bin/env bash
# Installs what the build needs from Debian's packages when it is missing, then builds.
#   scripts/setup.sh run    build and start Quillmere2
#   scripts/setup.sh test   build and run every test
#   scripts/setup.sh build  build only
# BUILD_DIR and CMAKE_ARGS may be set to build elsewhere or with other options,
# EXTRA_PACKAGES to install more Debian packages (the CI's clang for fuzzing), BUILD_TARGET to
# build one target only.
set -euo pipefail

mode=${1:-build}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

packages=(
  cmake g++ make pkg-config
  dpkg-dev file
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra fontconfig
  xvfb xauth
  poppler-utils
)
# shellcheck disable=SC2206
packages+=(${EXTRA_PACKAGES:-})

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 4)
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" ${CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs" ${BUILD_TARGET:+--target "$BUILD_TARGET"}

case "$mode" in
  run)
    exec "$build/quillmere/Quillmere2"
    ;;
  test)
    cd "$build"
    ctest --output-on-failure -j "$jobs"
    ;;
  build) ;;
  *)
    echo "usage: $0 [run|test|build]" >&2
    exit 2
    ;;
esac
