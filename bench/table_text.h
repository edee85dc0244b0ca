#pragma once
// The one table tools/bench.sh prints of a run: what the benchmark programs
// printed (their rows, bench_table.h), each program that failed with the
// step it names (Fail), and what the reader must know before the rows: the
// failed programs in the table's header, then the goals that a floor left
// no room for and the goals missed, each named, so that no verdict of the
// run hides among some hundred rows.
#include <string>
#include <string_view>

namespace bench {

// The line tools/bench.sh adds for a program that failed:
// "FAILED<tab>program<tab>how it ended<tab>its step and why".
std::string FailedLine(std::string_view program, std::string_view ended, std::string_view step);

// The table of a run: `header` (the run's build, cores, load and time),
// the failed programs named after it; then, where any, the rows whose goal
// the floor left no room for ("NO (floor)") and those missed otherwise;
// then every row, one a line of the table, and the legend. `lines` are the
// programs' "ROW" lines and the "FAILED" lines of FailedLine, in the order
// of the run; others are left out.
std::string TableText(std::string_view header, std::string_view lines);

}  // namespace bench
