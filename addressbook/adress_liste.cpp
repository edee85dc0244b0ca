#include "addressbook/adress_liste.h"

#include <algorithm>
#include <numeric>

#include "addressbook/addressbook_doc.h"
#include "common/case_folding.h"
#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"

namespace {

// The name's lines joined as given, of no more of it than can be shown (a
// marker "{{CR}}" of six characters shows as two or one).
std::string ShownName(const CAdresse& adresse, std::string_view zeilenende) {
  return DecodeCrMarker(std::string_view(adresse.GetName()).substr(0, 6 * kMaxShownChars), zeilenende);
}

}  // namespace

std::string AdressSpaltenText(const CAdresse& adresse, int column) {
  return ShownText(column == 1 ? ShownName(adresse, ", ") : adresse.GetFeld(column));
}

std::string AdressVorschau(const CAdresse& adresse) {
  const std::string zeilen = ShownName(adresse, "\n");
  std::string name;
  for (size_t start = 0;;) {
    const size_t ende = zeilen.find('\n', start);
    name += ShownText(std::string_view(zeilen).substr(start, ende - start));
    if (ende == std::string::npos) break;
    name += '\n';
    start = ende + 1;
  }
  return "Nr.:  " + ShownText(adresse.GetNr()) + "\n" + name + "\n" + ShownText(adresse.GetStrasse()) + "\n\n" +
         ShownText(adresse.GetPLZ()) + "  " + ShownText(adresse.GetOrt());
}

std::string AdressSortKey(const CAdresse& adresse, int sortParam) {
  const int column = sortParam >= 100 ? sortParam - 100 : sortParam;
  if (column == 0) {
    const std::string& nr = adresse.GetNr();
    return nr.size() < 10 ? std::string(10 - nr.size(), ' ') + nr : nr;
  }
  return column > 0 && column < kAdressSpalten ? adresse.GetFeld(column) : std::string();
}

namespace {

int CompareSortKeys(const std::string& keyA, const std::string& keyB, int sortParam) {
  return sortParam < 100 ? CompareNoCaseCp1252(keyA, keyB) : CompareNoCaseCp1252(keyB, keyA);
}

}  // namespace

int CompareAdressen(const CAdresse& a, const CAdresse& b, int sortParam) {
  return CompareSortKeys(AdressSortKey(a, sortParam), AdressSortKey(b, sortParam), sortParam);
}

std::string AdresseLoeschenFrage() {
  return "Wollen Sie die gewählte Adresse wirklich löschen?"_cp;
}

void CAdressListe::Fill(const CAddressbookDoc& doc) {
  rows_.clear();
  current_ = -1;
  for (const auto& adresse : doc.GetAdressen())
    if (!adresse->IsDeleted()) rows_.push_back(adresse.get());
}

int CAdressListe::FindRow(const CAdresse* adresse) const {
  auto it = std::find(rows_.begin(), rows_.end(), adresse);
  return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

int CAdressListe::AppendRow(CAdresse& adresse) {
  rows_.push_back(&adresse);
  return Count() - 1;
}

void CAdressListe::RemoveRow(int row) {
  if (row < 0 || row >= Count()) return;
  rows_.erase(rows_.begin() + row);
  if (current_ == row)
    current_ = -1;
  else if (current_ > row)
    --current_;
}

void CAdressListe::SetCurrentRow(int row) {
  current_ = row >= 0 && row < Count() ? row : -1;
}

std::string CAdressListe::Vorschau() const {
  return HasCurrentRow() ? AdressVorschau(Adresse(current_)) : std::string();
}

bool CAdressListe::DeleteCurrent(CAddressbookDoc& doc) {
  if (!HasCurrentRow()) return false;
  doc.DeleteAdresse(Adresse(current_));
  RemoveRow(current_);
  return true;
}

void CAdressListe::OnColumnClick(int column) {
  direction_ = column == lastColumn_ ? 100 - direction_ : 0;
  lastColumn_ = column;
  Sort(column + direction_);
}

void CAdressListe::Sort(int sortParam) {
  // Each key made once: a register of thousands sorts at once.
  std::vector<std::string> keys(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) keys[i] = AdressSortKey(*rows_[i], sortParam);
  std::vector<size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return CompareSortKeys(keys[a], keys[b], sortParam) < 0; });
  CAdresse* current = HasCurrentRow() ? rows_[static_cast<size_t>(current_)] : nullptr;
  std::vector<CAdresse*> sorted;
  sorted.reserve(rows_.size());
  for (size_t i : order) sorted.push_back(rows_[i]);
  rows_ = std::move(sorted);
  current_ = current ? FindRow(current) : -1;
}
