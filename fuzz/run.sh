#!/usr/bin/env bash
# Builds the save-reader fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehavior-
# Sanitizer) into build-fuzz/ and runs it for a bounded time.
#   bash fuzz/run.sh [seconds]   (default 60)
# Exits non-zero on a crash, a sanitizer report or a build failure.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
out=build-fuzz
mkdir -p "$out/corpus-save"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz/run.sh: clang++ not found" >&2
  exit 2
fi

# The reader and what it links against, nothing else (no SDL).
sources=(
  fuzz/save_reader_fuzz.cpp
  src/persistence/save.cpp
  src/persistence/save_json.cpp
  src/persistence/file_aside.cpp
  src/persistence/save_write_status.cpp
  src/persistence/player_prefs_save_data.cpp
  src/persistence/inventory_list.cpp
  src/foundation/constants.cpp
  src/engine/log.cpp
  src/engine/format.cpp
  src/engine/storage.cpp
)
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I src -DGRIDBOUND_ASSETS_DIR="\"$(pwd)/assets\"" \
  "${sources[@]}" -o "$out/save_reader_fuzz"

# The seed corpus stays as written; new inputs go to build-fuzz/corpus-save.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The fuzzer's progress goes to a log; the summary (or, on a failure, the report) is printed.
log="$out/save_reader_fuzz.log"
if "$out/save_reader_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/" -print_final_stats=1 -dict=fuzz/save.dict \
  "$out/corpus-save" fuzz/corpus/save >"$log" 2>&1; then
  echo "Fuzz run of the save reader: no crash, no sanitizer report."
  grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$log" || true
else
  status=$?
  echo "Fuzz run of the save reader FAILED (exit $status); the end of $log:" >&2
  tail -n 80 "$log" >&2
  exit "$status"
fi
