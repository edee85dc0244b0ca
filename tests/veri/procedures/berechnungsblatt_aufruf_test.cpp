// Opening the calculation sheets from the standard result dialog: the
// dispatch table, the contract (OK takes the record back and the values by
// the row's condition, Cancel changes nothing) and the particle-shape sheet.
#include "veri/procedures/berechnungsblatt_aufruf.h"

#include <gtest/gtest.h>

#include <map>

#include "common/record_string.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/pruefkriterium_dispatch.h"

namespace {

// A starter that types the inputs (control id -> text) into the sheet and
// confirms it with OK, or cancels it.
struct Tippen {
  std::map<int, std::string> eingaben;
  bool ok = true;
  int aufrufe = 0;
  std::string titel;
  std::string geladen;  // a cell shown when the sheet opened
  int geladenId = 0;

  BlattStarter Starter() {
    return [this](CPCBerDlgModel& blatt) {
      ++aufrufe;
      titel = blatt.titel;
      if (geladenId) geladen = blatt.Zelle(geladenId);
      for (const auto& [id, text] : eingaben) blatt.SetZelle(id, text);
      return ok;
    };
  }
};

std::unique_ptr<C_PCDlg_standardModel> Standard(int id, const std::string& berechnung = "") {
  auto dialog = std::make_unique<C_PCDlg_standardModel>(id);
  dialog->pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
  dialog->Load();
  dialog->berechnung = berechnung;
  return dialog;
}

TEST(BerechnungsblattAufruf, LosAngelesValueBecomesTheFirstSingleValue) {
  auto dialog = Standard(15, "[4000;3000]");
  Tippen tippen{{{1033, "5000"}, {1034, "3800"}}};
  tippen.geladenId = 1035;
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(tippen.geladen, "25.0") << "the sheet opens on the stored readings";
  EXPECT_EQ(tippen.titel, dialog->Title());
  EXPECT_EQ(dialog->berechnung, "[5000.0;3800.0]");
  EXPECT_EQ(dialog->einzelwerte[0], "24.0");
  EXPECT_EQ(dialog->istwert, "24") << "recalculated by the criterion's decimals";
}

TEST(BerechnungsblattAufruf, MethyleneBlueValue) {
  auto dialog = Standard(2);
  Tippen tippen{{{1033, "12,3"}}};
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->berechnung, "[12;]");
  EXPECT_EQ(dialog->einzelwerte[0], "0.6");
}

TEST(BerechnungsblattAufruf, CancelChangesNothingAndASheetWithoutResultGivesBackOnlyItsReadings) {
  for (int id : {15, 28, 31, 36}) {
    auto dialog = Standard(id, "[alt]");
    dialog->einzelwerte = {"30.0", "31.0", "32.0", "33.0", ""};
    dialog->kornform = "7";
    dialog->Recalculate();
    const auto werte = dialog->einzelwerte;
    const std::string istwert = dialog->istwert;

    // Typed readings that would give results, then Cancel.
    Tippen abbrechen{{{1033, "5000"}, {1034, "3800"}, {1147, "1000"}, {1145, "50"}, {1146, "700"}}, false};
    EXPECT_EQ(OnBerechnen(*dialog, abbrechen.Starter()), BlattAufruf::Abgebrochen) << id;
    EXPECT_EQ(dialog->berechnung, "[alt]") << id;
    EXPECT_EQ(dialog->einzelwerte, werte) << id;

    // One reading only: the record comes back, the values stay.
    Tippen ohneErgebnis{{{1033, "5000"}, {1147, "1000"}, {1489, "Nr. 1"}}};
    EXPECT_EQ(OnBerechnen(*dialog, ohneErgebnis.Starter()), BlattAufruf::Bestaetigt) << id;
    EXPECT_NE(dialog->berechnung, "[alt]") << id;
    EXPECT_EQ(dialog->einzelwerte, werte) << id;
    EXPECT_EQ(dialog->istwert, istwert) << id;
    EXPECT_EQ(dialog->kornform, "7") << id;
  }
}

TEST(BerechnungsblattAufruf, ImpactTrialsAreTakenAlwaysAlsoWhenEmpty) {
  auto dialog = Standard(20);
  dialog->einzelwerte = {"1.0", "2.0", "3.0", "", ""};
  Tippen tippen{{{1006, "100"}, {1007, "200"}, {1008, "300"}, {1009, "200"}, {1010, "100"}, {1034, "100"}}};
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->einzelwerte[0], "46.00");
  EXPECT_EQ(dialog->einzelwerte[1], "");
  EXPECT_EQ(dialog->einzelwerte[2], "");
  EXPECT_EQ(GetField(GetEnclosed(dialog->berechnung, '[', ']', 1), ';', 5), "100.0");
}

TEST(BerechnungsblattAufruf, BallastImpactTakesTheSdValuesWithTheirMeanAndTheShapeShareWhenPresent) {
  auto dialog = Standard(28);
  dialog->kornform = "9";
  // K of trial 2 missing: no shape share, but the mean SD exists.
  Tippen ohneK{{{1147, "1000"},
                {1145, "50"},
                {1146, "700"},
                {1410, "1000"},
                {1412, "710"},
                {1430, "1000"},
                {1431, "60"},
                {1432, "690"}}};
  EXPECT_EQ(OnBerechnen(*dialog, ohneK.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->einzelwerte[0], "30.0");
  EXPECT_EQ(dialog->einzelwerte[1], "29.0");
  EXPECT_EQ(dialog->einzelwerte[2], "31.0");
  EXPECT_EQ(dialog->kornform, "9") << "no shape share: the field keeps its text";

  Tippen mitK{{{1411, "40"}}};
  EXPECT_EQ(OnBerechnen(*dialog, mitK.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->kornform, "5");
  EXPECT_EQ(dialog->berechnung, "[1000.0;50.0;700.0][1000.0;40.0;710.0][1000.0;60.0;690.0]");
}

TEST(BerechnungsblattAufruf, WeighingSheetRowsAndTitleByCriterion) {
  auto dialog = Standard(36);
  Tippen tippen{{{1147, "1000"}, {1145, "988"}, {1410, "1000"}, {1411, "987"}, {1430, "1000"}, {1431, "990"}}};
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(tippen.titel, "Einzelberechnung: " + dialog->Title());
  EXPECT_EQ(dialog->berechnung, "[1000.0;988.0;1000.0;987.0;1000.0;990.0;]");
  EXPECT_EQ(dialog->einzelwerte[0], "1.2");
  EXPECT_EQ(dialog->einzelwerte[1], "1.3");
  EXPECT_EQ(dialog->einzelwerte[2], "1.0");

  // Id 39: two rows; the third value stays outside the record of the sheet.
  auto mgso4 = Standard(39);
  Tippen zwei{{{1147, "1000"}, {1145, "988"}, {1410, "1000"}, {1411, "987"}, {1430, "1000"}, {1431, "990"}}};
  EXPECT_EQ(OnBerechnen(*mgso4, zwei.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(zwei.titel, mgso4->Title());
  EXPECT_EQ(mgso4->berechnung, "[1000.0;988.0;1000.0;987.0;]");
  EXPECT_EQ(mgso4->einzelwerte[0], "1.2");
  EXPECT_EQ(mgso4->einzelwerte[1], "1.3");
  EXPECT_EQ(mgso4->einzelwerte[2], "");
}

TEST(BerechnungsblattAufruf, PolishedStoneValueGivesFourSingleValues) {
  auto dialog = Standard(31);
  Tippen tippen;
  const int kontrolle[4][3] = {{1527, 1584, 1529}, {1533, 1585, 1586}, {1539, 1540, 1541}, {1545, 1546, 1547}};
  const int pruef[4][3] = {{1551, 1552, 1553}, {1557, 1558, 1559}, {1563, 1564, 1565}, {1569, 1570, 1571}};
  for (int z = 0; z < 4; ++z)
    for (int s = 0; s < 3; ++s) {
      tippen.eingaben[kontrolle[z][s]] = std::to_string(58 + s);
      tippen.eingaben[pruef[z][s]] = std::to_string(50 + s);
    }
  EXPECT_EQ(OnBerechnen(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->einzelwerte, (std::array<std::string, 5>{"48", "48", "48", "48", ""}));
  EXPECT_EQ(CountFields(dialog->berechnung, ';'), 81);
}

TEST(BerechnungsblattAufruf, ParticleShapeSheetFillsKornform) {
  auto dialog = Standard(20, "[messung]");
  dialog->einzelwerte[0] = "40.0";
  Tippen tippen{{{1239, "12.5"}, {1241, "237.5"}}};
  EXPECT_EQ(OnBerechnenKornform(*dialog, tippen.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(tippen.titel, "Kornform");
  EXPECT_EQ(dialog->kornformBerechnung, "[12.5;237.5]");
  EXPECT_EQ(dialog->kornform, "5");
  EXPECT_EQ(dialog->berechnung, "[messung]") << "the impact readings are another record";
  EXPECT_EQ(dialog->einzelwerte[0], "40.0");

  Tippen leer{{{1239, ""}}};
  EXPECT_EQ(OnBerechnenKornform(*dialog, leer.Starter()), BlattAufruf::Bestaetigt);
  EXPECT_EQ(dialog->kornformBerechnung, "[;237.5]");
  EXPECT_EQ(dialog->kornform, "5") << "no share: the field keeps its text";

  Tippen abbrechen{{{1239, "1"}}, false};
  EXPECT_EQ(OnBerechnenKornform(*dialog, abbrechen.Starter()), BlattAufruf::Abgebrochen);
  EXPECT_EQ(dialog->kornformBerechnung, "[;237.5]");

  Tippen nie;
  EXPECT_EQ(OnBerechnenKornform(*Standard(15), nie.Starter()), BlattAufruf::KeinBlatt);
  EXPECT_EQ(nie.aufrufe, 0);
}

TEST(BerechnungsblattAufruf, CriteriaWithoutASheetOrWithASheetOfALaterVersion) {
  Tippen tippen;
  EXPECT_EQ(OnBerechnen(*Standard(1), tippen.Starter()), BlattAufruf::KeinBlatt);
  for (int id : {4, 5, 6, 9, 33, 35, 62, 67, 74, 75, 76, 78, 79, 88, 89, 94, 95, 96, 100})
    EXPECT_EQ(OnBerechnen(*Standard(id), tippen.Starter()), BlattAufruf::NichtVerfuegbar) << id;
  EXPECT_EQ(tippen.aufrufe, 0);
  for (int id : {2, 15, 20, 25, 28, 31, 36, 37, 39, 73, 93}) {
    tippen.ok = false;
    EXPECT_EQ(OnBerechnen(*Standard(id), tippen.Starter()), BlattAufruf::Abgebrochen) << id;
  }
}

// Every built sheet has the cells its row names, and the row's record key is
// one the lab-number dialog hands to the standard dialog.
TEST(BerechnungsblattAufruf, TheTableNamesCellsAndRecordsTheSheetsHave) {
  std::vector<Berechnungsblatt> zeilen = GetBerechnungsblaetter();
  zeilen.push_back(KornformBerechnungsblatt());
  CLaborNr labornr;
  for (const Berechnungsblatt& zeile : zeilen) {
    for (int id : zeile.ids) {
      const PruefDialogAufruf aufruf =
          MakePruefDialogAufruf(labornr, FormatPruefkriteriumZeile(FindPruefkriterium(id)), false);
      EXPECT_EQ(aufruf.klasse, PruefDialogKlasse::Standard) << id;
      bool gefunden = false;
      for (const BerechnungsSatz& satz : aufruf.berechnungen)
        gefunden |= satz.key == aufruf.key + zeile.berechnungSuffix;
      EXPECT_TRUE(gefunden) << id << zeile.berechnungSuffix;

      std::unique_ptr<CPCBerDlgModel> blatt = MakeBerechnungsblattModel(zeile, id);
      if (!blatt) continue;
      EXPECT_EQ(blatt->art, zeile.art) << id;
      std::vector<int> felder = zeile.ergebnisFelder;
      for (int feld : {zeile.bedingungsFeld, zeile.kornformFeld})
        if (feld) felder.push_back(feld);
      for (int feld : felder) {
        bool hat = false;
        for (const BlattZelle& zelle : blatt->Zellen()) hat |= zelle.id == feld;
        EXPECT_TRUE(hat) << id << " has no cell " << feld;
      }
    }
  }
}

}  // namespace
