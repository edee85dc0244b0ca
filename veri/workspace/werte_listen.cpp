#include "veri/workspace/werte_listen.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/werk_angaben.h"

namespace {

// Integer part of a mean as text; stored values may hold anything, so the
// value is kept inside a range that every integer type holds.
std::string IntegerPartText(double value) {
  if (!std::isfinite(value)) value = 0.0;
  value = std::clamp(value, -1e15, 1e15);
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

double Sum(const std::vector<std::string>& values) {
  double sum = 0.0;
  for (const std::string& value : values) sum += StringToDouble(value);
  return sum;
}

std::string PadLeft(const std::string& text, int width) {
  const auto size = static_cast<int>(text.size());
  return size >= width ? text : std::string(static_cast<size_t>(width - size), ' ') + text;
}

}  // namespace

const WerteArt kPsvArt{4, 4, "    ", true, true, NormalizePsvWert, PsvMittelwert};
const WerteArt kSchlagArt{3, 7, "   ", false, false, NormalizeSchlagWert, SchlagMittelwert};

std::string WerteMonatsname(int month) {
  static const std::string names[12] = {"Jan",  "Feb", "März"_cp, "April", "Mai", "Juni",
                                        "Juli", "Aug", "Sep",     "Okt",   "Nov", "Dez"};
  return month >= 1 && month <= 12 ? names[month - 1] : std::string();
}

std::vector<std::string> WerteJahre(int currentYear) {
  std::vector<std::string> years;
  for (int year = 1990; year <= currentYear; ++year) years.push_back(std::to_string(year));
  return years;
}

std::string NormalizePsvWert(std::string_view text) {
  std::string trimmed = TrimmedCopy(text);
  return trimmed.empty() ? trimmed : std::to_string(TextToInt(trimmed));
}

std::string PsvMittelwert(const std::vector<std::string>& values) {
  return IntegerPartText(Sum(values) * 0.25 + 0.5);
}

std::string NormalizeSchlagWert(std::string_view text) {
  std::string trimmed = TrimmedCopy(text);
  return trimmed.empty() ? trimmed : FormatDouble(StringToDouble(trimmed), 2);
}

std::string SchlagMittelwert(const std::vector<std::string>& values) {
  return FormatDouble(Sum(values) / static_cast<double>(values.size()), 1);
}

// --- List ------------------------------------------------------------------

void CWerteListe::Load(std::string_view stored) {
  entries_.clear();
  for (int field = art_->meanOfMeans ? 1 : 0;; ++field) {
    std::string entry = GetField(stored, '@', field);
    if (entry.empty()) break;
    if (GetField(entry, '|', MeanField()).empty()) {
      std::vector<std::string> values;
      for (int k = 0; k < art_->valueCount; ++k) values.push_back(GetField(entry, '|', 2 + k));
      SetField(entry, '|', MeanField(), art_->mean(values));
    }
    entries_.push_back(std::move(entry));
  }
  Sort();
}

std::string CWerteListe::StoredValue() const {
  std::string stored = MeanOfMeans();
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (art_->meanOfMeans || i > 0) stored += "@";
    stored += entries_[i];
  }
  return stored;
}

std::vector<std::string> CWerteListe::Lines() const {
  std::vector<std::string> lines;
  for (const std::string& entry : entries_) lines.push_back(ShownText(Line(entry)));
  if (art_->meanOfMeans)
    for (size_t i = 0; i < lines.size() && i < 3; ++i) lines[i][0] = '*';
  return lines;
}

std::string CWerteListe::MeanOfMeans() const {
  if (!art_->meanOfMeans || entries_.empty()) return {};
  const size_t count = std::min<size_t>(entries_.size(), 3);
  double sum = 0.0;
  for (size_t i = 0; i < count; ++i) sum += StringToDouble(GetField(entries_[i], '|', MeanField()));
  return IntegerPartText(sum / static_cast<double>(count) + 0.5);
}

void CWerteListe::Append(const std::string& entry) {
  entries_.push_back(entry);
  Sort();
}

bool CWerteListe::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return false;
  entries_.erase(entries_.begin() + index);
  return true;
}

void CWerteListe::Sort() {
  // Newest first by year and month as numbers ("10" after "9", "1" and "01"
  // alike); entries of the same month by their text.
  std::stable_sort(entries_.begin(), entries_.end(), [](const std::string& a, const std::string& b) {
    const int yearA = TextToInt(GetField(a, '|', 0)), yearB = TextToInt(GetField(b, '|', 0));
    if (yearA != yearB) return yearA > yearB;
    const int monthA = TextToInt(GetField(a, '|', 1)), monthB = TextToInt(GetField(b, '|', 1));
    if (monthA != monthB) return monthA > monthB;
    return a > b;
  });
}

std::string CWerteListe::Line(const std::string& entry) const {
  std::string line = " " + PadLeft(WerteMonatsname(TextToInt(GetField(entry, '|', 1))), 7) + " " +
                     GetField(entry, '|', 0) + art_->gap + "Werte:";
  for (int k = 0; k < art_->valueCount; ++k) line += PadLeft(GetField(entry, '|', 2 + k), art_->valueWidth);
  return line + art_->gap + "i.M. " + GetField(entry, '|', MeanField());
}

std::string WerteDeleteQuestion(const std::string& line) {
  return "Wollen Sie den Eintrag ...\n\n   " + line + "\n\n            ...wirklich löschen?"_cp;
}

// --- New entry -------------------------------------------------------------

void CWerteNeuModel::Recalculate() {
  mean.clear();
  bool complete = true;
  for (std::string& value : values) {
    value = art_->normalize(value);
    complete = complete && !value.empty();
  }
  if (complete) mean = art_->mean(values);
}

bool CWerteNeuModel::CanConfirm() const {
  if (TrimmedCopy(year).empty() || month < 1 || month > 12) return false;
  return std::all_of(values.begin(), values.end(), [](const std::string& v) { return !TrimmedCopy(v).empty(); });
}

std::string CWerteNeuModel::BuildEntry() {
  Recalculate();
  std::string monthText = std::to_string(month);
  if (art_->twoDigitMonth && month < 10) monthText = "0" + monthText;
  std::string entry = year + "|" + monthText + "|";
  for (const std::string& value : values) entry += value + "|";
  return entry + mean;
}

bool StoreWerteListe(CVeriDatei& plant, const std::string& key, const std::string& value) {
  plant.values[key] = value;
  return SaveVeriDatei(plant);
}
