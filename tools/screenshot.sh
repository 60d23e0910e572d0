#!/usr/bin/env bash
# Takes the README's and the metainfo's screenshot from the real program: starts the built game on
# an X server of its own with a window manager, waits out the intro, types a name into the name
# prompt, lets the main screen settle and photographs the screen.
#   tools/screenshot.sh [build folder] [output.png]
# Needs Xvfb, openbox, xdotool and ImageMagick's import.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$root/packaging/tuvrik-hoofdscherm.png}
program="$build/bin/tuvrik"
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }

# shellcheck source=tools/lib.sh
source "$root/tools/lib.sh"

# Waits until a visible window whose name matches $1 is there and prints its id.
wacht_op_venster() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "no window named '$1' appeared" >&2
  cat "$work/tuvrik.log" >&2
  return 1
}

start_bureaublad 800x600x24

(cd "$(dirname "$program")" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec ./tuvrik) \
  >"$work/tuvrik.log" 2>&1 &
pids+=($!)

# The intro goes by itself; then the name prompt.
prompt=$(wacht_op_venster "JE NAAM IS")
xdotool windowactivate "$prompt" 2>/dev/null || xdotool windowfocus "$prompt"
sleep 0.5
xdotool type --delay 60 "Sanne"
xdotool key Return

# The main screen, with its first exercise, ticker and photograph.
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 || break
  sleep 0.2
done
wacht_op_venster "TUVRIK" >/dev/null
sleep 4
# Keep the pointer out of the picture.
xdotool mousemove 799 599
sleep 0.5
import -window root "$work/shot.png"
mv "$work/shot.png" "$out"
echo "Wrote $out"
