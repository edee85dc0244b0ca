#include "gradix/allg_siebanforderung_model.h"

#include "common/case_folding.h"
#include "common/numbers.h"
#include "common/record_string.h"
#include "gradix/freitext.h"
#include "veri/specs/anforderung_text.h"

namespace {

// The sieve stored: the entry equal to it, else the first that begins with
// it (letter case ignored); -1 when none or empty.
int FindSieb(const std::vector<std::string>& siebe, std::string_view text) {
  if (text.empty()) return -1;
  for (size_t i = 0; i < siebe.size(); ++i)
    if (EqualsNoCaseCp1252(siebe[i], text)) return static_cast<int>(i);
  return FindPrefixNoCaseCp1252(siebe, text);
}

}  // namespace

const std::vector<std::string>& CAllgSiebanforderungModel::Operatoren() {
  static const std::vector<std::string> operatoren = {"<", "<=", ">", ">=", "=", "-", " "};
  return operatoren;
}

void CAllgSiebanforderungModel::LoadFrom(std::string_view wert) {
  siebe_ = {""};
  for (int i = 0;; ++i) {
    std::string s = GetField(siebturm, ' ', i);
    if (s.empty()) break;
    siebe_.push_back(std::move(s));
  }
  keineAnforderung = GetField(wert, '|', 0) == "0";
  sieb = FindSieb(siebe_, GetField(wert, '|', 1));
  sieb2 = FindSieb(siebe_, GetField(wert, '|', 2));
  wertLinks = GetField(wert, '|', 3);
  op = 0;
  const std::string symbol = ConvertOperator(GetField(wert, '|', 4));
  for (size_t i = 0; i < Operatoren().size(); ++i)
    if (Operatoren()[i] == symbol) op = static_cast<int>(i);
  wertRechts = GetField(wert, '|', 5);
  druckGeoSeite = GetField(wert, '|', 6) == "1" || zwischensiebMdv;
  druckGrafik = GetField(wert, '|', 7) == "1";
  if (!WertLinksOffen()) wertLinks.clear();
}

bool CAllgSiebanforderungModel::WertLinksOffen() const {
  return op >= 0 && op < static_cast<int>(Operatoren().size()) && Operatoren()[static_cast<size_t>(op)] == "-";
}

void CAllgSiebanforderungModel::ChooseOperator(int index) {
  if (index < 0 || index >= static_cast<int>(Operatoren().size())) return;
  op = index;
  if (!WertLinksOffen()) wertLinks.clear();
}

std::string CAllgSiebanforderungModel::Sieb(int index) const {
  return index > 0 && index < static_cast<int>(siebe_.size()) ? siebe_[static_cast<size_t>(index)] : std::string();
}

bool CAllgSiebanforderungModel::StoreTo(std::string& wert, std::string& fehler) const {
  fehler.clear();
  const std::string s1 = Sieb(sieb);
  const std::string s2 = Sieb(sieb2);
  if (s1.empty() && !keineAnforderung) {
    fehler = kSiebFehlt;
    return false;
  }
  if (!s2.empty() && !keineAnforderung && StringToDouble(s1) + 0.0001 > StringToDouble(s2)) {
    fehler = kZweitesSiebKleiner;
    return false;
  }
  const std::string symbol =
      op >= 0 && op < static_cast<int>(Operatoren().size()) ? Operatoren()[static_cast<size_t>(op)] : std::string();
  const std::string links = WertLinksOffen() ? CleanFreitextZeile(wertLinks) : std::string();
  wert = std::string(keineAnforderung ? "0" : "1") + "|" + s1 + "|" + s2 + "|" + links + "|" + ConvertOperator(symbol) +
         "|" + CleanFreitextZeile(wertRechts) + "|" + (druckGeoSeite ? "1" : "0") + "|" + (druckGrafik ? "1" : "0");
  return true;
}
