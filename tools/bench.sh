#!/usr/bin/env bash
# Builds the benchmark programs (Release build in build-rel/, next to the dev
# build) and runs every one of them on demo plants made once for the run,
# then prints all their results as one table: what was measured, its
# reference (measured in the same run, in turns, or a fixed limit), both as
# minimum / median of the runs, the ratio of the medians, the goal for that
# ratio and whether it is met (each program judges its rows,
# bench/bench_table.h).
#
#   BENCH_BUILD        build folder (default build-rel)
#   BENCH_JOBS         build jobs (default 4: others may be building too)
#   BENCH_ONLY         only these programs, e.g. "grading_bench workspace_bench"
#   GRAVIMO_BENCH_RUNS runs of each figure (each program has its default)
#   GRAVIMO_BENCH_DATEN the folder of the demo plants: those found there are
#                      taken as they are, the others made there and kept
#                      (default: a folder of this run, made anew)
#
# A program's own output (besides its rows) lands in the log named at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BENCH_BUILD:-build-rel}"
jobs="${BENCH_JOBS:-4}"
all=(demo_bench grading_bench workspace_bench veri_start_bench labnr_list_bench makepdf_bench gradix_bench
  addressbook_bench proctor_bench makepdf_umbruch_bench shared_folder_bench)
read -r -a programs <<<"${BENCH_ONLY:-${all[*]}}"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
work="$(mktemp -d "${TMPDIR:-/tmp}/gravimo-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
echo "Building ${programs[*]} (Release, $jobs jobs) ..." >&2
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRAVIMO_BUILD_TESTS=OFF "${launcher[@]}" &&
  cmake --build "$build" -j"$jobs" --target "${programs[@]}"; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi

loadBefore="$(cut -d' ' -f1-3 /proc/loadavg)"
# The demo plants are made once and shared by every program of the run.
export GRAVIMO_BENCH_DATEN="${GRAVIMO_BENCH_DATEN:-$work/werke}"
log="${TMPDIR:-/tmp}/gravimo-bench.log"
: >"$log"
rows="$work/rows"
: >"$rows"
for program in "${programs[@]}"; do
  echo "Running $program ..." >&2
  if ! "$build/bench/$program" >"$work/out" 2>>"$log"; then
    echo "$program failed (see $log)" >&2
    exit 1
  fi
  grep '^ROW' "$work/out" >>"$rows" || true
  { echo "== $program"; grep -v '^ROW' "$work/out" || true; } >>"$log"
done

echo
# Other programs running at the same time change the figures: the load
# average says how busy the machine was.
echo "Gravimo benchmarks, Release build, $(nproc) cores, load average $loadBefore at the start," \
  "$(cut -d' ' -f1-3 /proc/loadavg) at the end, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
# ROW what reference ref-min ref-median min median unit ratio goal verdict
awk -F'\t' '
  function pair(lo, median, unit) { return lo == median ? median " " unit : lo " / " median " " unit }
  BEGIN { print "| what | reference | reference min / median | measured min / median | ratio | goal | met |"
          print "|---|---|---|---|---|---|---|" }
  {
    ref = ($3 == "-" || $5 == 0 && $4 == 0) ? "-" : pair($4, $5, $8)
    printf "| %s | %s | %s | %s | %s | %s | %s |\n", $2, $3, ref, pair($6, $7, $8), $9, $10, $11
  }' "$rows"
echo
echo "met: the verdict of the goal, printed by the program with the row; \"NO (floor)\": missed, and the"
echo "floor of the work the row adds (1.5 x it, what that work may cost) needs more room than the goal leaves;"
echo "the row after it judges that work against its floor."
echo
echo "Other output of the programs: $log"
