#include "veri/grading/siebanalyse.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/record_string.h"

void Siebanalyse::Init(int newCount) {
  count = std::clamp(newCount, 0, kMaxEintraege);
  massDecimals = 1;
  percentDecimals = 1;
  cumulativeDecimals = 0;
  totalFromMasses = true;
  for (auto& input : inputs) input.clear();
  total.clear();
  firstPercentage.clear();
  for (auto& column : cells)
    for (auto& cell : column) cell.clear();
}

void Siebanalyse::SetAuswaagen(std::string_view masses, std::string_view newTotal) {
  std::vector<std::string> entries;
  for (int i = 0; i < kMaxEintraege; ++i) entries.push_back(GetField(masses, ';', i));
  SetAuswaagen(entries, newTotal);
}

void Siebanalyse::SetAuswaagen(const std::vector<std::string>& masses, std::string_view newTotal) {
  for (size_t i = 0; i < inputs.size(); ++i) {
    inputs[i] = i < masses.size() ? masses[i] : std::string();
    ReplaceAll(inputs[i], ",", ".");
  }
  total = newTotal;
  ReplaceAll(total, ",", ".");
  Compute();
}

void Siebanalyse::Compute() {
  auto& massCells = cells[kMassen];
  auto& percentCells = cells[kProzente];
  auto& cumulativeCells = cells[kSummen];
  const size_t n = static_cast<size_t>(count);

  for (size_t i = 0; i < n; ++i) massCells[i] = inputs[i];
  sumOfPercentages.clear();
  firstPercentage.clear();

  if (totalFromMasses) {
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += TextToDouble(massCells[i]);
    total = FormatDouble(sum, massDecimals);
    totalFromMasses = false;
  }

  for (size_t i = 0; i < n; ++i) massCells[i] = FormatDouble(TextToDouble(massCells[i]), massDecimals);

  // Entry 0 is what passed the smallest sieve: the balance.
  double rest = TextToDouble(total);
  for (size_t i = 1; i < n; ++i) rest -= TextToDouble(massCells[i]);
  if (rest < 0 && -rest < 0.0001) rest = 0.0;
  if (n > 0) massCells[0] = FormatDouble(rest, massDecimals);

  total = FormatDouble(TextToDouble(total), massDecimals);

  for (size_t i = 0; i < n; ++i) {
    percentCells[i].clear();
    cumulativeCells[i].clear();
  }

  // More retained than the total ("-" in the balance, "-0.0" included), or
  // no total: no percentages.
  double totalValue = TextToDouble(total);
  if (n == 0 || massCells[0].find('-') != std::string::npos || totalValue < 1.0) return;

  double factor = 100.0 / totalValue;
  double s = 0.0;
  double largest = 0.0;
  size_t largestRow = 0;  // 0: none found; entry 0 is never corrected
  for (size_t i = 0; i < n; ++i) {
    double share = TextToDouble(massCells[i]) * factor;
    percentCells[i] = FormatDouble(share, percentDecimals);
    if (i == 0) firstPercentage = FormatDouble(share, 1);
    double reread = TextToDouble(percentCells[i]);
    s += reread;
    if (i > 0 && reread > largest) {
      largest = reread;
      largestRow = i;
    }
  }

  // The rounding remainder goes to the largest share.
  if (largestRow > 0)
    percentCells[largestRow] = FormatDouble(TextToDouble(percentCells[largestRow]) + (100.0 - s), percentDecimals);

  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) sum += TextToDouble(percentCells[i]);
  sumOfPercentages = FormatDouble(sum, percentDecimals);

  // The passing at each sieve is the share of the dry mass that went through
  // it, taken from the masses and rounded once: a running sum of the rounded
  // shares would carry their rounding from sieve to sieve (three shares of
  // 3.15 % shown as 3.2 would make 9.45 % passing read 10). The masses are
  // counted in units of their last decimal, so that the sum is exact and a
  // passing of exactly 12.5 % rounds as 12.5.
  const double unit = std::pow(10.0, massDecimals);
  const double totalUnits = std::round(totalValue * unit);
  double passedUnits = 0.0;
  for (size_t i = 0; i < n; ++i) {
    passedUnits += std::round(TextToDouble(massCells[i]) * unit);
    cumulativeCells[i] = FormatDouble(std::fabs(passedUnits * 100.0 / totalUnits), cumulativeDecimals);
  }
}

bool Siebanalyse::HatErgebnis() const {
  return !cells[kProzente][0].empty();
}

void Siebanalyse::GetListen(std::string& masses, std::string& percentages, std::string& cumulative,
                            std::string& outTotal, std::string& outSum, std::string& outFirst) const {
  auto join = [this](const std::array<std::string, kMaxEintraege>& column) {
    std::string joined;
    for (int i = 0; i < count; ++i) {
      if (i > 0) joined += ';';
      joined += column[static_cast<size_t>(i)];
    }
    return joined;
  };
  masses = join(cells[kMassen]);
  percentages = join(cells[kProzente]);
  cumulative = join(cells[kSummen]);
  outTotal = total;
  outSum = sumOfPercentages;
  outFirst = firstPercentage;
}
