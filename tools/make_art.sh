#!/bin/sh
# Builds the picture generator and rewrites art/*.png, art/art.qrc and
# data/Beeld/park*.jpg. Run from anywhere; the outputs are committed.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ARTGEN_BUILD:-$root/build-artgen}"
cmake -S "$root/tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j2
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/artgen" "$root"
