#!/usr/bin/env bash
# Sets up a Debian machine for Tuvrik, builds it, and then runs the game or its tests.
#   tools/build.sh run    build and start the game
#   tools/build.sh test   build, run the checks below, then every test; ends with ctest's summary
set -euo pipefail

mode=${1:-run}
case "$mode" in
  run|test) ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TUVRIK_BUILD_DIR:-$root/build}
release=${TUVRIK_RELEASE_DIR:-$build-release}
jobs=$(nproc)

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins libgl-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  fonts-liberation fontconfig xvfb libxcb1-dev
  googletest libgtest-dev libbenchmark-dev
)
if [ "$mode" = test ]; then
  packages+=(
    clang-tidy                            # static checks
    dpkg-dev desktop-file-utils appstream # the Debian package, its menu entry and metainfo
    openbox xdotool x11-utils             # the installed program on a real X server, the desktop test
    clang-14 libclang-rt-14-dev llvm-14   # the sanitizer build and the fuzzers
  )
fi

# Runs a command as root: directly when we are root, else through sudo. Fails when neither works.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    return 1
  fi
}
can_be_root() { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null 2>&1; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null 2>&1 || ! can_be_root; then
    cat >&2 <<EOF
Tuvrik needs these Debian packages, which are not installed:
  ${missing[*]}
This command installs them with apt-get as root or through sudo, and neither is available here.
Ask whoever looks after this machine to run, as root:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
then run this command again. (Not on Debian? Install the same libraries: Qt 6 with Svg, SDL2_mixer,
a General MIDI soundfont, Liberation fonts, Xvfb, GoogleTest, Google Benchmark.)
EOF
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A compiler cache, where the machine has one, makes rebuilds in fresh clones quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
  # The tests share a precompiled header; the cache takes it with these.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

# RelWithDebInfo's optimisation without its debug info, which would double the compile time of the
# tests; a developer who wants to step through the program configures a build folder of their own.
cmake -S "$root" -B "$build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g0 -DNDEBUG" -DTUVRIK_WERROR=ON
cmake --build "$build" -j"$jobs"

if [ "$mode" = run ]; then
  exec "$build/bin/tuvrik"
fi

# --- The checks of `test`. Each step is a function; add a step by writing it (or a script it
# --- calls) and naming it in test_steps. The ctest run comes last, so the output ends with its
# --- summary line.

step() { printf '\n=== %s\n' "$*"; }

# The program as a packager builds it: Release, warnings as errors; then its menu entry, metainfo
# and Debian package.
step_release_package() {
  step "Release build, menu entry, metainfo, Debian package"
  cmake -S "$root" -B "$release" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DTUVRIK_WERROR=ON \
    -DTUVRIK_TESTS=OFF -DTUVRIK_BENCHMARKS=OFF
  cmake --build "$release" -j"$jobs"
  desktop-file-validate "$root"/packaging/*.desktop
  appstreamcli validate --no-net --pedantic "$release"/packaging/*.metainfo.xml
  rm -f "$release"/tuvrik_*.deb
  (cd "$release" && cpack -G DEB)
}

# clang-tidy (checks in .clang-tidy) over the program's own sources, with the main build's flags.
step_clang_tidy() {
  step "clang-tidy"
  local sources
  mapfile -t sources < <(cd "$root" && git ls-files 'app/*.cpp' 'audio/*.cpp' 'game/*.cpp' \
    'help/*.cpp' 'info/*.cpp' 'platform/*.cpp' 'packaging/*.cpp' 2>/dev/null \
    || find app audio game help info platform packaging -name '*.cpp')
  # clang-tidy counts the warnings it suppressed in Qt's headers on stderr; only those lines go.
  (cd "$root" && printf '%s\n' "${sources[@]}" \
    | xargs -P "$jobs" -n 4 clang-tidy-14 -p "$build" --quiet --warnings-as-errors='*' 2>&1 \
    | { grep -v ' warnings\? generated\.$' || true; })
}

# The .deb installed with apt-get, started with its menu entry's command from the home folder on
# an X server with a window manager: the intro must show with our window class, and the start
# tune must be read from the installed data. Then the package is removed again.
step_package_install() {
  step "Installing, starting and removing the Debian package"
  if ! can_be_root; then
    echo "SKIPPED: installing a package needs root or sudo; run this as root or with sudo to include it."
    return 0
  fi
  bash "$root/tools/package_check.sh" "$release"
}

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer in a clang build
# folder of its own, then each fuzz target for a bounded time (tools/check_sanitizers.sh).
step_sanitizers_fuzz() {
  step "Tests under ASan + UBSan, then the fuzzers"
  bash "$root/tools/check_sanitizers.sh" "$build-san"
}

test_steps=(step_release_package step_clang_tidy step_sanitizers_fuzz step_package_install)

for s in "${test_steps[@]}"; do
  "$s"
done

step "Tests"
cd "$build"
exec ctest --output-on-failure -j"$jobs"
