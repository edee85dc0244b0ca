#include "veri/specs/soll_liste_eine_vorsch.h"

#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "veri/specs/anforderung_regeln.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/anforderung_zellen.h"

namespace {

std::string_view TrimmedLeft(std::string_view text) {
  size_t p = 0;
  while (p < text.size() && (text[p] == ' ' || (text[p] >= '\t' && text[p] <= '\r'))) ++p;
  return text.substr(p);
}

// The material value that an undersize or oversize row is written at.
std::string SiebgroesseKey(std::string_view key) {
  if (key == "UNTERK_KL_D_DURCH_2") return "KL_D_DURCH_2";
  if (key == "UNTERK_KL_D") return "KL_D";
  if (key == "UEBERK_GR_D") return "GR_D";
  if (key == "UEBERK_GR_D_MAL_14") return "GR_D_MAL_14";
  if (key == "UEBERK_GR_D_MAL_2") return "GR_D_MAL_2";
  return {};
}

// The required category of a fines row: "name|criterion".
std::string SollKategorie(std::string_view soll) {
  return GetField(soll, '|', 2) + "|" + GetField(soll, '|', 3);
}

}  // namespace

const std::string& CSollListCtrl_eineVorsch::GetStandardKeys() {
  static const std::string keys =
      "UNTERK_KL_D_DURCH_2 UNTERK_KL_D UEBERK_GR_D UEBERK_GR_D_MAL_14 UEBERK_GR_D_MAL_2 "
      "ZWSIEB_A0 ZWSIEB_A1 ZWSIEB_A2 ZWSIEB_A3 ZWSIEB_A4 ZWSIEB_A5 "
      "ZWSIEB_B0 ZWSIEB_B1 ZWSIEB_B2 ZWSIEB_B3 ZWSIEB_B4 ZWSIEB_B5 "
      "ZWSIEB_C0 ZWSIEB_C1 ZWSIEB_C2 ZWSIEB_C3 ZWSIEB_C4 ZWSIEB_C5 "
      "GROBFEIN FEINHEITSIEBLINIE MIN_FEINANTEILE MAX_FEINANTEILE ";
  return keys;
}

const std::string& CSollListCtrl_eineVorsch::GetStandardLabels() {
  // Escapes, not _cp: clang 14 crashes on a user literal in a static initializer.
  static const std::string labels = [] {
    std::string text =
        "Unterkorn bei d/2|Unterkorn bei d|\xDC"
        "berkorn bei D|\xDC"
        "berkorn bei 1.4D|\xDC"
        "berkorn bei 2D|";
    for (int i = 0; i < 6; ++i) text += "Zwischensieb|";
    for (int i = 0; i < 6; ++i) text += "Werktypische Toleranz|";
    for (int i = 0; i < 6; ++i) text += "Differenz der Siebdurchg\xE4nge|";
    text += "Grobheit/Feinheit bei 0.5mm |Feinheitsmodul aus Sieblinie|";
    text += "min. Feinanteile <= 0.063|max. Feinanteile <= 0.063|";
    return text;
  }();
  return labels;
}

const std::vector<SollSpalte>& CSollListCtrl_eineVorsch::GetSpalten() const {
  static const std::vector<SollSpalte> spalten{
      {"Anforderungsart", 150}, {"", 30}, {"Soll", 150}, {"Istwert", 60}, {"erf\xFCllt?", 50}, {"Istwert-Kat.", 90},
  };
  return spalten;
}

void CSollListCtrl_eineVorsch::InsertRows(std::string_view keys, std::string_view labelTexts) {
  rows.clear();
  gelesen.clear();
  // Key n and label n side by side, each text read once (the list is
  // rebuilt for every specification shown or judged).
  std::string_view restKeys = keys;
  std::string_view restLabels = labelTexts;
  bool labelsLeft = true;
  for (;;) {
    size_t keyEnd = restKeys.find(' ');
    std::string key(restKeys.substr(0, keyEnd));
    if (key.empty()) break;
    size_t labelEnd = restLabels.find('|');
    labels[key] = labelsLeft ? std::string(restLabels.substr(0, labelEnd)) : std::string();
    labelsLeft = labelEnd != std::string_view::npos;
    restLabels = labelsLeft ? restLabels.substr(labelEnd + 1) : std::string_view();
    AppendRow();
    Cell(GetRowCount() - 1, kSpalteKey) = std::move(key);
    if (keyEnd == std::string_view::npos) break;
    restKeys = restKeys.substr(keyEnd + 1);
  }
  IndexRows();
  NotifyChanged();
}

void CSollListCtrl_eineVorsch::IndexRows() {
  zeilenNachKey.clear();
  // The first row of a key is the one FindRow gives.
  for (int row = GetRowCount() - 1; row >= 0; --row) zeilenNachKey[GetCell(row, kSpalteKey)] = row;
}

void CSollListCtrl_eineVorsch::SetVorschrift(std::string_view id, bool keepEmpty) {
  InsertRows(GetStandardKeys(), GetStandardLabels());
  vorschriftId = id;
  for (int row = 0; row < GetRowCount(); ++row)
    Cell(row, kSpalteSoll) =
        material ? material->FindAnforderung(vorschriftId, GetCell(row, kSpalteKey)) : std::string();
  for (const auto& candidate : vorschriften) {
    if (candidate.ID == vorschriftId) {
      vorschrift = candidate;
      break;
    }
  }
  if (!keepEmpty) {
    std::erase_if(rows, [](const Zeile& zeile) {
      std::string soll = TrimmedCopy(zeile[kSpalteSoll]);
      return soll.empty() || soll.starts_with("0|");
    });
  }
  IndexRows();
  gelesen.clear();
  NotifyChanged();
}

void CSollListCtrl_eineVorsch::SetIstwert(std::string_view key, std::string_view istwert) {
  if (const int row = FindRow(key); row >= 0) SetIstwertInZeile(row, istwert);
}

void CSollListCtrl_eineVorsch::SetIstwertInZeile(int row, std::string_view istwert) {
  Cell(row, kSpalteIstwert) = istwert;
  // A row's verdict depends on its own texts and the shown specification
  // only, and every other row was judged when its value came in (rows are
  // built without values): judging this row leaves the list as judging
  // them all would, without the square of the rows per evaluation.
  EvaluateRow(row);
  NotifyChanged();
}

void CSollListCtrl_eineVorsch::ClearIstwerte() {
  for (Zeile& zeile : rows) {
    zeile[kSpalteIstwert].clear();
    zeile[kSpalteErfuellt].clear();
    zeile[kSpalteIstKategorie].clear();
  }
  NotifyChanged();
}

const CSollListCtrl_eineVorsch::Gelesen& CSollListCtrl_eineVorsch::Gelesene(int row) const {
  if (gelesen.size() != rows.size()) gelesen.assign(rows.size(), nullptr);
  auto& g = gelesen[static_cast<size_t>(row)];
  if (g) return *g;
  const std::string& key = GetCell(row, kSpalteKey);
  const std::string& soll = GetCell(row, kSpalteSoll);
  const std::string_view getrimmt = TrimmedLeft(soll);
  auto neu = std::make_shared<Gelesen>(Gelesen{SiebPruefung(getrimmt, key), std::nullopt, {}, {}, {}});
  neu->hatSoll = !getrimmt.empty();
  neu->feinanteile = IsFeinanteileKey(key);
  if (neu->feinanteile) {
    neu->kategorien.emplace(GetField(getrimmt, '|', 4));
    neu->sollKategorie = SollKategorie(getrimmt);
  }
  const std::string head = "[" + vorschriftId + "#" + key + "=";
  using Schluss = Gelesen::Schluss;
  if (IsUnterUeberkornKey(key)) {
    if (!soll.empty()) {
      std::string size = material ? material->GetValue(SiebgroesseKey(key)) : std::string();
      neu->kopf = head + size + "@" + std::string(getrimmt) + "@";
      neu->schluss = Schluss::Urteil;
    }
  } else if (IsZwischensiebKey(key)) {
    if (GetField(soll, '|', 0) == "1" && GetField(soll, '|', 6) == "1") {
      std::string sieb = GetField(soll, '|', 1);
      if (std::string zweites = GetField(soll, '|', 2); !zweites.empty()) sieb += " - " + zweites;
      const std::string kriterium =
          GetField(soll, '|', 3) + " " + ConvertOperator(GetField(soll, '|', 4)) + " " + GetField(soll, '|', 5);
      neu->kopf = head + sieb + "@" + std::string(TrimmedLeft(kriterium)) + "@";
      neu->schluss = Schluss::Urteil;
    }
  } else if (IsErmittelnKey(key)) {
    if (soll == "1") {
      neu->kopf = head;
      neu->schluss = Schluss::NurIstwert;
    }
  } else if (IsFeinanteileKey(key)) {
    neu->kopf = head + "0.063@" + TrimmedCopy(GetField(soll, '|', 2)) + "|" + TrimmedCopy(GetField(soll, '|', 3)) + "@";
    neu->schluss = Schluss::MitKategorie;
  }
  g = std::move(neu);
  return *g;
}

void CSollListCtrl_eineVorsch::EvaluateRow(int row) {
  const Gelesen& g = Gelesene(row);
  Zeile& zeile = rows[static_cast<size_t>(row)];
  const std::string_view istwert = TrimmedLeft(zeile[kSpalteIstwert]);
  std::optional<int> verdict;
  if (g.hatSoll && !istwert.empty()) verdict = g.pruefung.Evaluate(istwert);
  zeile[kSpalteErfuellt] = verdict ? GetVerdictText(*verdict) : std::string();
  if (!g.feinanteile) return;
  std::string kategorie;  // no verdict, no category: nothing of an earlier value stays
  if (verdict == kNichtErfuellt)
    kategorie = g.kategorien->Find(istwert);
  else if (verdict == kErfuellt)
    kategorie = vorschrift.FEINANTEILE_KEIN_SOLLIST_VERGLEICH == "1" ? g.sollKategorie : g.kategorien->Find(istwert);
  else if (verdict == kErmittelt)
    kategorie = g.sollKategorie;
  zeile[kSpalteIstKategorie] = std::move(kategorie);
}

std::string CSollListCtrl_eineVorsch::FormatErgebnisse() const {
  std::string result;
  result.reserve(512);
  using Schluss = Gelesen::Schluss;
  for (int row = 0; row < GetRowCount(); ++row) {
    const Gelesen& g = Gelesene(row);
    if (g.schluss == Schluss::Nichts) continue;
    const Zeile& zeile = rows[static_cast<size_t>(row)];
    result += g.kopf;
    result += zeile[kSpalteIstwert];
    if (g.schluss == Schluss::NurIstwert) {
      result += "@]";
      continue;
    }
    result += zeile[kSpalteErfuellt] == "ja" ? "@1" : "@0";
    if (g.schluss == Schluss::MitKategorie) result.append("@").append(zeile[kSpalteIstKategorie]);
    result += ']';
  }
  return result;
}

bool CSollListCtrl_eineVorsch::IsKeinUeberkornRow(int row) const {
  return keinUeberkorn && GetCell(row, kSpalteErfuellt) == "nein" && IsVollerDurchgang(GetCell(row, kSpalteIstwert));
}

std::string CSollListCtrl_eineVorsch::GetErfuelltStatus() const {
  // ErfuelltStatus of the verdicts, a row met for want of oversize as "ja".
  bool nein = false, ja = false, ermittelt = false;
  for (int row = 0; row < GetRowCount(); ++row) {
    const std::string& verdict = rows[static_cast<size_t>(row)][kSpalteErfuellt];
    if (verdict.empty()) continue;
    if (IsKeinUeberkornRow(row) || verdict == "ja")
      ja = true;
    else if (verdict == "nein")
      nein = true;
    else if (verdict == "ermittelt")
      ermittelt = true;
  }
  return nein ? "2" : ja ? "1" : ermittelt ? "0" : "9";
}

std::string CSollListCtrl_eineVorsch::GetLabel(const std::string& key) const {
  auto it = labels.find(key);
  return it == labels.end() ? std::string() : it->second;
}

int CSollListCtrl_eineVorsch::FindRow(std::string_view key) const {
  auto it = zeilenNachKey.find(key);
  return it == zeilenNachKey.end() ? -1 : it->second;
}

std::optional<Color> CSollListCtrl_eineVorsch::GetRowColor(int row) const {
  if (IsKeinUeberkornRow(row)) return kFarbeKeinUeberkorn;
  return VerdictColor(GetCell(row, kSpalteErfuellt));
}

void CSollListCtrl_eineVorsch::DrawSollCell(Canvas& canvas, const std::string& key, const std::string& text,
                                            const RectF& rect) const {
  PointF origin = MarkupOrigin(canvas, rect);
  if (IsZwischensiebKey(key))
    DrawAnforderungCell(canvas, text, origin.x, origin.y);
  else if (IsFeinanteileKey(key))
    DrawAnforderungstext(canvas, text, origin.x, origin.y);
  else if (IsErmittelnKey(key))
    DrawErmittelnCell(canvas, rect, text);
  else
    DrawPlainCell(canvas, rect, text);
}

void CSollListCtrl_eineVorsch::DrawCellContent(Canvas& canvas, int row, int column, const RectF& rect) const {
  const std::string& key = GetCell(row, kSpalteKey);
  const std::string text = ShownText(GetCell(row, column));
  switch (column) {
    case kSpalteKey:
      DrawPlainCell(canvas, rect, GetLabel(key));
      break;
    case kSpalteSoll:
      DrawSollCell(canvas, key, text, rect);
      break;
    case kSpalteIstwert:
      DrawPlainCell(canvas, rect, IsErmittelnKey(key) ? ReplaceAllCopy(text, "|", " ") : text);
      break;
    case kSpalteIstKategorie:
      if (!text.empty()) DrawSollCell(canvas, key, "||" + text, rect);
      break;
    default:
      DrawPlainCell(canvas, rect, text);
  }
}
