#!/usr/bin/env bash
# Installs the Debian package from a build folder, starts the game the way the menu does (the
# desktop entry's command, from the home folder) on an X server of its own with a window manager,
# checks that the intro shows with the desktop entry's window class and that the start tune is
# read from the installed program folder, then removes the package.
#   tools/package_check.sh <build folder with tuvrik_*.deb>
# Needs root or sudo for apt-get.
set -euo pipefail

release=$(cd "${1:?usage: $0 <build folder>}" && pwd)
debs=("$release"/tuvrik_*.deb)
[ -f "${debs[0]}" ] || { echo "no tuvrik_*.deb in $release" >&2; exit 1; }
[ ${#debs[@]} -eq 1 ] || { echo "more than one tuvrik_*.deb in $release" >&2; exit 1; }

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

if dpkg-query -W -f='${Status}' tuvrik 2>/dev/null | grep -q "install ok installed"; then
  echo "tuvrik is installed already; this check installs and removes it itself, so it stops here." >&2
  exit 1
fi

# shellcheck source=tools/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
lib_bij_einde() {
  if dpkg-query -W -f='${Status}' tuvrik 2>/dev/null | grep -q "install ok installed"; then
    apt remove -y -q tuvrik >/dev/null || true
  fi
}

# apt-get wants a path with a slash to take it for a file.
(cd "$release" && apt install -y -q --no-install-recommends "./$(basename "${debs[0]}")")

desktop=/usr/share/applications/nl.miravo.Tuvrik.desktop
command=$(sed -n 's/^Exec=//p' "$desktop")
[ -n "$command" ] || { echo "no Exec line in $desktop" >&2; exit 1; }
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")

# An X server on the first free display, and a window manager.
start_bureaublad 1024x768x24

# The menu's command, from the home folder, with the audio log on and no sound device.
(
  cd "$HOME"
  export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy QT_LOGGING_RULES="tuvrik.audio.debug=true"
  # shellcheck disable=SC2086  # the Exec line is a command with its arguments
  exec $command
) >"$work/tuvrik.log" 2>&1 &
pids+=($!)
echo "Started '$command' from $HOME on $DISPLAY"

# Generous bounds: they only limit how long a broken package is waited for.
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --class "$wmclass" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "FAILED: no visible window of class $wmclass appeared" >&2
  cat "$work/tuvrik.log" >&2
  toon_bureaublad
  exit 1
fi
class=$(xprop -id "$window" WM_CLASS)
echo "Window $window: $class, $(xwininfo -id "$window" | sed -n 's/.*-geometry /geometry /p')"
if ! grep -q "\"$wmclass\"\$" <<<"$class"; then
  echo "FAILED: the window's class is not the desktop entry's $wmclass" >&2
  exit 1
fi

tune=/usr/lib/tuvrik/Geluid/
for _ in $(seq 300); do
  grep -q "tune $tune.* read," "$work/tuvrik.log" && break
  sleep 0.2
done
if ! grep -q "tune $tune.* read," "$work/tuvrik.log"; then
  echo "FAILED: the start tune was not read from $tune" >&2
  cat "$work/tuvrik.log" >&2
  exit 1
fi
grep "tune " "$work/tuvrik.log"

apt remove -y -q tuvrik
if [ -e /usr/lib/tuvrik ] || [ -e /usr/bin/tuvrik ] || [ -e "$desktop" ]; then
  echo "FAILED: files of tuvrik remain after removing it" >&2
  exit 1
fi
echo "Package check passed: installed, started from the menu's command, removed."
