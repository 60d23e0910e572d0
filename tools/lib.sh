# shellcheck shell=bash
# Shared by the tools that run the game on an X server of their own. Source it; it sets up:
#   work   a temporary folder, removed when the script exits
#   pids   background processes (add each with pids+=($!)), ended when the script exits
# A script that has more to undo at exit defines lib_bij_einde; it runs after the processes have
# ended and before the folder is removed.
work=$(mktemp -d)
pids=()
lib_opruimen() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if declare -F lib_bij_einde >/dev/null; then lib_bij_einde; fi
  rm -rf "$work"
}
trap lib_opruimen EXIT

# start_bureaublad WxHxD: Xvfb on the first free display at that screen size, with openbox on it;
# exports DISPLAY once the server answers and the window manager has taken the screen. Their output
# goes to $work/xvfb.log and $work/openbox.log. A server that gives its display number and then
# does not answer (seen once on a busy build machine) is stopped, and another one is started.
start_bureaublad() {
  local poging xvfb
  for poging in 1 2 3; do
    : >"$work/display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    pids+=("$xvfb")
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ -s "$work/display" ]; then
      DISPLAY=":$(head -n1 "$work/display")"
      export DISPLAY
      for _ in $(seq 100); do x_antwoordt && break; sleep 0.1; done
      if x_antwoordt; then
        openbox >"$work/openbox.log" 2>&1 &
        pids+=($!)
        # openbox is ready once it names its check window on the root window.
        command -v xprop >/dev/null || return 0
        for _ in $(seq 100); do
          xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id #" && return 0
          sleep 0.1
        done
        echo "openbox did not take the screen on $DISPLAY; going on without waiting for it" >&2
        return 0
      fi
    fi
    echo "Xvfb (attempt $poging) did not answer on display ${DISPLAY:-?}; its log:" >&2
    cat "$work/xvfb.log" >&2
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  echo "Xvfb did not start" >&2
  exit 1
}

# True when the X server on $DISPLAY answers. Without xprop (Debian's x11-utils) it can't tell,
# and takes the display number Xvfb gave for an answer.
x_antwoordt() { ! command -v xprop >/dev/null || xprop -root >/dev/null 2>&1; }

# After a failure: says whether the X server still answers, with the server's and the window
# manager's logs, so that a fault of the desktop is not taken for one of the program.
toon_bureaublad() {
  if x_antwoordt; then
    echo "The X server on $DISPLAY answers." >&2
  else
    echo "The X server on $DISPLAY does not answer (any more). Its log:" >&2
    cat "$work/xvfb.log" >&2
  fi
  [ ! -s "$work/openbox.log" ] || { echo "openbox's log:" >&2; cat "$work/openbox.log" >&2; }
}
