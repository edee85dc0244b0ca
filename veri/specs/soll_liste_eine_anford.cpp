#include "veri/specs/soll_liste_eine_anford.h"

#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "veri/specs/anforderung_regeln.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/anforderung_zellen.h"
#include "veri/specs/pruefkriterium.h"

namespace {

// Criteria whose list shows something other than a category of field 4.
constexpr int kHitzeLa = 17;           // HITZEBEANSPRUCHUNG_LA
constexpr int kSonnenbrandLa = 19;     // SONNENBRAND_KOCHEN_LA
constexpr int kHitzeSz = 22;           // HITZEBEANSPRUCHUNG_SZ
constexpr int kSonnenbrandSz = 24;     // SONNENBRAND_KOCHEN_SZ
constexpr int kAbsplitLas = 26;        // SONNENBRAND_ABSPLIT_LAS
constexpr int kZunahmeLas = 27;        // SONNENBRAND_ZUNAHME_LAS
constexpr int kAbsplitSds = 29;        // SONNENBRAND_ABSPLIT_SDS
constexpr int kZunahmeSds = 30;        // SONNENBRAND_ZUNAHME_SDS
constexpr int kGrobeOrgVerunr = 62;    // GROBE_ORG_VERUNR
constexpr int kRohdichteFueller = 88;  // ROHDICHTE_FUELLER
constexpr int kRohdichteSand = 100;    // ROHDICHTE_SAND
constexpr int kBruchflaechigkeit = 240;

constexpr std::string_view kItemOpen = "<\xBF<";
constexpr std::string_view kItemClose = ">\xBF>";

bool IsAugenscheinlich(const std::string& anforderung) {
  return GetField(anforderung, '|', 3).find("augenscheinlich") != std::string::npos;
}

// The required value a record keeps: the required category's name, or for a
// plain value requirement, which names no category, its criterion ("GE_1.90"),
// which the lists and the report show with its operator symbol (">=1.90").
std::string Sollwert(const std::string& anforderung) {
  const std::string name = GetField(anforderung, '|', 2);
  return name.empty() ? GetField(anforderung, '|', 3) : name;
}

}  // namespace

std::string FormatVorschriftItem(std::string_view vorschriftId, std::string_view text) {
  std::string item(kItemOpen);
  item.append(vorschriftId).append("\xBF").append(text).append(kItemClose);
  return item;
}

std::vector<VorschriftItem> ParseVorschriftItems(std::string_view text) {
  std::vector<VorschriftItem> items;
  for (int n = 0;; ++n) {
    const std::string item = GetEnclosedText(text, kItemOpen, kItemClose, n);
    if (item.empty()) break;
    const size_t trenner = item.find('\xBF');
    if (trenner == std::string::npos)
      items.push_back({item, ""});
    else
      items.push_back({item.substr(0, trenner), item.substr(trenner + 1)});
  }
  return items;
}

const std::vector<SollSpalte>& CSollListCtrl_eineAnford::GetSpalten() const {
  // Escapes, not _cp: clang 14 crashes on a user literal in a static initializer.
  static const std::vector<SollSpalte> spalten{
      {"Vorschrift", 250}, {"V-ID", 2}, {"Sollwert-Kategorie", 130}, {"erf\xFCllt?", 50}, {"Istwert-Kategorie", 130},
  };
  return spalten;
}

void CSollListCtrl_eineAnford::SetVorschriften(const VorschriftListe& vorschriften) {
  for (const auto& vorschrift : vorschriften) {
    AppendRow();
    Cell(GetRowCount() - 1, kSpalteVorschrift) = vorschrift.FormatBezeichnung();
    Cell(GetRowCount() - 1, kSpalteId) = vorschrift.ID;
  }
  NotifyChanged();
}

void CSollListCtrl_eineAnford::LoadAnforderungen(std::string_view newKey, int newId) {
  key = newKey;
  pruefkriteriumId = newId;
  for (int row = 0; row < GetRowCount(); ++row)
    Cell(row, kSpalteSoll) = material ? material->FindAnforderung(GetCell(row, kSpalteId), key) : std::string();
  std::erase_if(rows, [](const Zeile& zeile) { return zeile[kSpalteSoll].empty(); });
  NotifyChanged();
}

void CSollListCtrl_eineAnford::LoadPruefkriteriumAnforderungen(int id) {
  LoadAnforderungen(FindPruefkriterium(id).code, id);
}

std::string CSollListCtrl_eineAnford::IstKategorie(const std::string& anforderung, const std::string& istwert,
                                                   std::optional<int> verdict) const {
  auto symbolWhenMet = [&](const char* symbol) { return verdict == kErfuellt ? std::string(symbol) : istwert; };
  switch (pruefkriteriumId) {
    case kHitzeLa:
      return symbolWhenMet("V<t>LA");
    case kSonnenbrandLa:
      return symbolWhenMet("S<t>LA");
    case kHitzeSz:
      return symbolWhenMet("V<t>SZ");
    case kSonnenbrandSz:
      return symbolWhenMet("SB<t>SZ");
    case kAbsplitLas:
    case kZunahmeLas:
    case kAbsplitSds:
    case kZunahmeSds: {
      std::string liste = GetField(anforderung, '|', 4);
      if (liste.empty()) {
        liste = GetField(anforderung, '|', 5);
        ReplaceAll(liste, "[@@@", "[");
      }
      return FindIstKategorie(istwert, liste);
    }
    case kGrobeOrgVerunr:
      if (IsAugenscheinlich(anforderung)) return GetField(anforderung, '|', 2);
      return FindIstKategorie(istwert, GetField(anforderung, '|', 4));
    case kBruchflaechigkeit:
      if (IsBruchflaechigkeitOhnePruefung(GetField(anforderung, '|', 3))) return GetField(anforderung, '|', 2);
      return FindBruchflaechigkeitKategorie(istwert, GetField(anforderung, '|', 4));
    default:
      return FindIstKategorie(istwert, GetField(anforderung, '|', 4));
  }
}

void CSollListCtrl_eineAnford::EvaluateIstwert(std::string_view istwertText) {
  std::string istwert(istwertText);
  // A crushed-particle record without the shares it is judged by is no result.
  if (pruefkriteriumId == kBruchflaechigkeit && !HasBruchflaechigkeitWerte(istwert)) istwert.clear();
  for (int row = 0; row < GetRowCount(); ++row) {
    const std::string anforderung = GetCell(row, kSpalteSoll);
    std::optional<int> verdict;
    if (!anforderung.empty() && !istwert.empty()) verdict = EvaluateAnforderung(anforderung, istwert, key);
    Cell(row, kSpalteErfuellt) = verdict ? GetVerdictText(*verdict) : std::string();
    Cell(row, kSpalteIstKategorie) = IstKategorie(anforderung, istwert, verdict);
  }
  NotifyChanged();
}

void CSollListCtrl_eineAnford::EvaluateErmittelt(bool vorhanden) {
  for (int row = 0; row < GetRowCount(); ++row) {
    const bool ermittelt = vorhanden && IsNurErmitteln(GetCell(row, kSpalteSoll));
    Cell(row, kSpalteErfuellt) = ermittelt ? GetVerdictText(kErmittelt) : std::string();
    Cell(row, kSpalteIstKategorie).clear();
  }
  NotifyChanged();
}

std::string CSollListCtrl_eineAnford::FillPlatzhalter(std::string_view vorlage) const {
  std::string result;
  for (int row = 0; row < GetRowCount(); ++row) {
    std::string text(vorlage);
    ReplaceAll(text, "{{SOLL}}", Sollwert(GetCell(row, kSpalteSoll)));
    ReplaceAll(text, "{{IST}}", GetField(GetCell(row, kSpalteIstKategorie), '|', 0));
    ReplaceAll(text, "{{ERFUELLT}}", GetCell(row, kSpalteErfuellt));
    result += FormatVorschriftItem(GetCell(row, kSpalteId), text);
  }
  return result;
}

std::string CSollListCtrl_eineAnford::FillNumberedPlatzhalter(std::string_view vorlage, std::string_view suffix) const {
  const std::string soll = "{{SOLL" + std::string(suffix) + "}}";
  const std::string ist = "{{IST" + std::string(suffix) + "}}";
  const std::string erfuellt = "{{ERFUELLT" + std::string(suffix) + "}}";
  std::string result;
  for (int row = 0; row < GetRowCount(); ++row) {
    const std::string& id = GetCell(row, kSpalteId);
    const std::string& anforderung = GetCell(row, kSpalteSoll);
    std::string sollwert;
    switch (pruefkriteriumId) {
      case kHitzeLa:
      case kSonnenbrandLa:
      case kHitzeSz:
      case kSonnenbrandSz:
      case kZunahmeLas:
      case kZunahmeSds:
        sollwert = FormatAnforderung(GetField(anforderung, '|', 3));
        break;
      case kRohdichteFueller:
      case kRohdichteSand:
        sollwert = GetField(anforderung, '|', 3);
        break;
      default:
        sollwert = Sollwert(anforderung);
    }
    std::string istwert = GetField(GetCell(row, kSpalteIstKategorie), '|', 0);
    if (key == "GROBE_ORG_VERUNR" && IsAugenscheinlich(anforderung)) istwert += "_AUGENSCHEINLICH_";

    std::string text(vorlage);
    ReplaceAll(text, soll, sollwert);
    ReplaceAll(text, ist, istwert);
    ReplaceAll(text, erfuellt, GetCell(row, kSpalteErfuellt));
    ReplaceAll(text, "{{ERGAENZENDE_BEZ}}",
               " " + (material ? material->FindAnforderung(id, "ERGAENZENDE_BEZ") : std::string()));
    result += FormatVorschriftItem(id, text);
  }
  return result;
}

std::string CSollListCtrl_eineAnford::GetErfuelltStatus() const {
  std::vector<std::string> verdicts;
  for (int row = 0; row < GetRowCount(); ++row) verdicts.push_back(GetCell(row, kSpalteErfuellt));
  return ErfuelltStatus(verdicts);
}

std::optional<Color> CSollListCtrl_eineAnford::GetRowColor(int row) const {
  return VerdictColor(GetCell(row, kSpalteErfuellt));
}

void CSollListCtrl_eineAnford::DrawCellContent(Canvas& canvas, int row, int column, const RectF& rect) const {
  const std::string text = ShownText(GetCell(row, column));
  PointF origin = MarkupOrigin(canvas, rect);
  switch (column) {
    case kSpalteSoll:
      if (text.find("NURERMITTELN|NURERMITTELN") != std::string::npos)
        DrawPlainCell(canvas, rect, "nur ermitteln");
      else
        DrawAnforderungstext(canvas, text, origin.x, origin.y);
      break;
    case kSpalteIstKategorie:
      DrawAnforderungstext(canvas, "||" + text, origin.x, origin.y);
      break;
    default:
      DrawPlainCell(canvas, rect, text);
  }
}
