#!/usr/bin/env bash
# Builds the benchmark programs (Release build in build-rel/, next to the dev
# build) and runs every one of them on demo plants made once for the run,
# then prints all their results as one table (bench/table_text.h): what was
# measured, its reference (measured in the same run, in turns, or a fixed
# limit), both as minimum / median of the runs, the ratio (the median of the
# rounds' ratios, each round taking both in turns; else of the medians), the
# goal for that ratio and whether it is met (each program judges its rows,
# bench/bench_table.h). A verdict taken while the machine was loaded beyond
# its cores (more tasks ready to run than it has cores, on average over the
# program's run, besides the busy loops below) is marked "(under load)".
# Above the rows the table names what a reader must not miss: a program that
# failed (with the step it names; the run goes on with the others, and ends
# failed once the table is printed), the goals a floor left no room for,
# and the goals missed.
#
#   BENCH_BUILD        build folder (default build-rel)
#   BENCH_JOBS         build jobs (default 4: others may be building too)
#   BENCH_ONLY         only these programs, e.g. "grading_bench workspace_bench"
#   GRAVIMO_BENCH_RUNS runs of each figure (each program has its default)
#   GRAVIMO_BENCH_ROUNDS set: each row's runs also in the log, one line a row
#                      ("ROUNDS", what, the reference's, the measured's)
#   GRAVIMO_BENCH_DATEN the folder of the demo plants: those found there are
#                      taken as they are, the others made there and kept
#                      (default: a folder of this run, made anew)
#   BENCH_BUSY         1 (or "others"): the machine's other cores busy for the
#                      run, two busy loops on each core outside the
#                      benchmark's own (the cores it may run on, e.g. under
#                      taskset); "all": three on each of its own as well.
#                      Then only the rows with a goal for a busy machine are
#                      measured (BENCH_ONLY defaults to veri_start_bench).
#                      The loops end with the run, also when it fails.
#   BENCH_BUSY_CORES   the cores outside the benchmark's for those loops
#                      (default: every online core outside its own)
#
# A program's own output (besides its rows) lands in the log named at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BENCH_BUILD:-build-rel}"
jobs="${BENCH_JOBS:-4}"
all=(demo_bench grading_bench workspace_bench veri_start_bench labnr_list_bench makepdf_bench gradix_bench
  addressbook_bench proctor_bench makepdf_umbruch_bench shared_folder_bench)
case "${BENCH_BUSY:-}" in
  "") busy="" ;;
  1 | others) busy=others ;;
  all) busy=all ;;
  *)
    echo "BENCH_BUSY: 1, others or all, not \"$BENCH_BUSY\"" >&2
    exit 1
    ;;
esac
if [ -n "$busy" ]; then all=(veri_start_bench); fi
read -r -a programs <<<"${BENCH_ONLY:-${all[*]}}"

# The cores of a list such as "0-2,5", one a line.
cores() { tr ',' '\n' <<<"$1" | while IFS=- read -r from to; do seq "$from" "${to:-$from}"; done; }
own="$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/$$/status)"
if [ -n "${BENCH_BUSY_CORES:-}" ]; then
  others="$BENCH_BUSY_CORES"
else
  others="$(comm -23 <(cores "$(cat /sys/devices/system/cpu/online)" | sort) <(cores "$own" | sort) | sort -n | paste -sd,)"
fi
loops=()
running=""
# The busy loops end by their process ids, with the run however it ends (a
# program still running is ended first, with the programs it started).
stopLoops() {
  if [ -n "$running" ]; then
    kill -- "-$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=""
  fi
  if [ "${#loops[@]}" -gt 0 ]; then
    kill "${loops[@]}" 2>/dev/null || true
    wait "${loops[@]}" 2>/dev/null || true
    loops=()
  fi
}
# Loops on each of the cores, so many a core.
startLoops() {
  local core k
  for core in $(cores "$1"); do
    for ((k = 0; k < $2; k++)); do
      taskset -c "$core" bash -c 'while :; do :; done' &
      loops+=("$!")
    done
  done
}

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
work="$(mktemp -d "${TMPDIR:-/tmp}/gravimo-bench.XXXXXX")"
trap 'stopLoops; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
echo "Building ${programs[*]} (Release, $jobs jobs) ..." >&2
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRAVIMO_BUILD_TESTS=OFF "${launcher[@]}" &&
  cmake --build "$build" -j"$jobs" --target "${programs[@]}" table_print; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi

busyText=""
if [ -n "$busy" ]; then
  if [ -z "$others" ]; then
    echo "BENCH_BUSY: no cores outside the benchmark's own ($own)" >&2
    exit 1
  fi
  if ! command -v taskset >/dev/null; then
    echo "BENCH_BUSY needs taskset (util-linux)" >&2
    exit 1
  fi
  startLoops "$others" 2
  busyText=", busy loops: 2 on each of the cores $others"
  if [ "$busy" = all ]; then
    startLoops "$own" 3
    busyText="$busyText and 3 on each of its own"
  fi
  export GRAVIMO_BENCH_BUSY="$busy"
  # Started on purpose: a program does not count them as load beyond the
  # machine's cores (bench/bench_table.h, LoadWatch).
  export GRAVIMO_BENCH_LOOPS="${#loops[@]}"
  # The load average follows in about a minute: the run starts once it
  # counts the loops (or after two minutes).
  for ((waited = 0; waited < 120; waited += 5)); do
    awk -v loops="${#loops[@]}" '{ exit !($1 < loops) }' /proc/loadavg || break
    sleep 5
  done
fi
loadBefore="$(cut -d' ' -f1-3 /proc/loadavg)"
# The demo plants are made once and shared by every program of the run.
export GRAVIMO_BENCH_DATEN="${GRAVIMO_BENCH_DATEN:-$work/werke}"
log="${TMPDIR:-/tmp}/gravimo-bench.log"
: >"$log"
rows="$work/rows"
: >"$rows"
failed=0
for program in "${programs[@]}"; do
  echo "Running $program ..." >&2
  # In the background and a process group of its own, so that a signal to
  # this script ends the run (the program with what it started, the loops)
  # at once.
  setsid "$build/bench/$program" >"$work/out" 2>"$work/err" &
  running=$!
  status=0
  wait "$running" || status=$?
  running=""
  grep '^ROW' "$work/out" >>"$rows" || true
  { echo "== $program"; grep -v '^ROW' "$work/out" || true; cat "$work/err"; } >>"$log"
  if [ "$status" -ne 0 ]; then
    # A failed program loses none of the others' rows: the table names it
    # with the step it names (bench::Fail), else its last line of errors.
    failed=$((failed + 1))
    if [ "$status" -gt 128 ]; then ended="ended by signal $((status - 128))"; else ended="exit $status"; fi
    step="$(grep '^FAILED' "$work/out" | tail -n 1 | cut -f2-)" || true
    [ -n "$step" ] || step="$(grep -v '^$' "$work/err" | tail -n 1)" || true
    printf 'FAILED\t%s\t%s\t%s\n' "$program" "$ended" "$(tr '\t' ' ' <<<"$step")" >>"$rows"
    echo "$program failed ($ended; see $log)" >&2
  fi
done

echo
# Other programs running at the same time change the figures: the load
# average says how busy the machine was.
loadAfter="$(cut -d' ' -f1-3 /proc/loadavg)"
stopLoops
"$build/bench/table_print" "Gravimo benchmarks, Release build, $(nproc) cores ($own) of $(nproc --all)$busyText, load average \
$loadBefore at the start, $loadAfter at the end, $(date -u '+%Y-%m-%d %H:%M UTC')" <"$rows"
echo
echo "Other output of the programs: $log"
[ "$failed" -eq 0 ]
