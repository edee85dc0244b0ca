#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang, libFuzzer and the
# address and undefined-behaviour sanitizers (core libraries only, in
# build-fuzz/), then runs every target at the same time for a bounded time.
# Fails when a target crashes, a sanitizer reports, or an invariant breaks;
# the input that did it is left in build-fuzz/artifacts/.
#
#   FUZZ_SECONDS   seconds per target (default 30)
#   FUZZ_TARGETS   the targets to run (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-30}"
# Every fuzz/fuzz_<reader>.cpp is a target; its seeds are in fuzz/seeds/<reader>/.
default_targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//' | xargs)
targets=(${FUZZ_TARGETS:-$default_targets})
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRAVIMO_CORE_ONLY=ON -DGRAVIMO_BUILD_FUZZERS=ON >/dev/null
if ! cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >"$build/build.log" 2>&1; then
  cat "$build/build.log"
  exit 1
fi

mkdir -p "$build/artifacts" "$build/logs"
pids=()
for t in "${targets[@]}"; do
  seeds="fuzz/seeds/${t#fuzz_}"
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  # New inputs go into the first folder, which is kept between runs.
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" "$corpus" "$seeds" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || true)
    echo "$t: ok (${runs:-?} Eingaben in ${seconds} s)"
  else
    failed=1
    echo "$t: FEHLER, Protokoll $build/logs/$t.log:"
    grep -E 'ERROR|runtime error|invariant broken|Test unit written|SUMMARY' "$build/logs/$t.log" | head -20 || true
  fi
done
exit "$failed"
