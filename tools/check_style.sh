#!/usr/bin/env bash
# Holds the code style: clang-format on every C++ file; with --tidy also clang-tidy (bugprone,
# performance) on the sources of src/, tools/ and bench/, which needs the compile commands of a
# configured build folder. The test command runs the format check; run --tidy before merging
# (it costs about fifteen minutes of CPU, too much for every CI run on two cores).
#   bash tools/check_style.sh [--tidy] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=0
if [ "${1:-}" = "--tidy" ]; then
  tidy=1
  shift
fi
build="${1:-build}"
jobs="$(nproc 2>/dev/null || echo 2)"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t all < <(git ls-files '*.h' '*.cpp')
  mapfile -t sources < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'bench/*.cpp')
else
  mapfile -t all < <(find src tools bench tests fuzz -name '*.h' -o -name '*.cpp')
  mapfile -t sources < <(find src tools bench -name '*.cpp')
fi

echo "clang-format: ${#all[@]} files"
clang-format --dry-run --Werror "${all[@]}"

if [ "$tidy" -eq 0 ]; then
  echo "format ok (clang-tidy: bash tools/check_style.sh --tidy $build)"
  exit 0
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: configure the build first" >&2
  exit 1
fi
echo "clang-tidy: ${#sources[@]} files"
# g++'s -Wno-restrict is unknown to clang; the checks and their exceptions are in .clang-tidy.
findings="$(printf '%s\n' "${sources[@]}" |
  xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option 2>/dev/null |
  grep -E 'error:|warning:' | sort -u || true)"
if [ -n "$findings" ]; then
  echo "$findings"
  echo "clang-tidy found the problems above (fix them, or keep them with a NOLINT comment saying why)" >&2
  exit 1
fi
echo "style ok"
