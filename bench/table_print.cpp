// Prints the table of a benchmark run (bench/table_text.h) for
// tools/bench.sh: the run's header given as the argument, the programs'
// rows and failures read from standard input.
// Run: table_print "<header>" < lines
#include <cstdio>
#include <iostream>
#include <sstream>

#include "bench/table_text.h"

int main(int argc, char** argv) {
  std::ostringstream lines;
  lines << std::cin.rdbuf();
  std::fputs(bench::TableText(argc > 1 ? argv[1] : "", lines.str()).c_str(), stdout);
  return 0;
}
