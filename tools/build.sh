#!/usr/bin/env bash
# Sets up a Debian machine for Tuvrik, builds it, and then runs the game or its tests.
#   tools/build.sh run    build and start the game
#   tools/build.sh test   build and run every test
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TUVRIK_BUILD_DIR:-$root/build}

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins libgl-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  fonts-liberation fontconfig xvfb
  googletest libgtest-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVRIK_WERROR=ON
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  run)
    exec "$build/bin/tuvrik"
    ;;
  test)
    cd "$build"
    exec ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
