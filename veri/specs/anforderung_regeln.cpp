#include "veri/specs/anforderung_regeln.h"

#include <cmath>
#include <functional>
#include <optional>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"

namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Whether the character stands in the text, after its first character.
bool FoundAfterFirst(std::string_view text, char c) {
  size_t p = text.find(c);
  return p != std::string_view::npos && p > 0;
}

bool IsExponentForm(std::string_view kriterium) {
  return FoundAfterFirst(kriterium, 'e');
}

// "lo-hi"; the "-" of a negative value in an operator form ("GE_-5") or of an
// exponent ("GE_1e-3") makes no range.
bool IsRange(std::string_view kriterium) {
  const size_t dash = kriterium.find('-');
  return dash != std::string_view::npos && dash > 0 && kriterium.substr(0, dash).find('_') == std::string_view::npos &&
         !IsExponentForm(kriterium);
}

std::string CommaToDot(std::string text) {
  ReplaceAll(text, ",", ".");
  return text;
}

int Decimals(std::string_view reference) {
  std::string trimmed(reference);
  TrimRight(trimmed);
  size_t point = trimmed.rfind('.');
  return point == std::string::npos ? 0 : static_cast<int>(trimmed.size() - point - 1);
}

}  // namespace

Kriterium::Kriterium(std::string_view kriterium) {
  if (IsRange(kriterium)) {
    // Rounded to the finer bound.
    const std::string lo = GetField(kriterium, '-', 0);
    const std::string hi = GetField(kriterium, '-', 1);
    form_ = Form::Bereich;
    decimals_ = std::max(Decimals(lo), Decimals(hi));
    lo_ = TextToDouble(lo);
    hi_ = TextToDouble(hi);
    return;
  }
  const std::string op = GetField(kriterium, '_', 0);
  const std::string v = GetField(kriterium, '_', 1);
  // Unrounded, the value is read as the rounding reads it (a "," too).
  exponent_ = IsExponentForm(kriterium);
  decimals_ = Decimals(v);
  lo_ = TextToDouble(v);
  form_ = op == "LE"   ? Form::LE
          : op == "LT" ? Form::LT
          : op == "GE" ? Form::GE
          : op == "GT" ? Form::GT
          : op == "EQ" ? Form::EQ
                       : Form::Unbekannt;
}

std::optional<bool> Kriterium::Check(std::string_view istwert) const {
  if (form_ == Form::Unbekannt) return std::nullopt;
  // The value rounded to the decimals of the number it is compared with.
  const double x = exponent_ && form_ != Form::Bereich ? StringToDouble(istwert) : RoundedValue(istwert, decimals_);
  switch (form_) {
    case Form::Bereich:
      return lo_ - kCompareTolerance <= x && x <= hi_ + kCompareTolerance;
    case Form::LE:
      return x <= lo_ + kCompareTolerance;
    case Form::LT:
      return x < lo_ - kCompareTolerance;
    case Form::GE:
      return x >= lo_ - kCompareTolerance;
    case Form::GT:
      return x > lo_ + kCompareTolerance;
    case Form::EQ:
      return std::fabs(x - lo_) < kCompareTolerance;
    case Form::Unbekannt:
      break;
  }
  return std::nullopt;
}

namespace {

// "lo-hi": the value rounded to the finer bound, then within both bounds.
bool CheckRange(std::string_view kriterium, std::string_view istwert) {
  return Kriterium(kriterium).Check(istwert).value_or(false);
}

// "OP_value"; no answer for an unknown operator.
std::optional<bool> CheckOperator(std::string_view kriterium, std::string_view istwert) {
  return Kriterium(kriterium).Check(istwert);
}

std::optional<bool> CheckKriterium(std::string_view kriterium, std::string_view istwert) {
  return Kriterium(kriterium).Check(istwert);
}

// The first item of a category list (with "@" read as "|") for which the
// test holds; empty when none does.
std::string FindFirstKategorie(std::string_view kategorien, const std::function<bool(const std::string&)>& test) {
  for (int n = 0;; ++n) {
    std::string item = GetEnclosed(kategorien, '[', ']', n);
    if (item.empty()) return {};
    ReplaceAll(item, "@", "|");
    if (test(item)) return item;
  }
}

// The whole-number part of x * 1000, cut toward zero. The tolerance keeps a
// product such as 3.001 * 1000 = 3000.9999999999995 at 3001.
double Tausendstel(double x) {
  return std::trunc(x * 1000 + (x < 0 ? -kCompareTolerance : kCompareTolerance));
}

// The criterion of an intermediate-sieve record: "lower-value" for "SP",
// else the operator and the value.
std::string ZwischensiebKriterium(std::string_view soll) {
  const std::string op = GetField(soll, '|', 4);
  return op == "SP" ? GetField(soll, '|', 3) + "-" + GetField(soll, '|', 5) : op + "_" + GetField(soll, '|', 5);
}

// Whether the key stands in the group as a whole word between blanks.
bool InGroup(std::string_view group, std::string_view key) {
  for (size_t at = group.find(key); at != std::string_view::npos; at = group.find(key, at + 1))
    if (at > 0 && group[at - 1] == ' ' && at + key.size() < group.size() && group[at + key.size()] == ' ') return true;
  return false;
}

}  // namespace

std::string GetVerdictText(int verdict) {
  switch (verdict) {
    case kErmittelt:
      return "ermittelt";
    case kErfuellt:
      return "ja";
    case kNichtErfuellt:
      return "nein";
    default:
      return {};
  }
}

bool IsNurErmitteln(std::string_view anforderung) {
  std::string s = GetField(anforderung, '|', 3);
  TrimRight(s);
  return s == "NURERMITTELN" || Contains(s, "keine Anforderung") ||
         (s.empty() && !GetField(anforderung, '|', 2).empty());
}

int EvaluateAnforderung(std::string_view anforderung, std::string_view istwert, std::string_view key) {
  std::string stored = GetField(anforderung, '|', 3);
  std::string s = stored;
  TrimRight(s);
  s = CommaToDot(s);

  int verdict = IsNurErmitteln(anforderung) ? kErmittelt : kNichtErfuellt;

  if (key == "BRUCHFLAECHIGKEIT_KAT") {
    // The category granted without testing is met, as the lab-number
    // dialog's button counts it.
    if (IsBruchflaechigkeitOhnePruefung(stored)) return kErfuellt;
    return verdict == kErmittelt ? kErmittelt : EvaluateBruchflaechigkeit(stored, istwert);
  }
  if (key == "GROBE_ORG_VERUNR" && Contains(stored, "augenscheinlich")) return kErfuellt;
  // Nothing to meet: a "-" or "_" in a "keine Anforderung" remark is no criterion.
  if (verdict == kErmittelt) return kErmittelt;

  std::optional<bool> met = CheckKriterium(s, istwert);
  if (!met) return verdict;
  return *met ? kErfuellt : kNichtErfuellt;
}

bool CheckAnforderung(std::string_view kriterium, std::string_view istwert) {
  return CheckKriterium(kriterium, istwert).value_or(false);
}

std::string FindIstKategorie(std::string_view istwert, std::string_view kategorien) {
  if (istwert.empty()) return {};
  std::string found = FindFirstKategorie(kategorien, [&](const std::string& item) {
    return item == "=IST" || CheckAnforderung(CommaToDot(GetField(item, '|', 1)), istwert);
  });
  return found == "=IST" ? std::string(istwert) : found;
}

int EvaluateBruchflaechigkeit(std::string_view kriterium, std::string_view istRecord) {
  const std::string teile[3] = {BruchflaechigkeitTeil(kriterium, 0), BruchflaechigkeitTeil(kriterium, 1),
                                BruchflaechigkeitTeil(kriterium, 2)};
  if (teile[0] == "-" && teile[1] == "-" && teile[2] == "-") return kErmittelt;
  // The shares above 90, 50 to 90 and below 10 % stand in fields 0, 4 and 3.
  const std::string werte[3] = {GetField(istRecord, '|', 0), GetField(istRecord, '|', 4), GetField(istRecord, '|', 3)};
  int verdict = kErfuellt;
  bool geprueft = false;
  for (int i = 0; i < 3; ++i) {
    if (teile[i] == "-" || werte[i].empty()) continue;
    geprueft = true;
    if (!CheckBruchflaechigkeitWert(teile[i], werte[i])) verdict = kNichtErfuellt;
  }
  // Without any of the shares the criterion asks about nothing is shown: never met.
  return geprueft ? verdict : kErmittelt;
}

std::string BruchflaechigkeitKriterium(std::string_view teil0, std::string_view teil1, std::string_view teil2) {
  return std::string(teil0) + " " + std::string(teil1) + " " + std::string(teil2);
}

std::string BruchflaechigkeitTeil(std::string_view kriterium, int i) {
  return GetField(kriterium, ' ', i);
}

bool HasBruchflaechigkeitWerte(std::string_view istRecord) {
  for (int feld : {0, 3, 4})
    if (!TrimmedCopy(GetField(istRecord, '|', feld)).empty()) return true;
  return false;
}

bool IsBruchflaechigkeitOhnePruefung(std::string_view anforderung) {
  return Contains(anforderung, "ohne Prüfung"_cp);
}

bool CheckBruchflaechigkeitWert(std::string_view teil, std::string_view wert) {
  if (IsRange(teil)) return CheckRange(teil, wert);
  if (FoundAfterFirst(teil, '_')) return CheckOperator(teil, wert).value_or(false);
  return Tausendstel(StringToDouble(wert)) == Tausendstel(TextToDouble(teil));
}

std::string FindBruchflaechigkeitKategorie(std::string_view istRecord, std::string_view kategorien) {
  std::string kriterium;
  std::string found = FindFirstKategorie(kategorien, [&](const std::string& item) {
    kriterium =
        CommaToDot(BruchflaechigkeitKriterium(GetField(item, '|', 1), GetField(item, '|', 2), GetField(item, '|', 3)));
    return EvaluateBruchflaechigkeit(kriterium, istRecord) == kErfuellt;
  });
  return found.empty() ? std::string() : GetField(found, '|', 0) + "|" + kriterium;
}

int EvaluateSiebAnforderung(std::string_view soll, std::string_view istwert, std::string_view key) {
  return SiebPruefung(soll, key).Evaluate(istwert);
}

SiebPruefung::SiebPruefung(std::string_view soll, std::string_view key) {
  if (soll == "NURERMITTELN" || Contains(soll, "keine Anforderung")) return;
  if (IsUnterUeberkornKey(key)) {
    kriterium_ = SiebKriterium(soll);
  } else if (IsZwischensiebKey(key)) {
    kriterium_ = SiebKriterium(ZwischensiebKriterium(soll));
  } else if (IsFeinanteileKey(key)) {
    // The criterion of a fines row is its field 3: "determine only" there too.
    const std::string kriterium = GetField(soll, '|', 3);
    if (TrimmedCopy(kriterium) == "NURERMITTELN") return;
    kriterium_ = SiebKriterium(kriterium);
  } else {
    return;
  }
  ermitteln_ = false;
}

int SiebPruefung::Evaluate(std::string_view istwert) const {
  if (ermitteln_) return kErmittelt;
  return kriterium_.Check(istwert) ? kErfuellt : kNichtErfuellt;
}

bool SiebKriterium::Check(std::string_view istwert) const {
  if (vollerDurchgang_) return IsVollerDurchgang(istwert);
  return kriterium_.Check(istwert).value_or(false);
}

bool CheckSiebAnforderung(std::string_view kriterium, std::string_view istwert) {
  return SiebKriterium(kriterium).Check(istwert);
}

int CheckZwischensieb(std::string_view soll, std::string_view istwert) {
  return CheckSiebAnforderung(ZwischensiebKriterium(soll), istwert) ? kErfuellt : kNichtErfuellt;
}

FeinanteileKategorien::FeinanteileKategorien(std::string_view kategorien) {
  for (int n = 0;; ++n) {
    std::string item = GetEnclosed(kategorien, '[', ']', n);
    if (item.empty()) break;
    ReplaceAll(item, "@", "|");
    SiebKriterium kriterium(CommaToDot(GetField(item, '|', 1)));
    items_.emplace_back(std::move(item), std::move(kriterium));
  }
}

std::string FeinanteileKategorien::Find(std::string_view istwert) const {
  for (const auto& [item, kriterium] : items_)
    if (kriterium.Check(istwert)) return item;
  return {};
}

std::string FindFeinanteileKategorie(std::string_view kategorien, std::string_view istwert) {
  return FeinanteileKategorien(kategorien).Find(istwert);
}

bool IsVollerDurchgang(std::string_view istwert) {
  std::string trimmed = TrimmedCopy(istwert);
  return !trimmed.empty() && std::fabs(TextToDouble(trimmed) - 100.0) < kCompareTolerance;
}

bool IsUnterUeberkornKey(std::string_view key) {
  return InGroup(" UNTERK_KL_D_DURCH_2 UNTERK_KL_D UEBERK_GR_D UEBERK_GR_D_MAL_14 UEBERK_GR_D_MAL_2 ", key);
}

bool IsZwischensiebKey(std::string_view key) {
  return InGroup(
      " ZWSIEB_A0 ZWSIEB_A1 ZWSIEB_A2 ZWSIEB_A3 ZWSIEB_A4 ZWSIEB_A5"
      " ZWSIEB_B0 ZWSIEB_B1 ZWSIEB_B2 ZWSIEB_B3 ZWSIEB_B4 ZWSIEB_B5"
      " ZWSIEB_C0 ZWSIEB_C1 ZWSIEB_C2 ZWSIEB_C3 ZWSIEB_C4 ZWSIEB_C5 ",
      key);
}

bool IsFeinanteileKey(std::string_view key) {
  return InGroup(" MIN_FEINANTEILE MAX_FEINANTEILE ", key);
}

bool IsErmittelnKey(std::string_view key) {
  return InGroup(" GROBFEIN FEINHEITSIEBLINIE ", key);
}
