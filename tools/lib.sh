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
# exports DISPLAY. Their output goes to $work/xvfb.log and $work/openbox.log.
start_bureaublad() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
}
