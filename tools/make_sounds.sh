#!/bin/sh
# Builds the sound generator and writes data/Geluid/goed.wav and data/Geluid/fout.wav.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../data/Geluid"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -Werror -o "$tmp/soundgen" "$here/soundgen/soundgen.cpp"
mkdir -p "$out"
"$tmp/soundgen" "$out"
