#include "veri/grading/kornsummenlinie_modell.h"

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "veri/diagrams/kornsummenlinie_painter.h"
#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/grading/kornsummenlinie_diagramm.h"
#include "veri/grading/kornsummenlinie_zeilen.h"
#include "veri/grading/sts_tabelle.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"

namespace ksl = kornsummenlinie;

void CGeo_KornsummenlinieModel::LoadFrom(const PruefDialogAufruf& aufruf) {
  material = aufruf.material;
  vorschriften = aufruf.vorschriften;
  nennkornsiebe = aufruf.werk.nennkornsiebe;
  dataPath = aufruf.werk.dataPath;
  laborNrCaption = aufruf.caption;
  record = aufruf.ergebnis;
  kennwertAuswahl = aufruf.BerechnungsWert(ksl::kKeyKennwertAuswahl);
  Init();
}

void CGeo_KornsummenlinieModel::StoreTo(ksl::Ergebnis& ergebnis) {
  ergebnis = Ok();
}

void CGeo_KornsummenlinieModel::Init() {
  if (kennwertAuswahl.empty()) kennwertAuswahl = ksl::ReadVorgabe(dataPath);

  liste.SetMaterial(material);
  if (vorschriften) liste.SetVorschriften(*vorschriften);

  static const CMaterial kKeinMaterial;
  const std::vector<std::string> labels = ksl::ZeilenBeschriftungen(material ? *material : kKeinMaterial);
  rowCount = static_cast<int>(labels.size());
  zeilen = {};
  for (int i = 0; i < rowCount; ++i) zeilen[static_cast<size_t>(i)].beschriftung = labels[static_cast<size_t>(i)];
  zeilen[static_cast<size_t>(rowCount)].beschriftung = "Summe:";

  recordMap.clear();
  ParseListToMap(record, recordMap);
  keinUeberkorn = GetMapValue(recordMap, ksl::kNoUeberkorn) == "1";
  liste.SetKeinUeberkorn(keinUeberkorn);
  const std::string massen = GetMapValue(recordMap, ksl::kAuswaagen);
  for (int i = 0; i < kZeilen; ++i) zeilen[static_cast<size_t>(i)].auswaage = GetField(massen, ';', i);
  trockenmasse.clear();
  gewaschen.clear();

  analyse.Init(rowCount);
  vorschriftIndex = -1;
  vorschriftId.clear();
  liste.InsertRows("", "");
  Berechnen();

  // The chart is evaluated for the stored specification only: a chart of
  // no specification would leave marks of its own.
  auto gespeichert = recordMap.find(ksl::kGuiVorschrift);
  if (gespeichert != recordMap.end()) SelectVorschrift(TextToInt(gespeichert->second));
  if (vorschriftIndex < 0) Auswerten();
}

std::string CGeo_KornsummenlinieModel::Caption() const {
  return "Korngrößenverteilung: "_cp + laborNrCaption;
}

void CGeo_KornsummenlinieModel::Recalculate() {
  Berechnen();
  Auswerten();
}

void CGeo_KornsummenlinieModel::Berechnen() {
  for (int i = 0; i < rowCount; ++i) {
    zeilen[static_cast<size_t>(i)].rueckstand.clear();
    zeilen[static_cast<size_t>(i)].durchgang.clear();
  }
  Zeile& summe = zeilen[static_cast<size_t>(rowCount)];
  summe.auswaage.clear();
  summe.rueckstand.clear();

  trockenmasse = FormatNumber(trockenmasse, 1, 1.0);
  for (int i = 0; i < rowCount; ++i) {
    Zeile& z = zeilen[static_cast<size_t>(i)];
    z.auswaage = FormatNumber(z.auswaage, 1, 1.0);
    // Fine fractions (and the pan and oversize, whose labels read 0) are
    // weighed always: an empty one holds nothing.
    if (z.auswaage.empty() && StringToDouble(z.beschriftung) < 4) z.auswaage = "0.0";
  }
  bool gefuellt = false;
  for (int i = rowCount - 1; i >= 0; --i) {
    Zeile& z = zeilen[static_cast<size_t>(i)];
    if (!z.auswaage.empty())
      gefuellt = true;
    else if (gefuellt)
      z.auswaage = "0.0";
  }

  std::vector<std::string> massen;
  for (int i = 0; i < rowCount; ++i) massen.push_back(zeilen[static_cast<size_t>(i)].auswaage);
  analyse.SetAuswaagen(massen, trockenmasse);
  // The pan is the balance, also when it is negative (more retained than
  // the dry mass): the user sees why no percentages come.
  if (rowCount > 0) zeilen[0].auswaage = analyse.Masse(0);

  if (analyse.HatErgebnis()) {
    for (int i = 0; i < rowCount; ++i) {
      zeilen[static_cast<size_t>(i)].rueckstand = analyse.Prozent(i);
      zeilen[static_cast<size_t>(i)].durchgang = analyse.SummenProzent(i);
    }
    // The pan's share keeps its decimal in both columns.
    zeilen[0].rueckstand = zeilen[0].durchgang = analyse.ErsterProzent();
    const std::string gesamt = analyse.Gesamt();
    summe.auswaage = gesamt;
    summe.rueckstand = analyse.ProzentSumme();
    for (int i = rowCount - 1; i >= 0 && zeilen[static_cast<size_t>(i)].auswaage.empty(); --i) {
      zeilen[static_cast<size_t>(i)].rueckstand.clear();
      zeilen[static_cast<size_t>(i)].durchgang.clear();
    }
    trockenmasse = gesamt;
    gewaschen = FormatDouble(TextToDouble(trockenmasse) - TextToDouble(zeilen[0].auswaage), 1);
  }
}

std::vector<std::string> CGeo_KornsummenlinieModel::VorschriftTexte() const {
  std::vector<std::string> texte;
  if (vorschriften)
    for (const VORSCHRIFT& v : *vorschriften) texte.push_back(v.FormatBezeichnung());
  return texte;
}

void CGeo_KornsummenlinieModel::SelectVorschrift(int index) {
  const int anzahl = vorschriften ? static_cast<int>(vorschriften->size()) : 0;
  vorschriftIndex = index >= 0 && index < anzahl ? index : -1;
  vorschriftId = vorschriftIndex >= 0 ? (*vorschriften)[static_cast<size_t>(vorschriftIndex)].ID : std::string();
  if (vorschriftIndex >= 0)
    liste.SetVorschrift(vorschriftId, false);
  else
    liste.InsertRows("", "");
  Auswerten();
}

void CGeo_KornsummenlinieModel::SetKeinUeberkorn(bool flag) {
  keinUeberkorn = flag;
  liste.SetKeinUeberkorn(flag);
}

bool CGeo_KornsummenlinieModel::IsKennwertGewaehlt(int row) const {
  return ksl::IsGewaehlt(kennwertAuswahl, CKornKennwerte::GetZeile(row).key);
}

void CGeo_KornsummenlinieModel::SetKennwertDruck(int row, bool checked) {
  ksl::SetGewaehlt(kennwertAuswahl, CKornKennwerte::GetZeile(row).key, checked);
}

bool CGeo_KornsummenlinieModel::AlsStandard() {
  if (ksl::WriteVorgabe(dataPath, kennwertAuswahl)) return true;
  ShowMessage("Die Vorgabe der Kennwerte für den Druck konnte nicht gespeichert werden:\n"_cp +
                  platform::Utf8ToCp1252(ksl::VorgabeDatei(dataPath).string()) + AufgegebenHinweis(),
              MsgIcon::Error);
  return false;
}

std::vector<KornZeile> CGeo_KornsummenlinieModel::FraktionsZeilen() const {
  std::vector<KornZeile> fraktionen;
  for (int i = 0; i < rowCount; ++i) {
    const Zeile& z = zeilen[static_cast<size_t>(i)];
    fraktionen.push_back({z.auswaage, z.rueckstand, z.durchgang});
  }
  return fraktionen;
}

void CGeo_KornsummenlinieModel::Auswerten() {
  chart = CLogDia_generic();
  static const CMaterial kKeinMaterial;
  EvaluateAnforderungen(chart, material ? *material : kKeinMaterial, nennkornsiebe, vorschriftId, FraktionsZeilen(),
                        kurve, liste, editorDreiecke);
  AddKornsummenlinieAchsentexte(chart);
  const KENNWERTE k = kennwerte.Fill(kurve);
  feinanteil = ksl::Kleiner0063Text(k.p0063);
  // Marks belong to a specification: a chart of none keeps no marks (they
  // would go under a key nothing reads).
  if (!vorschriftId.empty()) dreieckeTexte[vorschriftId] = ksl::DreieckeText(chart.dreiecke);
}

VseAufruf CGeo_KornsummenlinieModel::EditorAufruf() const {
  static const CMaterial kKeinMaterial;
  std::vector<std::string> siebe = ksl::Siebsatz(material ? *material : kKeinMaterial);
  // An empty sieve set has no sieve to show.
  std::erase(siebe, std::string());
  std::vector<std::string> durchgaenge;
  for (size_t i = 0; i < siebe.size(); ++i) durchgaenge.push_back(zeilen[i].durchgang);
  return VseAufrufAusZeilen(siebe, durchgaenge, editorDreiecke);
}

void CGeo_KornsummenlinieModel::EditorUebernehmen(const VseAufruf& vorher, const VseAufruf& nachher) {
  std::vector<std::string> massen;
  for (const Zeile& z : zeilen) massen.push_back(z.auswaage);
  VseMassenUebernehmen(vorher.punkte, nachher.punkte, trockenmasse, massen);
  for (size_t i = 0; i < massen.size(); ++i) zeilen[i].auswaage = massen[i];
  Recalculate();
}

void CGeo_KornsummenlinieModel::PaintChart(Canvas& canvas, const RectF& rect, double unitsPerMm) const {
  DrawKornsummenlinie(canvas, chart, rect, unitsPerMm);
}

ksl::Ergebnis CGeo_KornsummenlinieModel::Ok() {
  Recalculate();

  std::vector<std::string> massen, prozente, summen;
  for (const Zeile& z : zeilen) {
    massen.push_back(z.auswaage);
    prozente.push_back(z.rueckstand);
    summen.push_back(z.durchgang);
  }
  ksl::SetRecordPaare(recordMap, massen, prozente, summen, vorschriftIndex, keinUeberkorn);

  ksl::Ergebnis ergebnis;
  ergebnis.record = JoinMapToList(recordMap);
  ergebnis.kennwerteText = kennwerte.GetAuswahlText(kennwertAuswahl);
  ergebnis.kennwertAuswahl = kennwertAuswahl;
  ergebnis.hatDaten = analyse.HatErgebnis();
  ergebnis.kleiner0063 = feinanteil;
  ergebnis.dreiecke = dreieckeTexte;

  static const CMaterial kKeinMaterial;
  const CMaterial& m = material ? *material : kKeinMaterial;
  std::vector<VSE_DREIECK> dreiecke;
  VorschriftenUrteil urteil;
  if (vorschriften && !vorschriften->empty()) {
    urteil = BewerteVorschriften(*vorschriften, m, nennkornsiebe, FraktionsZeilen(), kurve, liste, dreiecke);
    vorschriftIndex = static_cast<int>(vorschriften->size()) - 1;
    vorschriftId = vorschriften->back().ID;
  }
  ergebnis.ergebnisse = urteil.ergebnisse;
  ergebnis.status = ksl::StatusCode(urteil.statusZiffern, keinUeberkorn);
  // The composition table belongs to the first specification whose target
  // curve is of a type of the table, whichever the list shows last.
  if (vorschriften)
    for (const VORSCHRIFT& v : *vorschriften) {
      ergebnis.stsTabelle = BuildStsTabelle(m.GetSollkurven(v.ID), m.GetValue("WERKTYP_KORNZUSAMMENSETZUNG"),
                                            m.GetValue("SIEBTURM"), GetMapValue(recordMap, ksl::kSumProz));
      if (!ergebnis.stsTabelle.empty()) break;
    }
  return ergebnis;
}

PruefDialogAufruf MakeKornsummenlinieAufruf(const CLaborNr& record, bool nurLesen, const WerkUmfeld& werk) {
  PruefDialogAufruf aufruf = MakeLaborDialogAufruf(record, ksl::kKey, nurLesen, werk);
  aufruf.berechnungen.push_back({ksl::kKeyKennwertAuswahl, record.GetValue(ksl::kKeyKennwertAuswahl), true});
  return aufruf;
}

bool StoreKornsummenlinie(CLaborNr& record, const kornsummenlinie::Ergebnis& ergebnis, std::string* fehler) {
  auto store = [&ergebnis](CLaborNr& changed) {
    for (const auto& [key, value] : ksl::WerteInSchreibfolge(ergebnis)) changed.SetValue(key, value);
    changed.SetStatus(ksl::kKey, ergebnis.status);
  };
  return SaveLaborNrChange(record, store, fehler);
}
