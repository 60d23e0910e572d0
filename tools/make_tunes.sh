#!/bin/sh
# Turns the tunes in tools/tunes/*.abc into the MIDI files in data/Geluid (needs abcmidi).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../data/Geluid"
mkdir -p "$out"
for abc in "$here"/tunes/*.abc; do
    name=$(basename "$abc" .abc)
    abc2midi "$abc" -silent -o "$out/$name.mid"
done
