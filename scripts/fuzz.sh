#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan + libFuzzer) and runs each on its checked-in
# corpus for SECONDS (default 600; CI runs 60). New inputs go to a scratch folder, crashes to
# BUILD_DIR/<target>-crash-*. Prints executions per target; exits 1 when a target failed.
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
SECS=${1:-600}
DIR=${2:-build/fuzz}
cmake -S . -B "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWELKO_FUZZ=ON -DWELKO_TESTS=OFF -DWELKO_BENCH=OFF -DWELKO_WITH_SDL=OFF >/dev/null
cmake --build "$DIR" -j"$(nproc 2>/dev/null || echo 2)" --target save_file_fuzzer world_string_fuzzer replay_fuzzer >/dev/null
status=0
for name in save_file world_string replay; do
  scratch=$(mktemp -d)
  args=(-max_total_time="$SECS" -print_final_stats=1 -artifact_prefix="$DIR/$name-" -max_len=16384)
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  set +e
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp} \
    "$DIR/fuzz/${name}_fuzzer" "${args[@]}" "$scratch" "fuzz/corpus/$name" > "$DIR/$name.log" 2>&1
  rc=$?
  set -e
  rm -rf "$scratch"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$DIR/$name.log" | grep -o '[0-9]*$' || echo 0)
  echo "$name: ${runs:-0} executions in ${SECS} s, exit $rc"
  if [ "$rc" -ne 0 ]; then
    grep -m5 -E 'ERROR|SUMMARY|deadly signal|runtime error' "$DIR/$name.log" || tail -20 "$DIR/$name.log"
    status=1
  fi
done
exit $status
