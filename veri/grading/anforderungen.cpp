/*
 * Turns the rows of a sieve analysis into a chart, actual values and limit marks, and has
 * requirement lists judge the values. Rows and sieve sizes become a fraction table and a list of
 * passings; the passings fill the curve from which values are read, while the table serves the C
 * sieves. A list must show its specification before its row numbers are looked up.
 * EvaluateAnforderungen handles one specification and also draws; CSiebanalyseBewertung prepares
 * list copies once and can judge many analyses. BewerteVorschriften uses the second for the
 * verdict, then the first for the last specification.
 */
#include "veri/grading/anforderungen.h"

#include <optional>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/diagrams/logdia_generic.h"
#include "veri/grading/siebkurve.h"
#include "veri/specs/material.h"
#include "veri/specs/soll_liste_eine_vorsch.h"

namespace {

constexpr unsigned char kUntereGrenze = 1;
constexpr unsigned char kObereGrenze = 0;

// The range keys with the material value of the size they are asked at;
// nominal: the value is a nominal sieve key, not a size.
struct BereichsAnforderung {
  const char* key;
  const char* groesse;
  bool nennsieb;
};
// The position in this table is the index for sizes, actual values and keys alike, and the index
// constants below follow its length. The member groessen_ must have the same length: ReadKurve
// takes the array by reference with its size, so another length does not compile.
constexpr BereichsAnforderung kBereiche[] = {
    {"UNTERK_KL_D_DURCH_2", "KL_D_DURCH_2", false},
    {"UNTERK_KL_D", "KL_D", true},
    {"UEBERK_GR_D", "GR_D", true},
    {"UEBERK_GR_D_MAL_14", "GR_D_MAL_14", false},
    {"UEBERK_GR_D_MAL_2", "GR_D_MAL_2", false},
};

constexpr const char* kZwSiebAB[] = {"ZWSIEB_A0", "ZWSIEB_A1", "ZWSIEB_A2", "ZWSIEB_A3", "ZWSIEB_A4", "ZWSIEB_A5",
                                     "ZWSIEB_B0", "ZWSIEB_B1", "ZWSIEB_B2", "ZWSIEB_B3", "ZWSIEB_B4", "ZWSIEB_B5"};
constexpr const char* kZwSiebC[] = {"ZWSIEB_C0", "ZWSIEB_C1", "ZWSIEB_C2", "ZWSIEB_C3", "ZWSIEB_C4", "ZWSIEB_C5"};

// The fines are marked at the sieve they are judged at.
constexpr const char* kFeinanteilSieb = "0.063";

std::string GroesseText(const BereichsAnforderung& bereich, const CMaterial& material,
                        const Nennkornsiebe& nennkornsiebe) {
  std::string value = material.GetValue(bereich.groesse);
  if (!bereich.nennsieb) return value;
  // Only KL_D and GR_D come this far: their material value is a key, and the size stored under it
  // is what the curve and the marks get.
  auto it = nennkornsiebe.find(value);
  return it == nennkornsiebe.end() ? std::string() : it->second;
}

// A size of 0 or below has no place on the logarithmic size axis: no mark
// there, neither in the chart nor for the editor.
bool HasPlatz(double size) {
  return size > 0;
}

void AddMarke(std::vector<VSE_DREIECK>* dreiecke, CLogDia_generic& model, double size, double percentage,
              unsigned char kind, bool outline) {
  // The check stands before both outputs, so chart and array agree on which marks exist. A null
  // dreiecke sends the mark to the chart alone.
  if (!HasPlatz(size)) return;
  model.AddDreieck(size, percentage, kind, outline ? 1 : 0);
  if (dreiecke) dreiecke->push_back({kind, size, percentage});
}

std::string TrimBlanksAndDashes(std::string_view text) {
  size_t begin = text.find_first_not_of(" -");
  if (begin == std::string_view::npos) return {};
  // Dashes inside the text survive: " 85-99 -" has begin 1 and end 5, which gives the five
  // characters "85-99".
  size_t end = text.find_last_not_of(" -");
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

std::string BereichsSiebgroesse(std::string_view key, const CMaterial& material, const Nennkornsiebe& nennkornsiebe) {
  for (const BereichsAnforderung& bereich : kBereiche)
    if (key == bereich.key) return GroesseText(bereich, material, nennkornsiebe);
  return {};
}

void AddBereichDreiecke(std::string_view text, std::vector<VSE_DREIECK>& dreiecke, CLogDia_generic& model,
                        std::string_view size) {
  const std::string bereich = TrimBlanksAndDashes(text);
  if (bereich.empty()) return;
  const double groesse = TextToDouble(size);
  // The trimmed text cannot begin with a dash, so a dash found here separates two values. "85-99"
  // gives a lower mark at 85 and an upper one at 99, "0-20" only the upper one at 20, "90-100"
  // only the lower one at 90. A single value such as "95" gives no mark.
  size_t dash = bereich.find('-');
  if (dash != std::string::npos && dash > 0) {
    double lo = TextToDouble(GetField(bereich, '-', 0));
    double hi = TextToDouble(GetField(bereich, '-', 1));
    if (lo > 0.1) AddMarke(&dreiecke, model, groesse, lo, kUntereGrenze, false);
    if (hi < 99.9) AddMarke(&dreiecke, model, groesse, hi, kObereGrenze, false);
  } else if (bereich.starts_with("100")) {
    AddMarke(&dreiecke, model, groesse, TextToDouble(bereich), kUntereGrenze, false);
  }
}

void AddOperatorDreieck(std::string_view record, std::vector<VSE_DREIECK>& dreiecke, CLogDia_generic& model,
                        std::string_view size) {
  // Field 3 joins operator and value: "GE_5" splits into "GE" and "5" and gives a lower mark at 5.
  // An operator without a value gives none.
  const std::string kriterium = GetField(record, '|', 3);
  const std::string op = GetField(kriterium, '_', 0);
  const std::string wert = GetField(kriterium, '_', 1);
  unsigned char kind = 0;
  if (op == "GE" || op == "GT")
    kind = kUntereGrenze;
  else if (op == "LE" || op == "LT")
    kind = kObereGrenze;
  else
    return;
  if (!wert.empty()) AddMarke(&dreiecke, model, TextToDouble(size), TextToDouble(wert), kind, false);
}

void AddZwSiebDreiecke(std::string_view record, CLogDia_generic& model, std::string_view size) {
  // Two conditions must hold: field 0 is "1" and field 2, the second sieve, is empty. For example
  // "1|4||90|SP|99||1" passes and gives marks at sieve 4, a lower one at 90 and an upper one at
  // 99, neither outlined.
  if (GetField(record, '|', 0) != "1" || !GetField(record, '|', 2).empty()) return;
  const std::string sieb = size.empty() ? GetField(record, '|', 1) : std::string(size);
  AddGrenzDreiecke(model, sieb, GetField(record, '|', 3), GetField(record, '|', 4), GetField(record, '|', 5),
                   GetField(record, '|', 7) != "1");
}

void AddGrenzDreiecke(CLogDia_generic& model, std::string_view size, std::string_view lower, std::string_view op,
                      std::string_view upper, bool outline) {
  const double groesse = TextToDouble(size);
  const double unten = TextToDouble(lower);
  const double oben = TextToDouble(upper);
  // Limits that exclude practically nothing are left out, but only for a span. The lower threshold
  // is 0.01 here against 0.1 in AddBereichDreiecke, so a lower limit of 0.05 is marked here and
  // not there. Single limits below are marked whatever their value.
  if (op == "SP") {
    if (unten > 0.01) AddMarke(nullptr, model, groesse, unten, kUntereGrenze, outline);
    if (oben < 99.9) AddMarke(nullptr, model, groesse, oben, kObereGrenze, outline);
  } else if (op == "LE" || op == "LT") {
    AddMarke(nullptr, model, groesse, oben, kObereGrenze, outline);
  } else if (op == "GE" || op == "GT") {
    // The single limit of every operator stands in field 5.
    AddMarke(nullptr, model, groesse, oben, kUntereGrenze, outline);
  }
}

namespace {

// What the curve gives alike for every specification: the passing at the
// range sizes, coarseness, fineness modulus and fines.
struct KurvenIstwerte {
  std::string bereiche[std::size(kBereiche)];
  std::string grobfein, feinheitsmodul, feinanteil;
};

// These values do not depend on the specification, so Bewerte reads them once per analysis and
// hands them to every list.
KurvenIstwerte ReadKurve(const CSiebkurve& kurve, const std::string (&groessen)[std::size(kBereiche)]) {
  KurvenIstwerte werte;
  for (size_t k = 0; k < std::size(kBereiche); ++k) werte.bereiche[k] = DurchgangIstwert(kurve, groessen[k]);
  werte.grobfein = GrobfeinIstwert(kurve);
  werte.feinheitsmodul = FeinheitsmodulIstwert(kurve);
  werte.feinanteil = FeinanteilIstwert(kurve);
  return werte;
}

// The intermediate-sieve records of a specification.
struct ZwSiebSaetze {
  ZwSiebSatz ab[std::size(kZwSiebAB)];
  ZwSiebSatz c[std::size(kZwSiebC)];
};

ZwSiebSaetze ReadZwSieb(const CMaterial& material, std::string_view vorschriftId) {
  ZwSiebSaetze saetze;
  for (size_t k = 0; k < std::size(kZwSiebAB); ++k)
    saetze.ab[k] = ZwSiebSatz(material.FindAnforderung(vorschriftId, kZwSiebAB[k]));
  for (size_t k = 0; k < std::size(kZwSiebC); ++k)
    saetze.c[k] = ZwSiebSatz(material.FindAnforderung(vorschriftId, kZwSiebC[k]));
  return saetze;
}

// The keys of the actual values in one order: the ranges, coarseness,
// fineness modulus, fines (least, most), the intermediate sieves A and B,
// then C.
constexpr size_t kIstGrobfein = std::size(kBereiche);
constexpr size_t kIstFeinheitsmodul = kIstGrobfein + 1;
constexpr size_t kIstMinFeinanteile = kIstGrobfein + 2;
constexpr size_t kIstMaxFeinanteile = kIstGrobfein + 3;
constexpr size_t kIstZwSiebAB = kIstGrobfein + 4;
constexpr size_t kIstZwSiebC = kIstZwSiebAB + std::size(kZwSiebAB);
constexpr size_t kIstwerte = kIstZwSiebC + std::size(kZwSiebC);

// Tests the blocks from the last one down, so that what is left over is the four curve keys. With
// 5 ranges these are indices 5 to 8, A and B take 9 to 20 and C takes 21 to 26; index 10 is thus
// "ZWSIEB_A1". The order of kKurve must match the constants above.
const char* IstwertKey(size_t i) {
  if (i < kIstGrobfein) return kBereiche[i].key;
  if (i >= kIstZwSiebC) return kZwSiebC[i - kIstZwSiebC];
  if (i >= kIstZwSiebAB) return kZwSiebAB[i - kIstZwSiebAB];
  constexpr const char* kKurve[] = {"GROBFEIN", "FEINHEITSIEBLINIE", "MIN_FEINANTEILE", "MAX_FEINANTEILE"};
  return kKurve[i - kIstGrobfein];
}

// The list's row of each actual value (-1 where it has none), found once.
struct IstwertZeilen {
  int zeile[kIstwerte];

  // The row numbers hold only while the list keeps its present rows; after a change of
  // specification they must be looked up again.
  explicit IstwertZeilen(const CSollListCtrl_eineVorsch& liste) {
    for (size_t i = 0; i < kIstwerte; ++i) zeile[i] = liste.FindRow(IstwertKey(i));
  }
};

// Every actual value into the list (which shows the specification); a
// value without a row is not worked out.
void SetIstwerte(CSollListCtrl_eineVorsch& liste, const IstwertZeilen& zeilen, const KurvenIstwerte& werte,
                 const CSiebkurve& kurve, const KornTab& tabelle, const ZwSiebSaetze& saetze) {
  // Skips keys without a row, so callers may pass any index below kIstwerte.
  const auto setze = [&](size_t i, std::string_view text) {
    if (zeilen.zeile[i] >= 0) liste.SetIstwertInZeile(zeilen.zeile[i], text);
  };
  for (size_t k = 0; k < std::size(kBereiche); ++k) setze(k, werte.bereiche[k]);
  setze(kIstGrobfein, werte.grobfein);
  setze(kIstFeinheitsmodul, werte.feinheitsmodul);
  setze(kIstMinFeinanteile, werte.feinanteil);
  setze(kIstMaxFeinanteile, werte.feinanteil);
  // The row is checked first to spare the reading of the curve. When ZwSiebIstwert gives no value,
  // the row is not written and keeps whatever it held before.
  for (size_t k = 0; k < std::size(kZwSiebAB); ++k)
    if (zeilen.zeile[kIstZwSiebAB + k] >= 0)
      if (auto text = ZwSiebIstwert(kurve, saetze.ab[k])) setze(kIstZwSiebAB + k, *text);
  // The C sieves are worked out from the fraction table rather than the curve, and their result is
  // put in even when its text is empty.
  for (size_t k = 0; k < std::size(kZwSiebC); ++k)
    if (zeilen.zeile[kIstZwSiebC + k] >= 0) setze(kIstZwSiebC + k, ZwSiebDifferenzIstwert(tabelle, saetze.c[k]));
}

// The fraction table and the passing list of the rows; the oversize row (the
// last one) takes part in nothing.
void ReadZeilen(std::span<const KornZeile> zeilen, std::span<const double> groessen, KornTab& tabelle,
                std::string& passing) {
  // The test for an empty span is needed because size() - 1 would wrap around to a huge unsigned
  // number.
  const size_t siebZeilen = zeilen.empty() ? 0 : zeilen.size() - 1;
  // The table ends at the first row without a mass, even if later rows have one. A row beyond the
  // known sizes gets size 0.
  for (size_t i = 0; i < siebZeilen && !zeilen[i].auswaage.empty(); ++i)
    tabelle.AddZeile(i < groessen.size() ? groessen[i] : 0.0, zeilen[i].auswaage, zeilen[i].rueckstand,
                     zeilen[i].durchgang);
  // Unlike the table, the list keeps a place for rows with an empty passing, so that entry i still
  // belongs to sieve i. Only the tail is cut: "2", "", "40", "" becomes "2;;40;;" and then
  // "2;;40".
  for (size_t i = 0; i < siebZeilen; ++i) passing.append(zeilen[i].durchgang).push_back(';');
  while (!passing.empty() && passing.back() == ';') passing.pop_back();
}

// Each size of the ";" list read with StringToDouble, as the fraction table
// reads them.
std::vector<double> GroessenWerte(std::string_view sizes) {
  std::vector<double> werte;
  for (std::string_view rest = sizes; !rest.empty();) {
    const size_t end = rest.find(';');
    werte.push_back(StringToDouble(rest.substr(0, end)));
    // The last entry has no separator and ends the loop with an empty rest. A trailing ";" adds no
    // entry: "0.063;2;" gives two values.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return werte;
}

std::string Siebgroessen(const CMaterial& material) {
  std::string sizes = material.GetValue("SIEBTURM");
  // Each blank becomes a separator, so the sizes must stand exactly one blank apart for row i to
  // meet sieve i.
  ReplaceAll(sizes, " ", ";");
  return sizes;
}

}  // namespace

void EvaluateAnforderungen(CLogDia_generic& model, const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
                           std::string_view vorschriftId, std::span<const KornZeile> zeilen, CSiebkurve& kurve,
                           CSollListCtrl_eineVorsch& liste, std::vector<VSE_DREIECK>& dreiecke) {
  // Axes and grid: 0.02 .. 100 mm logarithmic, 0 .. 100 % linear.
  model.BuildGrid(0.02, 100);

  const std::string sizes = Siebgroessen(material);
  KornTab tabelle;
  std::string passing;
  ReadZeilen(zeilen, GroessenWerte(sizes), tabelle, passing);
  model.SetKurve(sizes, passing);
  // The curve must have its points before SetIstwerte below, since the actual values are read from
  // it.
  kurve.SetPunkte(sizes, passing);

  // Actual values read from the curve.
  std::string bereichsGroessen[std::size(kBereiche)];
  for (size_t k = 0; k < std::size(kBereiche); ++k)
    bereichsGroessen[k] = GroesseText(kBereiche[k], material, nennkornsiebe);
  // The row numbers are looked up afresh here, from the specification the list shows at this
  // moment; vorschriftId only chooses the records, so both must name the same specification.
  SetIstwerte(liste, IstwertZeilen(liste), ReadKurve(kurve, bereichsGroessen), kurve, tabelle,
              ReadZwSieb(material, vorschriftId));

  // Target curves up to the first empty record.
  const std::string sollkurven = material.GetSollkurven(vorschriftId);
  for (int k = 0;; ++k) {
    std::string record = GetField(sollkurven, '\xBF', k);
    // This is the loop's only way out.
    if (record.empty()) break;
    model.AddSollkurve(record);
  }

  // Marks of the limits.
  dreiecke.clear();
  for (size_t k = 0; k < std::size(kBereiche); ++k)
    AddBereichDreiecke(material.FindAnforderung(vorschriftId, kBereiche[k].key), dreiecke, model, bereichsGroessen[k]);
  AddOperatorDreieck(material.FindAnforderung(vorschriftId, "MIN_FEINANTEILE"), dreiecke, model, kFeinanteilSieb);
  AddOperatorDreieck(material.FindAnforderung(vorschriftId, "MAX_FEINANTEILE"), dreiecke, model, kFeinanteilSieb);
  // The empty size makes each record use the sieve in its own field 1.
  for (const char* key : kZwSiebAB) AddZwSiebDreiecke(material.FindAnforderung(vorschriftId, key), model, "");
  for (const char* key : kZwSiebC) AddZwSiebDreiecke(material.FindAnforderung(vorschriftId, key), model, "");
}

struct CSiebanalyseBewertung::Vorschrift {
  CSollListCtrl_eineVorsch liste;
  ZwSiebSaetze zwSieb;
  // Optional because the rows can only be looked up once the list shows its specification, which
  // is after this object is made.
  std::optional<IstwertZeilen> zeilen;
};

CSiebanalyseBewertung::CSiebanalyseBewertung(const CSollListCtrl_eineVorsch& vorlage,
                                             const VorschriftListe& vorschriften, const CMaterial& material,
                                             const Nennkornsiebe& nennkornsiebe)
    : sizes_(Siebgroessen(material)), groessenWerte_(GroessenWerte(sizes_)) {
  for (size_t k = 0; k < std::size(kBereiche); ++k) groessen_[k] = GroesseText(kBereiche[k], material, nennkornsiebe);
  for (const VORSCHRIFT& vorschrift : vorschriften) {
    auto& v = *vorschriften_.emplace_back(std::make_unique<Vorschrift>(Vorschrift{vorlage, {}}));
    // The copies judge on their own; no view follows them.
    v.liste.SetChangedCallback(nullptr);
    v.liste.SetVorschrift(vorschrift.ID, true);
    v.zwSieb = ReadZwSieb(material, vorschrift.ID);
    // Must follow SetVorschrift, which determines the rows that are looked up.
    v.zeilen.emplace(v.liste);
  }
}

// Defined here, where Vorschrift is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
CSiebanalyseBewertung::~CSiebanalyseBewertung() = default;

VorschriftenUrteil CSiebanalyseBewertung::Bewerte(std::span<const KornZeile> zeilen) {
  KornTab tabelle;
  std::string passing;
  ReadZeilen(zeilen, groessenWerte_, tabelle, passing);
  // The curve is a member refilled by each call, so one object must not judge two analyses at the
  // same time.
  kurve_.SetPunkte(sizes_, passing);
  const KurvenIstwerte werte = ReadKurve(kurve_, groessen_);
  VorschriftenUrteil urteil;
  for (auto& v : vorschriften_) {
    // SetIstwerte leaves some rows unwritten, so without clearing, a value of the previous
    // analysis would be judged again.
    v->liste.ClearIstwerte();
    SetIstwerte(v->liste, *v->zeilen, werte, kurve_, tabelle, v->zwSieb);
    // Both texts grow in the order of the specifications given to the constructor, which lets a
    // caller match them up.
    urteil.ergebnisse += v->liste.FormatErgebnisse();
    urteil.statusZiffern += v->liste.GetErfuelltStatus();
  }
  return urteil;
}

VorschriftenUrteil BewerteVorschriften(const VorschriftListe& vorschriften, const CMaterial& material,
                                       const Nennkornsiebe& nennkornsiebe, std::span<const KornZeile> zeilen,
                                       CSiebkurve& kurve, CSollListCtrl_eineVorsch& liste,
                                       std::vector<VSE_DREIECK>& dreiecke) {
  // The evaluator works on copies of liste, so the dialog's own list is still unchanged after this
  // line. Without specifications the verdict is empty and list, curve and marks stay as they were.
  VorschriftenUrteil urteil = CSiebanalyseBewertung(liste, vorschriften, material, nennkornsiebe).Bewerte(zeilen);
  // The dialog is left at the last specification: its list, curve and marks.
  if (!vorschriften.empty()) {
    liste.SetVorschrift(vorschriften.back().ID, true);
    // This chart is thrown away; the call is made for what it leaves in liste, kurve and dreiecke.
    CLogDia_generic model;
    EvaluateAnforderungen(model, material, nennkornsiebe, vorschriften.back().ID, zeilen, kurve, liste, dreiecke);
  }
  return urteil;
}
