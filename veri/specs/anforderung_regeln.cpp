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

// The value rounded to the decimals of the reference, read as a number.
double Rounded(std::string_view istwert, std::string_view reference) {
  return TextToDouble(FormatWithDecimalsOf(istwert, reference));
}

// "lo-hi": the value rounded to the finer bound, then within both bounds.
bool CheckRange(std::string_view kriterium, std::string_view istwert) {
  std::string lo = GetField(kriterium, '-', 0);
  std::string hi = GetField(kriterium, '-', 1);
  double x = Rounded(istwert, Decimals(hi) > Decimals(lo) ? hi : lo);
  return TextToDouble(lo) - kCompareTolerance <= x && x <= TextToDouble(hi) + kCompareTolerance;
}

// "OP_value"; no answer for an unknown operator.
std::optional<bool> CheckOperator(std::string_view kriterium, std::string_view istwert) {
  std::string op = GetField(kriterium, '_', 0);
  std::string v = GetField(kriterium, '_', 1);
  // Unrounded, the value is read as the rounding reads it (a "," too).
  double x = IsExponentForm(kriterium) ? StringToDouble(istwert) : Rounded(istwert, v);
  double w = TextToDouble(v);
  if (op == "LE") return x <= w + kCompareTolerance;
  if (op == "LT") return x < w - kCompareTolerance;
  if (op == "GE") return x >= w - kCompareTolerance;
  if (op == "GT") return x > w + kCompareTolerance;
  if (op == "EQ") return std::fabs(x - w) < kCompareTolerance;
  return std::nullopt;
}

std::optional<bool> CheckKriterium(std::string_view kriterium, std::string_view istwert) {
  if (IsRange(kriterium)) return CheckRange(kriterium, istwert);
  return CheckOperator(kriterium, istwert);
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

bool InGroup(std::string_view group, std::string_view key) {
  std::string framed = " ";
  framed.append(key).append(" ");
  return Contains(group, framed);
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

bool IstNurErmitteln(std::string_view anforderung) {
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

  int verdict = IstNurErmitteln(anforderung) ? kErmittelt : kNichtErfuellt;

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

bool HatBruchflaechigkeitWerte(std::string_view istRecord) {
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
  if (soll == "NURERMITTELN" || Contains(soll, "keine Anforderung")) return kErmittelt;
  if (IsUnterUeberkornKey(key)) return CheckSiebAnforderung(soll, istwert) ? kErfuellt : kNichtErfuellt;
  if (IsZwischensiebKey(key)) return CheckZwischensieb(soll, istwert);
  if (IsFeinanteileKey(key)) {
    // The criterion of a fines row is its field 3: "determine only" there too.
    std::string kriterium = GetField(soll, '|', 3);
    if (TrimmedCopy(kriterium) == "NURERMITTELN") return kErmittelt;
    return CheckSiebAnforderung(kriterium, istwert) ? kErfuellt : kNichtErfuellt;
  }
  return kErmittelt;
}

bool CheckSiebAnforderung(std::string_view kriterium, std::string_view istwert) {
  if (kriterium == "100") return IsVollerDurchgang(istwert);
  return CheckKriterium(kriterium, istwert).value_or(false);
}

int CheckZwischensieb(std::string_view soll, std::string_view istwert) {
  std::string op = GetField(soll, '|', 4);
  std::string kriterium =
      op == "SP" ? GetField(soll, '|', 3) + "-" + GetField(soll, '|', 5) : op + "_" + GetField(soll, '|', 5);
  return CheckSiebAnforderung(kriterium, istwert) ? kErfuellt : kNichtErfuellt;
}

std::string FindFeinanteileKategorie(std::string_view kategorien, std::string_view istwert) {
  return FindFirstKategorie(kategorien, [&](const std::string& item) {
    return CheckSiebAnforderung(CommaToDot(GetField(item, '|', 1)), istwert);
  });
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
