/*
 * Parses the tab-separated lines of a run into rows and failures, then writes the report from them
 * in a second step, because the failures and the goal counts stand above the table and must be
 * known before it. Split cuts the input twice, into lines and then into fields; the figures stay
 * text throughout and are compared as text. FailedLine writes the format that TableText reads
 * back, so the two must change together. Calls share nothing but the constant legend.
 */
#include "bench/table_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace bench {

namespace {

// Keeps empty fields: n separators give n + 1 fields, so "a\t\tb" gives "a", "", "b". Empty text
// gives one empty field, which is why TableText may read f[0] unchecked.
std::vector<std::string> Split(std::string_view line, char separator) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t at; (at = line.find(separator, from)) != std::string_view::npos; from = at + 1)
    fields.emplace_back(line.substr(from, at - from));
  fields.emplace_back(line.substr(from));
  return fields;
}

// A field of a line: no separator of the line or of the table inside.
std::string Clean(std::string_view text) {
  std::string clean(text);
  // Each such character becomes one space, since a tab would shift the fields after it and a line
  // break would cut the line in two.
  std::replace_if(
      clean.begin(), clean.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return clean;
}

// ROW what reference ref-min ref-median min median unit ratio goal verdict
struct Zeile {
  // The order must match the braces in TableText that fill it: all members are strings, so the
  // compiler would accept two swapped ones.
  std::string what, reference, refMin, refMedian, min, median, unit, ratio, goal, verdict;
};

struct Fehlschlag {
  std::string program, ended, step;
};

// Whether a printed figure is nothing (a reference of none).
bool IsNothing(const std::string& figure) {
  return figure == "0" || figure == "-0";
}

// One figure where both are the same text, "5 ms", else both with the unit once, "4 / 5 ms".
std::string Pair(const std::string& lo, const std::string& median, const std::string& unit) {
  return lo == median ? median + " " + unit : lo + " / " + median + " " + unit;
}

// "NO (floor)", also marked ("NO (floor, under load)"); not "NO (floor above
// the work)".
bool FloorLeftNoRoom(const std::string& verdict) {
  // The comma tells a marked verdict from "NO (floor above the work)", which therefore counts as
  // missed.
  return verdict == "NO (floor)" || verdict.starts_with("NO (floor,");
}

bool Missed(const std::string& verdict) {
  return verdict.starts_with("NO") && !FloorLeftNoRoom(verdict);
}

const char* const kLegend[] = {
    "ratio: the median of the rounds' ratios where the row and its reference were taken in the same rounds,",
    "one after the other; else the ratio of the medians (a fixed limit).",
    "met: the verdict of the goal, printed by the program with the row; \"NO (floor)\": missed, and the",
    "floor of the work the row adds (times what that work may cost, the goal of the row after it) needs more",
    "room than the goal leaves; the row after it judges that work against its floor. \"NO (floor above the",
    "work)\": that floor was more than the work by over a tenth, beyond the rounds' spread, a fault of the",
    "benchmark. \"(under load)\": the machine had more tasks ready to run than cores while the program",
    "measured (besides BENCH_BUSY's loops): the verdict tells a busy machine, not the program. A row",
    "beginning \"check of the rows\" runs a model of a regression beside the real work and judges it as its",
    "row judges the work: \"yes\" where the row catches it. A program's last row gives its slowest core's",
    "probes, one a second in turn, against the fastest probe (a host sharing the cores with others).",
};

}  // namespace

std::string FailedLine(std::string_view program, std::string_view ended, std::string_view step) {
  return "FAILED\t" + Clean(program) + "\t" + Clean(ended) + "\t" + Clean(step) + "\n";
}

std::string TableText(std::string_view header, std::string_view lines) {
  std::vector<Zeile> rows;
  std::vector<Fehlschlag> failed;
  for (const std::string& line : Split(lines, '\n')) {
    const std::vector<std::string> f = Split(line, '\t');
    // The tag and ten fields. A line with another count is dropped, as is the empty one after the
    // last line break.
    if (f[0] == "ROW" && f.size() == 11)
      rows.push_back({f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]});
    else if (f[0] == "FAILED" && f.size() == 4)
      failed.push_back({f[1], f[2], f[3]});
  }
  std::ostringstream out;
  out << header;
  if (!failed.empty()) {
    out << "; FAILED:";
    // Comparing addresses finds the last element even when two failures have equal text; f must
    // stay a reference for this.
    for (const Fehlschlag& f : failed) out << " " << f.program << (&f == &failed.back() ? "" : ",");
  }
  out << "\n\n";
  for (const Fehlschlag& f : failed)
    out << f.program << " failed (" << f.ended << "): " << (f.step.empty() ? "it named no step" : f.step)
        << ". Its rows printed before are in the table, and every other program's.\n";
  size_t goals = 0, met = 0;
  // Pointers into rows, valid because rows no longer grows from here on.
  std::vector<const Zeile*> noRoom, missed;
  for (const Zeile& row : rows) {
    // A row without a goal is not counted or listed above, but still stands in the table.
    if (row.goal.empty()) continue;
    ++goals;
    // The prefix also takes a marked verdict such as "yes (under load)".
    if (row.verdict.starts_with("yes")) ++met;
    if (FloorLeftNoRoom(row.verdict)) noRoom.push_back(&row);
    if (Missed(row.verdict)) missed.push_back(&row);
  }
  out << "Goals: " << met << " of " << goals << " met.\n";
  if (!noRoom.empty()) {
    out << "The floor leaves no room for the goal of " << noRoom.size() << (noRoom.size() == 1 ? " row" : " rows")
        << " (\"NO (floor)\": the least the work it adds can cost needs more room than the goal leaves; the row "
           "after it judges that work against its floor):\n";
    for (const Zeile* row : noRoom) out << "- " << row->what << ": " << row->ratio << " (" << row->goal << ")\n";
  }
  if (!missed.empty()) {
    out << "Missed:\n";
    for (const Zeile* row : missed)
      out << "- " << row->what << ": " << row->ratio << " (" << row->goal << "), " << row->verdict << "\n";
  }
  out << "\n| what | reference | reference min / median | measured min / median | ratio | goal | met |\n"
      << "|---|---|---|---|---|---|---|\n";
  for (const Zeile& row : rows) {
    // Both figures must be nothing to give "-": a minimum of 0 with a median of 3 is still
    // printed, as "0 / 3 ms".
    const std::string reference = row.reference == "-" || (IsNothing(row.refMin) && IsNothing(row.refMedian))
                                      ? "-"
                                      : Pair(row.refMin, row.refMedian, row.unit);
    out << "| " << row.what << " | " << row.reference << " | " << reference << " | "
        << Pair(row.min, row.median, row.unit) << " | " << row.ratio << " | " << row.goal << " | " << row.verdict
        << " |\n";
  }
  out << "\n";
  for (const char* line : kLegend) out << line << "\n";
  return out.str();
}

}  // namespace bench
