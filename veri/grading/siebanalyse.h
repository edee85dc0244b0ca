#pragma once
// The arithmetic of a sieve analysis: the masses weighed per fraction become
// the percentage of each fraction, corrected so that they add up to exactly
// 100, and the cumulative percentages. Everything is text in a fixed format,
// so that what the dialog shows, stores and reads again is what was computed.
//
// Entries stand in list order from fine to coarse; entry 0 (the material
// finer than the smallest sieve) is never taken from the input but is the
// balance: the total minus all other masses. The cumulative percentage of an
// entry is the passing at its sieve: the masses of the entries up to it as a
// percentage of the total, rounded only for display (the shares are rounded
// and corrected to add up to 100 on their own).
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Siebanalyse {
 public:
  static constexpr int kMaxEintraege = 30;

  // Sets the number of entries (at most 30), the decimals (masses 1,
  // percentages 1, cumulative 0) and empties everything. The next Compute
  // takes the total from the sum of the masses.
  void Init(int count);

  // The ";" list of masses and the total; "," becomes "." in both. Computes.
  void SetAuswaagen(std::string_view masses, std::string_view total);
  // The same with the mass of entry i at position i.
  void SetAuswaagen(const std::vector<std::string>& masses, std::string_view total);

  void Compute();

  // True when the last computation got as far as the percentages.
  bool HatErgebnis() const;

  // The columns of entries 0 .. count-1 joined by ";", the total, the sum of
  // the percentages and the percentage of entry 0 ("%.1f").
  void GetListen(std::string& masses, std::string& percentages, std::string& cumulative, std::string& total,
                 std::string& sumOfPercentages, std::string& firstPercentage) const;

  int Count() const { return count; }
  const std::string& Masse(int row) const { return cells[kMassen][static_cast<size_t>(row)]; }
  const std::string& Prozent(int row) const { return cells[kProzente][static_cast<size_t>(row)]; }
  const std::string& SummenProzent(int row) const { return cells[kSummen][static_cast<size_t>(row)]; }
  const std::string& Gesamt() const { return total; }
  const std::string& ProzentSumme() const { return sumOfPercentages; }
  const std::string& ErsterProzent() const { return firstPercentage; }

 private:
  enum Spalte { kMassen = 0, kProzente = 1, kSummen = 2 };

  int massDecimals = 1;
  int percentDecimals = 1;
  int cumulativeDecimals = 0;
  bool totalFromMasses = true;
  std::string total;
  std::string sumOfPercentages;
  std::array<std::array<std::string, kMaxEintraege>, 3> cells;
  // The masses as set ("," read as "."), entry by entry.
  std::array<std::string, kMaxEintraege> inputs;
  std::string firstPercentage;
  int count = 0;
};
