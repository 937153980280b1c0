#!/usr/bin/env bash
# Sets up a Debian 12 machine for Gridbound, builds it, then plays or tests it.
#   bash setup.sh play [game flags...]   install what is missing, build (Release), start the game
#   bash setup.sh test                   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-}"
shift || true
case "$mode" in
  play | test) ;;
  *)
    echo "usage: bash setup.sh play|test" >&2
    exit 2
    ;;
esac

packages=(cmake ninja-build g++ pkg-config fontconfig fonts-dejavu-core
  libx11-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev abcmidi timgm6mb-soundfont)
if [ "$mode" = test ]; then
  packages+=(clang libclang-rt-dev clang-format clang-tidy
    xvfb xdotool x11-utils desktop-file-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

if [ "$mode" = play ]; then
  cmake --build build --target gridbound -j "$jobs"
  exec ./build/gridbound "$@"
fi

cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The Debug configuration: warnings that only show without optimisation, and the asserts. The
# unit suites run there too; the end-to-end runs only in Release.
# Without debug information (it changes no warning and costs a third of the build). The content
# checks (levels, balance, install) already ran in Release and are slow unoptimised.
cmake -S . -B build-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DGRIDBOUND_BENCH=OFF >/dev/null
cmake --build build-debug -j "$jobs"
ctest --test-dir build-debug --output-on-failure -j "$jobs" -E '^(e2e|balance|levelcheck|install)'

# The code's format (.clang-format); clang-tidy (.clang-tidy) is run with --tidy before merging.
bash tools/check_style.sh build

# Bounded fuzz run of the save reader; a crash or sanitizer report fails the test run.
if command -v clang++ >/dev/null 2>&1; then
  bash fuzz/run.sh 60
else
  echo "clang++ is not available: the fuzz run of the save reader was skipped."
fi
