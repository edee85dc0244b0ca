#pragma once
// The plant's running lists of monthly test values, each one value of the
// plant record:
//   "POLIEREN"     polished-stone values (PSV): the mean of the means of the
//                  three newest entries ("%d", empty without entries), then
//                  "@" and each entry; an entry is year "%4d", month "%02d",
//                  four values "%d" and their mean "%d", separated by "|".
//   "SCHLAGWERTE"  impact-test values: the entries separated by "@"; an entry
//                  is year "%4d", month "%d", three values "%.2f" and their
//                  mean "%.1f".
// Entries are kept newest first, by year and month as numbers.
#include <string>
#include <string_view>
#include <vector>

#include "common/text_literal.h"

class CVeriDatei;

inline constexpr const char* kPsvKey = "POLIEREN";
inline constexpr const char* kSchlagKey = "SCHLAGWERTE";

// What differs between the two lists.
struct WerteArt {
  int valueCount;      // single values of an entry
  int valueWidth;      // columns of a value in the list line
  const char* gap;     // blanks before "Werte:" and before "i.M."
  bool twoDigitMonth;  // month written "%02d" (else "%d")
  bool meanOfMeans;    // the stored value starts with the mean of means
  // A typed single value as it is stored; empty stays empty.
  std::string (*normalize)(std::string_view text);
  // The mean of the stored single values.
  std::string (*mean)(const std::vector<std::string>& values);
};

extern const WerteArt kPsvArt;
extern const WerteArt kSchlagArt;

// "Jan" ... "Dez" (Windows-1252); empty outside 1 to 12.
std::string WerteMonatsname(int month);
// The years offered for a new entry: 1990 to the given year, "%4d" each.
std::vector<std::string> WerteJahre(int currentYear);

// PSV: the integer the text starts with ("%d"); integer part of sum / 4 + 0.5.
std::string NormalizePsvWert(std::string_view text);
std::string PsvMittelwert(const std::vector<std::string>& values);
// Impact test: the number the text starts with ("," or "."), two decimals;
// sum / 3 with one decimal.
std::string NormalizeSchlagWert(std::string_view text);
std::string SchlagMittelwert(const std::vector<std::string>& values);

// The list dialogs' model (dialogs 133 and 157).
class CWerteListe {
 public:
  explicit CWerteListe(const WerteArt& art) : art_(&art) {}

  // Reads the entries of a stored value and sorts them. An entry without
  // its mean gets it; entries that have one are kept as they are.
  void Load(std::string_view stored);
  // The stored value of the current entries.
  std::string StoredValue() const;

  const std::vector<std::string>& Entries() const { return entries_; }
  // One line per entry, in order; for PSV the three newest marked with "*".
  std::vector<std::string> Lines() const;
  // PSV: the rounded mean of the means of the three newest entries; empty
  // without entries (and always for the impact test).
  std::string MeanOfMeans() const;

  // Adds an entry at its place.
  void Append(const std::string& entry);
  // Removes the entry at a line's position; false when there is none.
  bool Remove(int index);

 private:
  void Sort();
  std::string Line(const std::string& entry) const;
  int MeanField() const { return 2 + art_->valueCount; }

  const WerteArt* art_;
  std::vector<std::string> entries_;
};

// "Wollen Sie den Eintrag ..." with the line.
std::string WerteDeleteQuestion(const std::string& line);
inline const std::string kWerteNoSelection = "Wählen Sie bitte zuerst einen Eintrag aus!"_cp;

// The new-entry dialogs' model (dialogs 153 and 158).
class CWerteNeuModel {
 public:
  explicit CWerteNeuModel(const WerteArt& art) : values(static_cast<size_t>(art.valueCount)), art_(&art) {}

  std::vector<std::string> values;  // as typed
  std::string year;                 // the chosen year; empty for none
  int month = 0;                    // 1 to 12; 0 for none
  std::string mean;                 // shown mean; empty until all values are given

  // Normalises the values and computes the mean when all are given.
  void Recalculate();
  // Year, month and every value given.
  bool CanConfirm() const;
  // Recalculates and returns the new entry.
  std::string BuildEntry();

 private:
  const WerteArt* art_;
};

// Stores a list's new value in the plant record and saves the plant file;
// false (after telling the user) when the file could not be written.
bool StoreWerteListe(CVeriDatei& plant, const std::string& key, const std::string& value);
