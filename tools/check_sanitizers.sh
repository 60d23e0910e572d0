#!/usr/bin/env bash
# Builds Tuvrik with clang under AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of
# its own, runs the whole test suite there, then runs every libFuzzer target (fuzz/) for a bounded
# time from its seed corpus. Any sanitizer report, failed test or fuzzer finding fails the run.
#   tools/check_sanitizers.sh [build-folder]        (default: build-san beside the sources)
# TUVRIK_FUZZ_SECONDS sets the seconds per fuzz target (default 25); 0 skips the fuzzing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-san}
fuzz_seconds=${TUVRIK_FUZZ_SECONDS:-25}
jobs=$(nproc)
begin=$SECONDS

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

# -O1 keeps the instrumented tests quick; line tables are enough for symbolised reports.
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
echo "== Sanitizer build (clang, ASan + UBSan) in $build"
cmake -S "$root" -B "$build" "${launcher[@]}" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS="$san" \
  -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san" \
  -DTUVRIK_WERROR=ON -DTUVRIK_BENCHMARKS=OFF -DTUVRIK_FUZZ=ON >/dev/null
cmake --build "$build" -j"$jobs"
built=$SECONDS

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)}
[ -n "$ASAN_SYMBOLIZER_PATH" ] || unset ASAN_SYMBOLIZER_PATH

echo "== Tests under ASan + UBSan"
status=0
# The long-run test bounds this process's own memory. Under ASan the resident size holds the
# sanitizer's allocator, shadow and quarantine, not the program's, so that bound is checked in the
# ordinary build only.
long_run='^app_duurloop_test$'
# The fault matrix runs whole programs for every damaged file; instrumented, its photograph and tune
# parts would take most of this run. Here every sound and help row runs, and of the photographs and
# tunes the first photograph and the start tune with each kind of damage.
sampled='^fault_matrix_(Fotos|Deuntjes)$'
# The desktop test drives the program over a real X connection. At that process's exit,
# LeakSanitizer's stop-the-world tracer itself crashed (signal 11) about once in seven runs, while
# the connection's threads were still winding down: a failure of the checker, not of the program.
# There it runs with every memory check but the leak check; the other tests check the same windows
# for leaks offscreen.
desktop='^desktop_test$'
(cd "$build" && ctest --output-on-failure -j"$jobs" -E "$long_run|$sampled|$desktop") || status=1
(cd "$build" && ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --output-on-failure -R "$desktop") || status=1
echo "== Fault matrix rows of park1.jpg and cooleys.mid under ASan + UBSan"
(cd "$build/tests" && QT_QPA_PLATFORM=offscreen TUVRIK_TEST_DATA="$build/bin" SDL_AUDIODRIVER=disk \
   SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=1 \
   ./fault_matrix_test --gtest_filter='Fotos/*park1_jpg*:Deuntjes/*cooleys_mid*' --gtest_brief=1) || status=1
tested=$SECONDS

if [ "$fuzz_seconds" -gt 0 ]; then
  echo "== Fuzzing, ${fuzz_seconds} s per target"
  mkdir -p "$build/fuzz/run"
  fuzz_one() {
    local target=$1 work="$build/fuzz/run/$1"
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/findings"
    local dict=()
    [ ! -f "$root/fuzz/$target.dict" ] || dict=(-dict="$root/fuzz/$target.dict")
    # New inputs go to the scratch corpus; the seeds in the repository are only read.
    if "$build/fuzz/fuzz_$target" "$work/corpus" "$root/fuzz/corpus/$target" \
        "${dict[@]}" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=1024 -max_len=8192 \
        -artifact_prefix="$work/findings/" -print_final_stats=1 >"$work/log" 2>&1; then
      echo "fuzz_$target: no findings ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') inputs)"
    else
      echo "fuzz_$target: FINDING, log $work/log, input in $work/findings/"
      grep -E -A30 '==ERROR|runtime error|ERROR: libFuzzer|SUMMARY' "$work/log" | head -60
      return 1
    fi
  }
  pids=()
  targets=(geluid helptekst windows1252 mididuur)
  for t in "${targets[@]}"; do
    fuzz_one "$t" &
    pids+=($!)
    # As many fuzzers at once as there are cores.
    if [ ${#pids[@]} -ge "$jobs" ]; then
      wait "${pids[0]}" || status=1
      pids=("${pids[@]:1}")
    fi
  done
  for p in "${pids[@]}"; do wait "$p" || status=1; done
fi

echo "== Sanitizers and fuzzing: build $((built - begin)) s, tests $((tested - built)) s, fuzzing $((SECONDS - tested)) s"
if [ "$status" -ne 0 ]; then
  echo "== Sanitizer tests or fuzzing FAILED (see above)" >&2
fi
exit "$status"
