/*
 * Moves a compaction test between its record, the page data and the evaluation, and words the
 * hints on what is still missing. CProctor2Model owns the record and the two page models: loading
 * fills the measured values from block 2 and evaluates them, and changes to the cylinder, column
 * order or input mode go through it so that an evaluation follows. Storing evaluates once more,
 * then writes inputs, results, report values and diagram lists to blocks 2 to 5. The hints read
 * computed texts, so they hold only after an evaluation.
 */
#include "veri/grading/proctor_modell.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/geraetedaten.h"

namespace {

// A value shown in % as it is stored: times 100 with three decimals.
std::string Mal100(const std::string& text) {
  return FormatNumber(text, 3, 100.0);
}

// Reverses Mal100 when loading. One decimal is also what PrepareInputs rounds these percentages
// to.
std::string Durch100(const std::string& text) {
  return FormatNumber(text, 1, 0.01);
}

// Turns the out parameter into a return value for use inside SetValue calls; 0 and the -999 marker
// both end as an empty field.
std::string Positiv(double value, int decimals) {
  std::string text;
  FormatPositiveOrEmpty(value, decimals, text);
  return text;
}

// Block 2 field of each cylinder text.
constexpr int kZylinderFeld = 11;

// "a", "a, b".
std::string Aufzaehlung(const std::vector<std::string>& namen) {
  std::string text;
  for (const std::string& name : namen) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// "Spalte 3", "Spalten 1, 5" (columns counted from 1).
std::string Spalten(const std::vector<int>& spalten) {
  std::vector<std::string> nummern;
  for (int c : spalten) nummern.push_back(std::to_string(c + 1));
  return (spalten.size() == 1 ? "Spalte " : "Spalten ") + Aufzaehlung(nummern);
}

// A mass typed, or a water content in manual mode. The cylinder's mass and
// height stand in every column: they are no reading.
bool HasAblesung(const ProctorSpalte& s, bool manuell) {
  // delta is left out on purpose: DeltaHinweis needs to find columns that have readings but no
  // delta. Outside manual mode w is a computed value and proves no entry.
  return !s.mT.empty() || !s.mTd.empty() || !s.mTf.empty() || !s.mzf.empty() || (manuell && !s.w.empty());
}

// Why a column with a delta shows no dry density: the inputs it lacks, else
// what makes its values unusable; empty when only the cylinder is to blame.
std::string OhneDichteGrund(const ProctorSpalte& s, bool manuell, bool zylinderDa) {
  // The checks run from cause to effect, so the first that applies names what the user has to
  // correct.
  std::vector<std::string> fehlt;
  if (s.mzf.empty()) fehlt.push_back("„Zylindermasse + Feuchtmasse“"_cp);
  if (manuell) {
    if (s.w.empty()) fehlt.push_back("„Wassergehalt“"_cp);
  } else {
    const std::pair<const std::string*, std::string> massen[] = {
        {&s.mT, "„Taramasse“"_cp}, {&s.mTd, "„Taramasse + Trockenmasse“"_cp}, {&s.mTf, "„Taramasse + Feuchtmasse“"_cp}};
    for (const auto& [text, name] : massen)
      if (text->empty()) fehlt.push_back(name);
  }
  if (!fehlt.empty()) return Aufzaehlung(fehlt) + (fehlt.size() == 1 ? " fehlt." : " fehlen.");
  // ZylinderHinweis already reports the cylinder, so the column gets no reason of its own.
  if (!zylinderDa) return {};
  // Happens when delta reaches the cylinder height: h1 = 120 mm with delta = 12 cm leaves a volume
  // of 0.
  if (!(StringToDouble(s.V) > 0)) return "kein Volumen („Zylinder Delta“ prüfen)."_cp;
  // All three masses are present here, so the division failed, for example because tare and tare +
  // dry mass are equal.
  if (s.w.empty()) return "aus den Taramassen ergibt sich kein Wassergehalt (Taramassen prüfen)."_cp;
  return "die Werte ergeben keine Dichte (Wassergehalt prüfen)."_cp;
}

}  // namespace

// --- CPP_Proctor1Model ---------------------------------------------------------

void CPP_Proctor1Model::LoadFrom(const CRecordEditor& satz) {
  // Fields 11 to 20 follow the order of ProctorZylinder, so reordering that enum would change the
  // record layout.
  for (int i = 0; i < kProctorZylinderTexte; ++i)
    zylinder[static_cast<size_t>(i)] = satz.GetValue(2, kZylinderFeld + i);
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte& s = spalten[static_cast<size_t>(c)];
    // Drops the computed texts and the unrounded density of the record loaded before.
    s = ProctorSpalte();
    s.mT = satz.GetSubValue(2, 0, c);
    s.mTd = satz.GetSubValue(2, 1, c);
    s.mTf = satz.GetSubValue(2, 2, c);
    s.w = Durch100(satz.GetSubValue(2, 3, c));
    // Taken from the cylinder and not from sub-field 4, which StoreTo writes as well, so that the
    // columns cannot disagree with the cylinder.
    s.mz = zylinder[kZylinderMasse];
    s.delta = satz.GetSubValue(2, 5, c);
    s.mzf = satz.GetSubValue(2, 6, c);
  }
  ueberkorn = Durch100(satz.GetValue(2, 7));
  ueberkornWasser = Durch100(satz.GetValue(2, 8));
  ueberkornDichte = satz.GetValue(2, 9);
  korndichte = satz.GetValue(2, 10);
  manuell = satz.GetValue(2, 22) == "1";
}

// Joins the three hints with line breaks, the cylinder first because the volume and density of
// each column depend on it. An empty result means there is nothing to report.
std::string CPP_Proctor1Model::Hinweis() const {
  std::string hinweis;
  for (const std::string& satz : {ZylinderHinweis(), DeltaHinweis(), MesswertHinweis()})
    if (!satz.empty()) hinweis += (hinweis.empty() ? "" : "\n") + satz;
  return hinweis;
}

std::string CPP_Proctor1Model::ZylinderHinweis() const {
  // What the volume and the wet mass need of the cylinder.
  const std::pair<ProctorZylinder, const char*> noetig[] = {
      {kZylinderD1, "d1 [mm]"}, {kZylinderH1, "h1 [mm]"}, {kZylinderMasse, "Masse [g]"}};
  std::vector<std::string> fehlt;
  // An empty text reads as 0, so missing, zero and negative values are all reported.
  for (const auto& [text, name] : noetig)
    if (!(StringToDouble(zylinder[text]) > 0)) fehlt.emplace_back(name);
  if (fehlt.empty()) return {};
  // Only when the type is empty too is no cylinder chosen; one with a type but no dimensions gets
  // the list of missing values below.
  if (fehlt.size() == std::size(noetig) && zylinder[kZylinderTyp].empty())
    return "Kein Proctorzylinder gewählt: „Gerätedaten“ übernimmt einen aus der Liste der Zylinder (ist sie "
           "noch leer, öffnet sich gleich das Formular für den ersten)."_cp;
  return "Am Proctorzylinder fehlt: "_cp + Aufzaehlung(fehlt) +
         " (oben eintragen oder unter „Gerätedaten“ ergänzen)."_cp;
}

std::string CPP_Proctor1Model::DeltaHinweis() const {
  std::vector<int> ohneDelta;
  for (int c = 0; c < kProctorSpalten; ++c) {
    const ProctorSpalte& s = spalten[static_cast<size_t>(c)];
    // ComputeColumn skips a column with an empty delta, whereas a typed 0 counts as a flush
    // sample; hence the advice in the text to enter 0.
    if (s.delta.empty() && HasAblesung(s, manuell)) ohneDelta.push_back(c);
  }
  if (ohneDelta.empty()) return {};
  return Spalten(ohneDelta) + (ohneDelta.size() == 1 ? " wird" : " werden") +
         " nicht ausgewertet: „Zylinder Delta“ fehlt (Probe bündig mit dem Zylinderrand: 0 eintragen)."_cp;
}

// Groups columns by the exact wording of their reason, in order of first appearance. If columns 1
// and 5 both lack only the wet mass, one line names "Spalten 1, 5".
std::string CPP_Proctor1Model::MesswertHinweis() const {
  const bool zylinderDa = ZylinderHinweis().empty();
  bool eingetragen = false;
  // What a column lacks, and the columns that lack just that.
  std::vector<std::pair<std::string, std::vector<int>>> gruppen;
  for (int c = 0; c < kProctorSpalten; ++c) {
    const ProctorSpalte& s = spalten[static_cast<size_t>(c)];
    // Set before the column can be skipped, so a single delta is enough to suppress the general
    // hint below.
    if (!s.delta.empty() || HasAblesung(s, manuell)) eingetragen = true;
    // A column without delta is named by DeltaHinweis.
    if (s.delta.empty() || !s.rhoD.empty()) continue;
    const std::string grund = OhneDichteGrund(s, manuell, zylinderDa);
    if (grund.empty()) continue;
    auto gruppe = std::find_if(gruppen.begin(), gruppen.end(), [&](const auto& g) { return g.first == grund; });
    // The insertion may move the vector's storage, so the iterator it returns must replace the old
    // one.
    if (gruppe == gruppen.end()) gruppe = gruppen.insert(gruppen.end(), {grund, {}});
    gruppe->second.push_back(c);
  }
  if (!eingetragen)
    return manuell ? "Noch keine Messwerte: je Versuch „Zylinder Delta“, „Zylindermasse + Feuchtmasse“ und den "
                     "Wassergehalt eintragen."_cp
                   : "Noch keine Messwerte: je Versuch „Zylinder Delta“, „Zylindermasse + Feuchtmasse“ und die "
                     "Taramassen eintragen (oder mit „manuell“ den Wassergehalt)."_cp;
  std::string hinweis;
  for (const auto& [grund, nummern] : gruppen)
    hinweis += (hinweis.empty() ? "" : "\n") + Spalten(nummern) + " ohne Dichte: " + grund;
  return hinweis;
}

// Expects a finished evaluation, because it copies ergebnis, the column texts and grafik as they
// stand.
void CPP_Proctor1Model::StoreTo(CRecordEditor& satz, const ProctorGrafikWerte& grafik) {
  // Block 2: what the page shows when it opens again.
  satz.SetValue(2, 22, manuell ? "1" : "0", false);
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte& s = spalten[static_cast<size_t>(c)];
    // Typed water contents replace the tare masses, and this clears them in the model as well as
    // in the record. Leaving manual mode after storing therefore finds no masses, and the water
    // contents become empty.
    if (manuell) s.mT.clear(), s.mTd.clear(), s.mTf.clear();
    satz.SetSubValue(2, 0, c, s.mT);
    satz.SetSubValue(2, 1, c, s.mTd);
    satz.SetSubValue(2, 2, c, s.mTf);
    satz.SetSubValue(2, 3, c, Mal100(s.w));
    satz.SetSubValue(2, 4, c, s.mz);
    satz.SetSubValue(2, 5, c, s.delta);
    satz.SetSubValue(2, 6, c, s.mzf);
  }
  satz.SetValue(2, 7, Mal100(ueberkorn), false);
  satz.SetValue(2, 8, Mal100(ueberkornWasser), false);
  satz.SetValue(2, 9, ueberkornDichte, false);
  satz.SetValue(2, 10, korndichte, false);
  for (int i = 0; i < kProctorZylinderTexte; ++i)
    satz.SetValue(2, kZylinderFeld + i, zylinder[static_cast<size_t>(i)], false);

  // Block 3: the results, each only when above 0.
  satz.SetValue(3, 0, Positiv(ergebnis.ueberkornAnteil, 3), false);
  satz.SetValue(3, 1, Positiv(ergebnis.ueberkornWasser, 3), false);
  satz.SetValue(3, 2, Positiv(ergebnis.ueberkornDichte, 3), false);
  satz.SetValue(3, 3, Positiv(ergebnis.korndichte, 3), false);
  // The optimum is held as a fraction and written in %, so 0.098 becomes 9.8; the oversize share
  // and its water content above stay fractions.
  satz.SetValue(3, 4, Positiv(ergebnis.wOptOhne * 100, 1), false);
  satz.SetValue(3, 5, Positiv(ergebnis.rhoProctorOhne, 3), false);
  satz.SetValue(3, 6, Positiv(ergebnis.wOptMit * 100, 1), false);
  satz.SetValue(3, 7, Positiv(ergebnis.rhoProctorMit, 3), false);

  // Block 4: everything as shown, for the report.
  for (int c = 0; c < kProctorSpalten; ++c) {
    const ProctorSpalte& s = spalten[static_cast<size_t>(c)];
    // The numbers are the report's rows. The gaps at 11 to 13 and 16 belong to the single values
    // written after this loop.
    const std::pair<int, const std::string> zeilen[] = {
        {0, s.mT},  {1, s.mTd}, {2, s.mTf},   {3, Mal100(s.w)}, {4, s.mz},          {5, s.delta}, {6, s.V},  {7, s.mzf},
        {8, s.mzd}, {9, s.rho}, {10, s.rhoD}, {14, s.wStrich},  {15, s.rhoDStrich}, {17, s.n},    {18, s.na}};
    for (const auto& [feld, text] : zeilen) satz.SetSubValue(4, feld, c, text);
  }
  satz.SetValue(4, 11, Mal100(ueberkorn), false);
  satz.SetValue(4, 12, Mal100(ueberkornWasser), false);
  satz.SetValue(4, 13, ueberkornDichte, false);
  satz.SetValue(4, 16, korndichte, false);
  // Both lists share one index: the optimum first, then lower and upper for each level.
  for (int i = 0; i < kProctorWassergehalte; ++i) {
    satz.SetSubValue(4, 19, i, grafik.wassergehalte[static_cast<size_t>(i)]);
    satz.SetSubValue(4, 22, i, grafik.luftporen[static_cast<size_t>(i)]);
  }
  for (int l = 0; l < 4; ++l) {
    satz.SetSubValue(4, 20, l, grafik.dichten[static_cast<size_t>(l)]);
    satz.SetSubValue(4, 21, l, grafik.porenanteile[static_cast<size_t>(l)]);
  }
  // Field 28 is left out here because the nominal volume below fills it.
  const std::pair<int, ProctorZylinder> zylinderFelder[] = {
      {25, kZylinderTyp},         {26, kZylinderD1},          {27, kZylinderH1},        {29, kZylinderMasse},
      {30, kZylinderFallhoehe},   {31, kZylinderFallgewicht}, {32, kZylinderSchichten}, {33, kZylinderSchlaege},
      {34, kZylinderGroesstkorn}, {35, kZylinderMaxUeberkorn}};
  for (const auto& [feld, text] : zylinderFelder) satz.SetValue(4, feld, zylinder[text], false);
  // The nominal volume with the rounded pi of the report.
  const double d1 = StringToDouble(zylinder[kZylinderD1]), h1 = StringToDouble(zylinder[kZylinderH1]);
  // Uses the full height without any delta, unlike the sample volume in ComputeColumn. With d1 =
  // 100 and h1 = 120 it gives 942.5 cm³.
  satz.SetValue(4, 28, FormatDouble(3.14159 * (d1 * 0.5) * (d1 * 0.5) * h1 / 1000, 1), false);
}

// Takes over a cylinder from a record with "|" between its fields. It does not evaluate anything;
// the method of the same name in CProctor2Model does so afterwards.
void CPP_Proctor1Model::ChooseCylinder(const std::string& record) {
  std::string r = record;
  // Decimal commas become points on a copy, before any field is taken from it.
  std::replace(r.begin(), r.end(), ',', '.');
  const std::string form = GetField(r, '|', 14);
  zylinder[kZylinderTyp] = form.empty() ? std::string() : ProctorFormLetter(TextToInt(form));
  zylinder[kZylinderMasse] = GetField(r, '|', 10);
  // From d1 on, the field number in the cylinder record equals the position in ProctorZylinder.
  // Type and mass stand elsewhere and are read above.
  for (int i = kZylinderD1; i < kProctorZylinderTexte; ++i) zylinder[static_cast<size_t>(i)] = GetField(r, '|', i);
  for (ProctorSpalte& s : spalten) s.mz = zylinder[kZylinderMasse];
}

void CPP_Proctor1Model::SortColumns() {
  auto schluessel = [](const ProctorSpalte& s) { return s.w.empty() ? 9999.9 : StringToDouble(s.w); };
  for (bool getauscht = true; getauscht;) {
    getauscht = false;
    for (size_t i = 0; i + 1 < spalten.size(); ++i) {
      ProctorSpalte& a = spalten[i];
      ProctorSpalte& b = spalten[i + 1];
      // Equal keys must not be swapped: the columns keep their order, and the loop can come to an
      // end.
      if (schluessel(a) <= schluessel(b)) continue;
      // Only inputs and the sort key w move. Cylinder mass and height are the same in each column,
      // and the computed texts stay behind until the next evaluation.
      for (auto zeile : {&ProctorSpalte::mT, &ProctorSpalte::mTd, &ProctorSpalte::mTf, &ProctorSpalte::w,
                         &ProctorSpalte::delta, &ProctorSpalte::mzf})
        std::swap(a.*zeile, b.*zeile);
      getauscht = true;
    }
  }
}

// --- CPP_Proctor2Model ---------------------------------------------------------

void CPP_Proctor2Model::StoreGrafikEinstellungen(CRecordEditor& satz) {
  // The order here is the field order of block 5 and of diagrammText, so whatever reads either of
  // them depends on it. Without points all eight lists are empty and the text is just seven
  // separators.
  const std::array<const std::string*, 8> felder{autoAchsen ? &xTicksAuto : &xTicksManuell,
                                                 autoAchsen ? &yTicksAuto : &yTicksManuell,
                                                 &punkteW,
                                                 &punkteRho,
                                                 &punkteWOhne,
                                                 &punkteRhoOhne,
                                                 &saettigungW,
                                                 &saettigungRho};
  diagrammText.clear();
  for (size_t k = 0; k < felder.size(); ++k) {
    if (k > 0) diagrammText += '|';
    diagrammText += *felder[k];
    satz.SetValue(5, static_cast<int>(k), *felder[k], true);
  }
}

// --- CProctorGrafikAnpassenModel -----------------------------------------------

void CProctorGrafikAnpassenModel::LoadFrom(const CRecordEditor& satz) {
  // Any value but "1" means automatic, the same test as in RecalcProctor. StoreTo writes the
  // number of modus, so kManuell has to stay 1.
  modus = satz.GetValue(2, 26) == "1" ? kManuell : kAutomatisch;
  xVon = satz.GetValue(2, 27);
  xBis = satz.GetValue(2, 28);
  yVon = satz.GetValue(2, 29);
  yBis = satz.GetValue(2, 30);
}

void CProctorGrafikAnpassenModel::Runden() {
  for (std::string* text : {&xVon, &xBis, &yVon, &yBis}) RoundNumericString(*text, 2);
}

// Returns the message to show, or an empty string if the settings can be taken over. The limits
// are rounded in either mode but checked only in manual mode.
std::string CProctorGrafikAnpassenModel::Pruefen() {
  Runden();
  if (modus != kManuell) return {};
  const double xv = StringToDouble(xVon), xb = StringToDouble(xBis);
  const double yv = StringToDouble(yVon), yb = StringToDouble(yBis);
  // x limits are in %, so 4.00 to 4.01 is refused as too narrow; the small negative tolerance lets
  // a rounded 0 pass.
  if (xv < -0.00001 || xb - xv < 0.02) return "Die Werte für die x-Achse sind unzulässig!"_cp;
  if (yv < -0.00001 || yb > 10 || yb - yv < 0.02) return "Die Werte für die y-Achse sind unzulässig!"_cp;
  return {};
}

void CProctorGrafikAnpassenModel::StoreTo(CRecordEditor& satz, CPP_Proctor2Model& grafik) const {
  satz.SetValue(2, 26, std::to_string(modus), false);
  // Returning here leaves fields 27 to 30 alone, so the last manual limits are offered again
  // later.
  if (modus != kManuell) {
    grafik.autoAchsen = true;
    return;
  }
  satz.SetValue(2, 27, xVon, false);
  satz.SetValue(2, 28, xBis, false);
  satz.SetValue(2, 29, yVon, false);
  satz.SetValue(2, 30, yBis, false);
  grafik.autoAchsen = false;
  // Built right away so that the new axes need no full evaluation.
  grafik.xTicksManuell = BuildXAxisTicks(StringToDouble(xVon), StringToDouble(xBis));
  grafik.yTicksManuell = BuildYAxisTicks(StringToDouble(yVon), StringToDouble(yBis));
}

// --- CProctor2Model -------------------------------------------------------------

void CProctor2Model::LoadFrom(const std::string& proctorDaten, const std::string& proctorGrafik) {
  satz = CRecordEditor(proctorDaten);
  grafik.diagrammText = proctorGrafik;
  // Reads from satz, which therefore has to be replaced first.
  messwerte.LoadFrom(satz);
  Recalculate();
}

std::string CProctor2Model::Title() const {
  std::string key;
  return FormatPruefkriteriumTitle(pruefkriteriumZeile, key);
}

// The evaluation must come first: it renews the lists and the axis mode that the second call
// writes to block 5.
void CProctor2Model::Recalculate() {
  RecalcProctor(messwerte, grafik, satz);
  grafik.StoreGrafikEinstellungen(satz);
}

void CProctor2Model::ChooseCylinder(const std::string& record) {
  messwerte.ChooseCylinder(record);
  Recalculate();
}

// The evaluation afterwards brings the computed texts back in line with the moved inputs.
void CProctor2Model::SortColumns() {
  messwerte.SortColumns();
  Recalculate();
}

// Switching on keeps the computed water contents as a starting point for typing. Switching off
// computes them again from the masses, so typed values are lost.
void CProctor2Model::SetManuell(bool manuell) {
  messwerte.manuell = manuell;
  Recalculate();
}

// Hands out a copy; changes to it take effect only through TakeGrafikEinstellungen.
CProctorGrafikAnpassenModel CProctor2Model::GrafikEinstellungen() const {
  CProctorGrafikAnpassenModel einstellungen;
  einstellungen.LoadFrom(satz);
  return einstellungen;
}

// The points do not depend on the axes, so only the chosen tick lists and the diagram text are
// written again.
void CProctor2Model::TakeGrafikEinstellungen(const CProctorGrafikAnpassenModel& einstellungen) {
  einstellungen.StoreTo(satz, grafik);
  grafik.StoreGrafikEinstellungen(satz);
}

bool CProctor2Model::StoreTo(std::string& proctorDaten, std::string& proctorGrafik) {
  // In read-only mode both output strings stay as the caller passed them.
  if (nurLesen) return false;
  // Evaluates again so that the stored results match the current inputs; the text of the record is
  // taken only after all blocks are written.
  RecalcProctor(messwerte, grafik, satz);
  messwerte.StoreTo(satz, grafik);
  grafik.StoreGrafikEinstellungen(satz);
  proctorDaten = satz.Text();
  proctorGrafik = grafik.diagrammText;
  return true;
}
