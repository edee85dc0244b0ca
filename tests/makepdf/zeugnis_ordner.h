#pragma once
// A demo data folder with one report of the client 4711, whom the client
// register holds besides the demo clients, whose specification 0001
// (asphalt aggregates) names two laboratory numbers: 23-002 with judged
// results (Los Angeles met, frost resistance not met, particle density only
// determined) and 23-006 without results. The results are judged by the
// requirement lists and stored the way the result-entry dialogs store them.
#include <functional>
#include <string>

#include "addressbook/adress_register.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "platform/file_io.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/grading/kornsummenlinie_modell.h"
#include "veri/procedures/pcdlg_la_sz_model.h"
#include "veri/procedures/pcdlg_proctor_model.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/workspace_files.h"
#include "veri/workspace/zeugn_item.h"

class ZeugnisOrdner : public PlantFolder {
 public:
  static constexpr const char* kVorschrift = "0001";
  // The client of the reports WriteZeugnis writes.
  static constexpr const char* kAuftraggeber =
      "[4711|Baustoffhandel Gruber KG|Hafenstra\xDF"
      "e 8|94469|Deggendorf|202401101200N]";

  // `laborNummern` demo numbers; number 2 (23-002) is a 2/8 chipping.
  explicit ZeugnisOrdner(int laborNummern = 6, const std::string& werkName =
                                                   "Grube S\xFC"
                                                   "d") {
    ok = AddPlant(kPlantId, werkName, laborNummern, true, &error);
    if (!ok) return;
    ok = AddAuftraggeber(kAuftraggeber);
    if (!ok) {
      error = "Auftraggeber nicht speicherbar";
      return;
    }
    ok = StoreResult("23-002", 15, "18") && StoreResult("23-002", 36, "1.6") && StoreResult("23-002", 4, "2.65");
    if (!ok) error = "Ergebnisse nicht speicherbar";
  }

  // A report of the plant as "Neu" and the settings leave it: the number,
  // the specification reported, its laboratory numbers, the cover sheet.
  std::string WriteZeugnis(const std::string& nr = "4711/12-#/24", const std::string& extra = "") const {
    ZEUGN_ITEM z;
    z.path = ZeugnisFolder() + "/#2403151010" + std::to_string(10 + geschrieben++) + ".zeugn";
    z.values = {{"NR", nr},
                {"TYP", "1"},
                {"VERI_ID", kPlantId},
                {"VORSCHRIFTENKUERZEL", "[0001=TL][0002=BE]"},
                {"ZEITPUNKT_ANGELEGT", "20240315"},
                {"ZEITPUNKT_GEAENDERT", "20240315"},
                {"DB_DATUM", "20240320"},
                {"DB_PROBENAHMEORT", "Halde 3"},
                {"DB_TEILNEHMER", "K. Weber"},
                {"V_0001_ZEUGNISODERBEFUND", "1"},
                {"V_0001_LABNUMMERN", "[23-002][23-006]"},
                {"V_0001_DB_BOOL_PRUEFGEGENSTAENDE", "1"},
                {"V_0001_DB_VERTEILER", "Auftraggeber@1-fach|Werk@1-fach"},
                {"V_0001_ALLG_ANGABEN",
                 "1|||||||||||||||||Thomas Brandl / Laborleitung / |Dr. K. Weber / Pr\xFC"
                 "fstellenleitung / ||"}};
    for (int i = 0, n = CountFields(extra, '\n'); i < n; ++i) {
      const std::string line = GetField(extra, '\n', i);
      if (line.find('=') != std::string::npos) z.values[GetField(line, '=', 0)] = line.substr(line.find('=') + 1);
    }
    return z.Save() ? z.path : std::string();
  }

  // Adds a record line to the client register, before its "STOPP".
  bool AddAuftraggeber(const std::string& line) const {
    const std::string path = AuftraggeberadressenPfad(data);
    std::string text;
    if (!platform::ReadTextFile(path, text)) return false;
    std::vector<std::string> zeilen = AdressRegisterZeilen(text);
    zeilen.push_back(line);
    return platform::WriteTextFileAtomically(path, FormatAdressRegister(zeilen));
  }

  // The catalogue of the installation.
  VorschriftListe Katalog() const {
    VorschriftListe katalog;
    LoadVorschriftenFile(katalog, install + "/#systemdaten/#vorschriften");
    return katalog;
  }

  // Enters a sieve analysis of 23-002 (2/8 chipping; masses of the rows
  // from 0.063 - 1 up, the dry mass) through the grain-size dialog's model,
  // judged against 0001 with the given print choice, and stores it.
  bool StoreSiebanalyse(const std::vector<std::string>& massen, const std::string& auswahl,
                        const std::string& trockenmasse = "1000") const {
    CLaborNr record;
    if (!FindRecord("23-002", record)) return false;
    CGeo_KornsummenlinieModel model;
    model.material = record.GetMaterial();
    model.vorschriften = &record.GetVorschriften();
    LoadNennkornsiebe(install + "/#systemdaten/#nennkornsiebe", model.nennkornsiebe);
    model.dataPath = data;
    model.kennwertAuswahl = auswahl;
    model.Init();
    for (size_t i = 0; i < massen.size(); ++i) model.zeilen[i + 1].auswaage = massen[i];
    model.trockenmasse = trockenmasse;
    model.Recalculate();
    model.SelectVorschrift(0);
    return StoreKornsummenlinie(record, model.Ok());
  }

  // Enters heat stress (17) of 23-002 with its partner, the undersize (16),
  // through the dialog's model, both required in 0001 (V_LA <= 10, l <= 1):
  // the undersize and the Los Angeles coefficients after and before heating.
  bool StoreHitzebeanspruchung(const std::string& unterkorn, const std::string& la2, const std::string& la1) const {
    CLaborNr record;
    if (!FindRecord("23-002", record)) return false;
    record.GetMaterial()->SetAnforderung(kVorschrift, "HITZEBEANSPRUCHUNG_LA", "|1|V<t>LA<n>10|LE_10||");
    record.GetMaterial()->SetAnforderung(kVorschrift, "HITZEBEANSPRUCHUNG_LAU", "|1|l 1|LE_1||");
    const PruefDialogAufruf aufruf =
        MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(17)), false);
    C_PCDlg_la_szModel model(17, aufruf.partnerId);
    model.LoadFrom(aufruf);
    model.einzelwerte[0] = unterkorn;
    model.einzelwerte[3] = la2;
    model.einzelwerte[6] = la1;
    PruefErgebnis ergebnis;
    model.StoreTo(ergebnis);
    return StorePruefErgebnis(record, aufruf, ergebnis);
  }

  // A Proctor test of 23-002, which 0001 then requires with a Proctor
  // density of at least 1.90: five points typed by hand (optimum 10.8 % at
  // 1.950), confirmed in the test and in the result dialog, whose print box
  // asks for the diagram when `diagramm`; stored as the lab-number dialog
  // stores it.
  bool StoreProctor(bool diagramm) const {
    CLaborNr record;
    if (!FindRecord("23-002", record)) return false;
    record.GetMaterial()->SetAnforderung(kVorschrift, "PROCTOR", "|1||GE_1.90||[1.90@@@@GE_XXX]");
    const PruefDialogAufruf aufruf =
        MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(10)), false);
    C_PCDlg_proctorModel dialog;
    dialog.LoadFrom(aufruf);
    CProctor2Model versuch = dialog.ProctorVersuch();
    versuch.ChooseCylinder("999|Z1|100|120|300|2500|3|25|20||4000||||0");
    versuch.messwerte.korndichte = "2.70";
    const std::vector<std::string> w{"7", "9", "11", "13", "15"};
    const std::vector<std::string> mzf{"5865.7", "5972.5", "6040.0", "6034.2", "5994.3"};
    for (size_t c = 0; c < w.size(); ++c) {
      ProctorSpalte& spalte = versuch.messwerte.spalten[c];
      spalte.w = w[c], spalte.delta = "0", spalte.mzf = mzf[c];
    }
    versuch.SetManuell(true);
    std::string daten, grafik;
    if (!versuch.StoreTo(daten, grafik)) return false;
    dialog.TakeProctorVersuch(daten, grafik);
    dialog.diagrammDrucken = diagramm;
    PruefErgebnis ergebnis;
    dialog.StoreTo(ergebnis);
    return StorePruefErgebnis(record, aufruf, ergebnis, nullptr);
  }

  // The record of a laboratory number of the plant, as its file holds it.
  bool FindRecord(const std::string& nummer, CLaborNr& record) const {
    std::vector<std::string> names;
    if (!ReadLaborNrIndex(LaborNrIndex(), names)) return false;
    for (const std::string& name : names)
      if (record.Load(LaborNrFolder() + "/" + name, kPlantId, Katalog()) && record.GetValue("LABORNUMMER") == nummer)
        return true;
    return false;
  }

  // The material of the laboratory number requires the criterion in
  // specification 0001 (a requirement text as the material keeps it).
  bool Require(const std::string& nummer, int id, const std::string& anforderung) const {
    CLaborNr record;
    if (!FindRecord(nummer, record)) return false;
    record.GetMaterial()->SetAnforderung(kVorschrift, FindPruefkriterium(id).code, anforderung);
    return record.Save();
  }

  // Enters a result of the laboratory number through its dialog's model and
  // stores it as the lab-number dialog does; `eingeben` types into the model.
  template <typename Model>
  bool StoreDialogResult(const std::string& nummer, int id, const std::function<void(Model&)>& eingeben) const {
    CLaborNr record;
    if (!FindRecord(nummer, record)) return false;
    const PruefDialogAufruf aufruf =
        MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(id)), false);
    Model model(id);
    model.LoadFrom(aufruf);
    eingeben(model);
    PruefErgebnis ergebnis;
    model.StoreTo(ergebnis);
    return StorePruefErgebnis(record, aufruf, ergebnis);
  }

  bool ok = false;
  std::string error;
  // Each report written gets a file of its own.
  mutable int geschrieben = 0;

 private:
  // Judges the value against every specification of the number and stores
  // it as the standard result dialog does.
  bool StoreResult(const std::string& nummer, int id, const std::string& wert) const {
    CLaborNr record;
    if (!FindRecord(nummer, record)) return false;
    CSollListCtrl_eineAnford liste;
    liste.SetVorschriften(record.GetVorschriften());
    liste.SetMaterial(record.GetMaterial());
    liste.LoadPruefkriteriumAnforderungen(id);
    liste.EvaluateIstwert(wert);
    const std::string ergebnis = "[1][" + record.GetMaterial()->GetDruckBezeichnung() +
                                 "{{ERGAENZENDE_BEZ}}|03.2023||" + wert + "][" + wert +
                                 "][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
    return record.StoreResult(GetPruefkriteriumResultKey(FindPruefkriterium(id)), ergebnis,
                              liste.FillNumberedPlatzhalter(ergebnis, ""), liste.GetErfuelltStatus());
  }
};
