#!/usr/bin/env bash
# Sets up a Debian machine for Quorvale, builds it, and runs the game or the tests.
#   ./build.sh run    install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run the tests
# Environment: BUILD_DIR (default build), QUORVALE_SANITIZE=ON for an ASan/UBSan tree.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libfreetype-dev libtinyxml-dev libtinygltf-dev
  nlohmann-json3-dev libstb-dev libvorbis-dev libogg-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth mesa-utils libgl1-mesa-dri)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

mode="${1:-run}"
install_missing
dir="${BUILD_DIR:-build}"
case "$mode" in
  run)
    build "$dir"
    exec "$dir/quorvale"
    ;;
  test)
    build "$dir" -DQUORVALE_SANITIZE="${QUORVALE_SANITIZE:-OFF}"
    cd "$dir"
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
