// The Proctor result dialog's model: criterion 10, the four values, the
// handover to and from the Proctor test, the record and its judgement.
#include "veri/procedures/pcdlg_proctor_model.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"

namespace {

using testing_support::TempDir;

// A lab number of a material whose specification V1 requires a Proctor
// density of at least 1.90 (the whole sample); V2 requires nothing.
class ProctorModel : public ::testing::Test {
 protected:
  void SetUp() override {
    auto material = std::make_unique<CMaterial>();
    material->SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/32 Frostschutz");
    material->SetAnforderung("V1", "PROCTOR", "fg|1||GE_1.90||[@@@@GE_1.90]");
    const VorschriftListe vorschriften = {{"V1", "TL V1", "EN V1", "Erdbau", ""}, {"V2", "TL V2", "EN V2", "", ""}};
    record.SetMaterial(std::move(material), vorschriften);
    record.GetVorschriften() = vorschriften;
    record.SetPath(dir / "probe.labnr");
  }

  C_PCDlg_proctorModel& Open(const std::string& ergebnis = "") {
    record.SetValue("PC_PROCTOR", ergebnis);
    aufruf = MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(10)), false);
    model.LoadFrom(aufruf);
    return model;
  }

  // A Proctor test of five points run to its OK; with oversize correction
  // when asked.
  void RunProctorTest(bool ueberkorn) {
    CProctor2Model versuch = model.ProctorVersuch();
    versuch.ChooseCylinder("999|Z1|100|120|300|2500|3|25|20||4000||||0");
    CPP_Proctor1Model& m = versuch.messwerte;
    m.korndichte = "2.70";
    if (ueberkorn) m.ueberkorn = "20", m.ueberkornWasser = "2", m.ueberkornDichte = "2.65";
    const std::array<const char*, 5> w{"7", "9", "11", "13", "15"};
    const std::array<const char*, 5> mzf{"5865.7", "5972.5", "6040.0", "6034.2", "5994.3"};
    for (size_t c = 0; c < 5; ++c) m.spalten[c].w = w[c], m.spalten[c].delta = "0", m.spalten[c].mzf = mzf[c];
    versuch.SetManuell(true);
    std::string daten, grafik;
    ASSERT_TRUE(versuch.StoreTo(daten, grafik));
    model.TakeProctorVersuch(daten, grafik);
  }

  TempDir dir;
  CLaborNr record;
  PruefDialogAufruf aufruf;
  C_PCDlg_proctorModel model;
};

// The dialog is the one of criterion 10: its long name and its requirements.
TEST_F(ProctorModel, BuiltForCriterionTen) {
  Open();
  EXPECT_EQ(model.pruefkriteriumId, 10);
  EXPECT_EQ(model.LangName(), "Optimaler Wassergehalt und Trockendichte (Proctor)");
  EXPECT_EQ(model.RecordKey(), "PC_PROCTOR");
  model.proctorWerte[C_PCDlg_proctorModel::kDichteGes] = "1.95";
  model.Recalculate();
  EXPECT_EQ(model.sollListe.GetErfuelltStatus(), "1");
}

TEST_F(ProctorModel, ReadsTheStoredRecord) {
  Open("[1][x|05.2024|0/32|7.3 7.0 2.12 2.15][7.0|2.15][feucht][{{SOLL}}|{{IST}}|{{ERFUELLT}}][1]");
  EXPECT_EQ(model.pruefdatum, "05.2024");
  EXPECT_EQ(model.pruefkoernung, "0/32");
  EXPECT_EQ(model.proctorWerte, (std::array<std::string, 4>{"7.3", "7.0", "2.12", "2.15"}));
  EXPECT_EQ(model.bemerkung, "feucht");
  EXPECT_TRUE(model.diagrammDrucken);
  for (const char* gruppe5 : {"[0]", "[]", ""}) {
    Open(std::string("[1][x|||7.3 7.0 2.12 2.15][][][]") + gruppe5);
    EXPECT_FALSE(model.diagrammDrucken) << gruppe5;
  }
}

TEST_F(ProctorModel, ValuesAreReformattedWhenLeft) {
  Open();
  model.proctorWerte = {"7,25", "abc", "2.1234", ""};
  model.Recalculate();
  // Moved 1e-9 away from zero: halves round up.
  EXPECT_EQ(model.proctorWerte, (std::array<std::string, 4>{"7.3", "0.0", "2.12", ""}));
}

TEST_F(ProctorModel, TakesTheResultsOfTheProctorTest) {
  Open();
  RunProctorTest(false);
  // Only values without oversize: the whole sample shows them as well.
  EXPECT_EQ(model.proctorWerte, (std::array<std::string, 4>{"10.8", "10.8", "1.95", "1.95"}));
  const CRecordEditor satz(model.proctorDaten);
  EXPECT_EQ(satz.GetValue(3, 4), "10.8");
  EXPECT_EQ(satz.GetValue(3, 5), "1.950");
  EXPECT_EQ(satz.GetValue(3, 6), "");
  // The diagram text as the lab number keeps it: blanks for "@", each
  // field followed by "|".
  EXPECT_EQ(CountFields(model.proctorGrafik, '|'), 9);
  EXPECT_EQ(GetField(model.proctorGrafik, '|', 4), "7.0 9.0 11.0 13.0 15.0");
  EXPECT_EQ(model.proctorGrafik.back(), '|');
  EXPECT_EQ(model.proctorGrafik.find('@'), std::string::npos);

  model.BuildRecord();
  EXPECT_EQ(model.ergebnis,
            "[1][0/32 Frostschutz{{ERGAENZENDE_BEZ}}|||10.8 10.8 1.95 1.95][10.8|1.95][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][0]");
  EXPECT_EQ(model.erfuelltStatus, "1");

  RunProctorTest(true);
  EXPECT_EQ(model.proctorWerte[C_PCDlg_proctorModel::kWasserOhne], "10.8");
  EXPECT_NE(model.proctorWerte[C_PCDlg_proctorModel::kDichteGes],
            model.proctorWerte[C_PCDlg_proctorModel::kDichteOhne]);
}

TEST_F(ProctorModel, TheRecordAndItsJudgement) {
  Open();
  model.pruefdatum = "06.2024";
  model.pruefkoernung = "0/32";
  model.proctorWerte = {"7.3", "", "2.12", "1,854"};  // the last not left yet
  model.diagrammDrucken = true;
  model.BuildRecord();
  // Three of four values: group 0 "0", the blanks between them kept.
  EXPECT_EQ(model.ergebnis,
            "[0][0/32 Frostschutz{{ERGAENZENDE_BEZ}}|06.2024|0/32|7.3  2.12 1.85][|1.85][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][1]");
  // The whole sample's dry density is judged: 1.85 is below 1.90.
  EXPECT_EQ(model.erfuelltStatus, "2");
  EXPECT_NE(model.ergebnisAusgewertet.find("<\xBF<V1\xBF"), std::string::npos);
}

// A Proctor test left with "Abbrechen" hands nothing back.
TEST_F(ProctorModel, ACancelledProctorTestChangesNothing) {
  record.SetValue("PC_PROCTOR_DATA", "{}{}{|||||||||||A}");
  record.SetValue("PC_PROCTOR_DIA", "alt|");
  Open("[1][x|||7.3 7.0 2.12 2.15][][][]");
  CProctor2Model versuch = model.ProctorVersuch();
  versuch.ChooseCylinder("999|Z1|100|120|300|2500|3|25|20||4000||||1");
  versuch.messwerte.spalten[0].delta = "0.5";
  versuch.Recalculate();
  EXPECT_EQ(model.proctorDaten, "{}{}{|||||||||||A}");
  EXPECT_EQ(model.proctorGrafik, "alt|");
  EXPECT_EQ(model.proctorWerte[C_PCDlg_proctorModel::kWasserOhne], "7.3");
  PruefErgebnis ergebnis;
  model.StoreTo(ergebnis);
  ASSERT_EQ(ergebnis.berechnungen.size(), 2u);
  EXPECT_EQ(ergebnis.berechnungen[0].key, kProctorDatenKey);
  EXPECT_EQ(ergebnis.berechnungen[0].wert, "{}{}{|||||||||||A}");
  EXPECT_EQ(ergebnis.berechnungen[1].key, kProctorGrafikKey);
  EXPECT_EQ(ergebnis.berechnungen[1].wert, "alt|");
}

// OK hands the Proctor values to the lab number together with the result;
// the lab-number file holds them.
TEST_F(ProctorModel, StoredWithTheResultInTheLabNumber) {
  record.SetValue("PC_PROCTOR_DATA", "alt");
  Open();
  EXPECT_EQ(model.proctorDaten, "alt");
  RunProctorTest(false);
  PruefErgebnis ergebnis;
  model.StoreTo(ergebnis);
  std::string fehler;
  ASSERT_TRUE(StorePruefErgebnis(record, aufruf, ergebnis, &fehler)) << fehler;
  EXPECT_EQ(record.GetValue("PC_PROCTOR_DATA"), model.proctorDaten);
  EXPECT_EQ(record.GetValue("PC_PROCTOR_DIA"), model.proctorGrafik);
  const std::string datei = testing_support::ReadBytes(dir / "probe.labnr");
  EXPECT_NE(datei.find("PC_PROCTOR_DATA="), std::string::npos);
  EXPECT_NE(datei.find("10.8 10.8 1.95 1.95"), std::string::npos);
}

}  // namespace
