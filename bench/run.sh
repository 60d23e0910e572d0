#!/usr/bin/env bash
# Builds Tuvrik and its benchmarks in Release and prints one table of figures, each measured side
# by side with its floor in the same run. The machine may be busy: every figure is the median of
# several interleaved runs, and start-up and memory are given as ratios against the floor.
#
#   bench/run.sh                 build in build-bench/ and measure
#   PAREN=15 bench/run.sh        more pairs (default 9)
#   CPU_SECONDEN=20 bench/run.sh longer idle windows (default 10 s)
#   GEEN_BOUW=1 TUVRIK_BENCH_DIR=dir bench/run.sh   measure what dir holds, without building
#
# Needs Xvfb (xvfb) and the X11 headers (libx11-dev) besides the program's own build needs.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TUVRIK_BENCH_DIR:-$root/build-bench}
paren=${PAREN:-9}
cpu_seconden=${CPU_SECONDEN:-10}
jobs=${JOBS:-2}

if [ -z "${GEEN_BOUW:-}" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTUVRIK_BENCHMARKS=ON -DTUVRIK_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$jobs" --target tuvrik bench_vloer bench_run bench_eerste_beeld help_bench \
    slideshow_bench tuvrik_data >/dev/null
fi
bin=$build/bin

werk=$(mktemp -d)
xvfb_pid=
opruimen() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$werk"
}
trap opruimen EXIT

# An X display of our own, without a window manager.
exec 3>"$werk/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$werk/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$werk/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$werk/run && mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

mediaan() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
deel() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", a / b }'; }

echo "Measuring on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $paren pairs." >&2

# --- Start-up: exec to the first window on screen; the floor and the program in turn. ---
: >"$werk/start"
for i in $(seq "$paren"); do
  if [ $((i % 2)) -eq 1 ]; then volgorde="vloer tuvrik"; else volgorde="tuvrik vloer"; fi
  for wie in $volgorde; do
    prog=$bin/tuvrik; [ "$wie" = vloer ] && prog=$bin/bench_vloer
    read -r map expose cpu rss < <("$bin/bench_eerste_beeld" "$prog" 2>/dev/null || echo "-1 -1 -1 -1")
    eval "${wie}_map=$map ${wie}_cpu=$cpu ${wie}_rss=$rss"
  done
  echo "$vloer_map $tuvrik_map $vloer_cpu $tuvrik_cpu $vloer_rss $tuvrik_rss" >>"$werk/start"
done
awk '$1 > 0 && $2 > 0 { print $2 / $1 }' "$werk/start" | mediaan >"$werk/start_ratio"
awk '$3 > 0 && $4 > 0 { print $4 / $3 }' "$werk/start" | mediaan >"$werk/start_cpu_ratio"
vloer_ms=$(awk '{ print $1 }' "$werk/start" | mediaan)
tuvrik_ms=$(awk '{ print $2 }' "$werk/start" | mediaan)
vloer_cpu_ms=$(awk '{ print $3 }' "$werk/start" | mediaan)
tuvrik_cpu_ms=$(awk '{ print $4 }' "$werk/start" | mediaan)
vloer_rss=$(awk '{ print $5 }' "$werk/start" | mediaan)

# --- Memory: peak RSS of a full run, beside the floor's. ---
: >"$werk/geheugen"
for i in $(seq "$paren"); do
  read -r _ _ _ vrss < <("$bin/bench_eerste_beeld" "$bin/bench_vloer" 2>/dev/null || echo "-1 -1 -1 -1")
  piek=$(cd "$bin" && ./bench_run geheugen 2>/dev/null | tail -n1 || echo -1)
  echo "$vrss $piek" >>"$werk/geheugen"
done
vloer_rss=$(awk '{ print $1 }' "$werk/geheugen" | mediaan)
piek_rss=$(awk '{ print $2 }' "$werk/geheugen" | mediaan)
soundfont=${TUVRIK_SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
sf_kib=0
[ -f "$soundfont" ] && sf_kib=$(( $(stat -L -c %s "$soundfont") / 1024 ))
geheugen_doel=$((vloer_rss + sf_kib + 15 * 1024))

# --- CPU while the main screen is idle: music on, music off, a help window scrolling. ---
: >"$werk/cpu"
for i in $(seq "$paren"); do
  (cd "$bin" && ./bench_run cpu "$cpu_seconden" 2>/dev/null | tail -n1) >>"$werk/cpu" || true
done
cpu_aan=$(awk '{ print $1 }' "$werk/cpu" | mediaan)
cpu_uit=$(awk '{ print $2 }' "$werk/cpu" | mediaan)
cpu_help=$(awk '{ print $3 }' "$werk/cpu" | mediaan)

# --- Help tick with 3000 lines and one slideshow change with a 4000 x 3000 JPEG. ---
# CPU time, not wall time: on a shared machine the wall time mostly measures the others' work.
gb() {  # benchmark, filter: the slowest median of $paren repetitions in ms
  "$bin/$1" --benchmark_filter="$2" --benchmark_repetitions="$paren" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, -v f="$2" '
      index($1, "_median") && $1 ~ f {
        t = $4; u = $5; gsub(/"/, "", u)
        if (u == "us") t /= 1000; else if (u == "ns") t /= 1e6; else if (u == "s") t *= 1000
        if (t > m) m = t
      } END { printf "%.3f\n", m }'
}
help_ms=$(QT_QPA_PLATFORM=offscreen gb help_bench 'BM_HelpTik/')
herstart_ms=$(QT_QPA_PLATFORM=offscreen gb help_bench 'BM_HelpHerstartTik')
foto_ms=$(QT_QPA_PLATFORM=offscreen gb slideshow_bench 'BM_FotoWissel')

ok() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "yes" : "NO" }'; }
start_ratio=$(cat "$werk/start_ratio")
start_cpu_ratio=$(cat "$werk/start_cpu_ratio")
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

printf '| Figure | Floor | Tuvrik | Ratio | Target | Met |\n'
printf '|---|---|---|---|---|---|\n'
printf '| Start-up: exec to first window mapped | %.0f ms | %.0f ms | %.2fx | <= 1.2x | %s |\n' \
  "$vloer_ms" "$tuvrik_ms" "$start_ratio" "$(ok "$start_ratio" 1.2)"
printf '| Start-up: CPU used by then | %.0f ms | %.0f ms | %.2fx | | |\n' "$vloer_cpu_ms" "$tuvrik_cpu_ms" "$start_cpu_ratio"
printf '| Memory: peak RSS of a full run | %s | %s | %.2fx | <= floor + soundfont (%s) + 15 MB = %s | %s |\n' \
  "$(mb "$vloer_rss")" "$(mb "$piek_rss")" "$(deel "$piek_rss" "$vloer_rss")" "$(mb "$sf_kib")" \
  "$(mb "$geheugen_doel")" "$(ok "$piek_rss" "$geheugen_doel")"
printf '| CPU idle, music on | | %.2f s/min | | <= 1.0 s/min | %s |\n' "$cpu_aan" "$(ok "$cpu_aan" 1.0)"
printf '| CPU idle, music off | | %.3f s/min | | <= 0.1 s/min | %s |\n' "$cpu_uit" "$(ok "$cpu_uit" 0.1)"
printf '| CPU idle, music off, a help window scrolling | | %.2f s/min | | | |\n' "$cpu_help"
printf '| Help tick, 3000 lines (slowest of three places), CPU | | %.3f ms | | <= 1 ms | %s |\n' "$help_ms" "$(ok "$help_ms" 1)"
printf '| Help tick that restarts the text, CPU | | %.3f ms | | <= 1 ms | %s |\n' "$herstart_ms" "$(ok "$herstart_ms" 1)"
printf '| Slideshow change, 4000 x 3000 JPEG, CPU of the GUI thread | | %.2f ms | | <= 16 ms | %s |\n' "$foto_ms" "$(ok "$foto_ms" 16)"
echo
echo "Medians of $paren interleaved runs each; idle CPU over ${cpu_seconden} s windows; $(nproc) cores, load at the end $(cut -d' ' -f1-3 /proc/loadavg)."
