// The table of a benchmark run: what the reader must know stands at its top
// (a failed program with its step, the goals a floor left no room for, the
// goals missed), every program's rows below; and tools/bench.sh, run as it
// is from a copy of the tree whose build and programs are stand-ins, goes on
// past a program that fails and prints the table of all.
#include "bench/table_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

bench::Samples S(std::vector<double> values) {
  return {std::move(values)};
}

// Where the part stands in the text (npos: nowhere).
size_t At(const std::string& text, const std::string& part) {
  return text.find(part);
}

// The line of the table's head: every row comes after it.
const std::string kTableHead = "| what | reference |";

TEST(TableText, TellsTheFailedProgramsAndTheGoalsAFloorLeftNoRoomForAtItsTop) {
  const bench::Row floorRow{"start beside", "alone", S({100}), S({130}), "ms", "<= 1.2", S({15})};
  const bench::Row missedRow{"report", "small", S({100}), S({130}), "ms", "<= 1.2", {}};
  const bench::Row metRow{"judging", "limit", S({100}), S({90}), "ms", "<= 1", {}};
  const bench::Row informs{"layout alone", "-", bench::Fixed(0), S({55}), "ms", "", {}};
  ASSERT_EQ(bench::Verdict(floorRow), "NO (floor)");
  const std::string lines = bench::FormatRow(metRow) + bench::FormatRow(floorRow) +
                            bench::FailedLine("shared_folder_bench", "exit 1", "first write: the listing found 49000") +
                            bench::FormatRow(missedRow) + "a line of another kind\n" + bench::FormatRow(informs);
  const std::string table = bench::TableText("Gravimo benchmarks, 3 cores", lines);
  SCOPED_TRACE(table);

  EXPECT_EQ(table.find("Gravimo benchmarks, 3 cores; FAILED: shared_folder_bench\n"), 0u) << "the header names it";
  const size_t head = At(table, kTableHead);
  ASSERT_NE(head, std::string::npos);
  for (const std::string& top :
       {"shared_folder_bench failed (exit 1): first write: the listing found 49000.", "Goals: 1 of 3 met.",
        "The floor leaves no room for the goal of 1 row", "- start beside: 1.30 (<= 1.2)\n", "Missed:\n- report: 1.30"})
    EXPECT_LT(At(table, top), head) << top;
  EXPECT_EQ(At(table, "- judging"), std::string::npos) << "a goal met is not told at the top";
  // Every row in the table, in the order printed; nothing else.
  const size_t met = At(table, "| judging | limit | 100 ms | 90.0 ms | 0.900 | <= 1 | yes |");
  const size_t floor = At(table, "| start beside | alone | 100 ms | 130 ms | 1.30 | <= 1.2 | NO (floor) |");
  const size_t missed = At(table, "| report | small | 100 ms | 130 ms | 1.30 | <= 1.2 | NO |");
  const size_t informing = At(table, "| layout alone | - | - | 55.0 ms | - |  |  |");
  EXPECT_LT(head, met);
  EXPECT_LT(met, floor);
  EXPECT_LT(floor, missed);
  EXPECT_LT(missed, informing);
  EXPECT_NE(informing, std::string::npos);
  EXPECT_EQ(At(table, "another kind"), std::string::npos);
}

TEST(TableText, ATableOfMetGoalsTellsNoneAtItsTop) {
  const bench::Row metRow{"judging", "limit", S({100}), S({90}), "ms", "<= 1", {}};
  const std::string table = bench::TableText("Gravimo benchmarks", bench::FormatRow(metRow));
  EXPECT_EQ(table.find("Gravimo benchmarks\n\nGoals: 1 of 1 met.\n\n" + kTableHead), 0u) << table;
  for (const char* told : {"FAILED", "failed", "no room", "Missed"})
    EXPECT_EQ(At(table, told), std::string::npos) << told << "\n" << table;
}

// tools/bench.sh from a copy of the tree: cmake a stand-in, the programs
// stand-ins that print rows; the second fails naming its step, the third
// is killed without naming one. The run ends failed, and its table holds the
// rows of all three and names both failures in its header.
TEST(BenchScript, PrintsTheRowsOfEveryProgramThatRanAndNamesTheFailedOnes) {
  testing_support::TempDir dir;
  const std::string root = dir / "gravimo";
  fs::create_directories(root + "/tools");
  fs::copy_file(GRAVIMO_SOURCE_DIR "/tools/bench.sh", root + "/tools/bench.sh");
  const std::string programs = root + "/build-rel/bench";
  fs::create_directories(programs);
  fs::create_directories(dir / "path");
  auto standIn = [](const std::string& path, const std::string& body) {
    WriteBytes(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all);
  };
  standIn(dir / "path/cmake", "exit 0");
  const bench::Row one{"first row", "ref", S({100}), S({110}), "ms", "<= 1.2", {}};
  const bench::Row two{"second row", "ref", S({100}), S({105}), "ms", "<= 1.2", {}};
  const bench::Row three{"third row", "ref", S({100}), S({150}), "ms", "", {}};
  auto printing = [](const bench::Row& row) { return "printf '" + bench::FormatRow(row) + "'"; };
  standIn(programs + "/eins", printing(one) + "\necho 'a note of its own'");
  standIn(programs + "/zwei", printing(two) + "\necho 'zwei: folder made: no space' >&2\n" +
                                  "printf 'FAILED\\tfolder made: no space\\n'\nexit 1");
  standIn(programs + "/drei", printing(three) + "\necho 'the last words' >&2\nkill -9 $$");
  testing_support::InstallProgramCopy(GRAVIMO_TABLE_PRINT, programs + "/table_print");

  testing_support::ProgramRuns runs;
  const std::string output = dir / "ausgabe";
  const int exit = runs.WaitForExit(runs.Start(
      {"/bin/bash", root + "/tools/bench.sh"}, root,
      {{"BENCH_ONLY", "eins zwei drei"}, {"TMPDIR", dir.str()}, {"PATH", dir / "path" + ":" + std::getenv("PATH")}},
      output, {}, dir / "fehler"));
  const std::string table = ReadBytes(output);
  SCOPED_TRACE(table + ReadBytes(dir / "fehler"));
  EXPECT_EQ(exit, 1);
  EXPECT_NE(At(table, "; FAILED: zwei, drei\n"), std::string::npos);
  const size_t head = At(table, kTableHead);
  ASSERT_NE(head, std::string::npos);
  EXPECT_LT(At(table, "zwei failed (exit 1): folder made: no space."), head);
  EXPECT_LT(At(table, "drei failed (ended by signal 9): the last words."), head);
  for (const char* row : {"| first row |", "| second row |", "| third row |"}) EXPECT_GT(At(table, row), head) << row;
  EXPECT_NE(At(ReadBytes(dir / "gravimo-bench.log"), "a note of its own"), std::string::npos);
}

}  // namespace
