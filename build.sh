#!/usr/bin/env bash
# Sets up a Debian machine for Quorvale, builds it, and runs the game or the tests.
#   ./build.sh run    install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run the tests
# Environment: BUILD_DIR (default build); QUORVALE_WERROR=ON makes every warning an error;
# QUORVALE_SANITIZE=ON builds an ASan/UBSan tree (with clang, which also checks float-to-int overflow).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config ccache clang libclang-rt-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libfreetype-dev libtinyxml-dev libtinygltf-dev
  nlohmann-json3-dev libstb-dev libvorbis-dev libogg-dev fonts-dejavu-core python3
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth mesa-utils libgl1-mesa-dri desktop-file-utils)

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

# The options of a test tree; a sanitizer tree is built with clang when it is there.
test_options() {
  local sanitize="${QUORVALE_SANITIZE:-OFF}"
  echo "-DQUORVALE_SANITIZE=$sanitize -DQUORVALE_WERROR=${QUORVALE_WERROR:-OFF}"
  if [ "$sanitize" = ON ] && command -v clang++ >/dev/null; then
    echo "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++"
  fi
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
    # shellcheck disable=SC2046  # the options are words without spaces
    build "$dir" $(test_options)
    cd "$dir"
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
