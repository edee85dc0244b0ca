// The result dialogs of their own form, each opened from the lab-number
// dialog by its criterion, filled, confirmed and read back from the file;
// and which criteria and buttons still have no form.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <set>

#include "common/text_literal.h"
#include "common/ui/recent_combo_box.h"
#include "tests/veri/labornr_road.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/procedures/ui/pcdlg_abeschaff_fueller.h"
#include "veri/procedures/ui/pcdlg_affinitaet.h"
#include "veri/procedures/ui/pcdlg_cbr.h"
#include "veri/procedures/ui/pcdlg_ja_nein.h"
#include "veri/procedures/ui/pcdlg_schuettelabrieb.h"
#include "veri/procedures/ui/pcdlg_stabiindex_fueller.h"
#include "veri/procedures/ui/pcdlg_std2klassen.h"
#include "veri/procedures/ui/schuettelabrieb_blatt.h"
#include "veri/ui/pruef_dialoge.h"
#include "veri/workspace/labornr_dlg_model.h"

namespace {

using namespace testing_support;

constexpr const char* kErmitteln = "x|y|nur ermitteln|NURERMITTELN|";

void SetCombo(QWidget* d, const char* id, const std::string& text) {
  if (auto* combo = Find<CRecentComboBox>(d, id)) combo->SetText(text);
}

TEST_F(LabornrRoad, TheTwoClassDialogStoresBothRowsAndTheDifference) {
  Require(Sand(), {12, 13}, "x|y|K|GE_0|");
  ASSERT_TRUE(EnterResult<C_PCDlg_Std2Klassen>(Sand(), 12, [](C_PCDlg_Std2Klassen* d) {
    EXPECT_TRUE(Find<QWidget>(d, "5026")->isVisible());
    Type(d, "1053", "3");
    Type(d, "1058", "2");
    EXPECT_EQ(Text(d, "1044"), "2");
    EXPECT_EQ(Text(d, "1063"), "-1");
    Type(d, "1053", "1");
    EXPECT_EQ(Text(d, "1063"), "1") << "leaving the first row updates the difference";
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_CBRKLASSE0"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||1][1][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][][2    |2|1]"
            "[{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]");
  EXPECT_EQ(FileValue(Sand(), "PC_CBRKLASSE0_ROT_GRUEN_STATUS"), "1");
}

TEST_F(LabornrRoad, TheVerbalDialogAsksItsQuestionAndStoresTheAnswer) {
  Require(Sand(), {68}, kErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_ja_nein>(Sand(), 68, [](C_PCDlg_ja_nein* d) {
    EXPECT_EQ(Find<QPlainTextEdit>(d, "1105")->toPlainText(), "Zerfall festgestellt?");
    EXPECT_EQ(Find<QRadioButton>(d, "1032")->text(), "Nein  (somit bestanden)");
    EXPECT_EQ(Find<QRadioButton>(d, "1033")->text(), "Ja");
    EXPECT_TRUE(Find<QRadioButton>(d, "1034")->isChecked()) << "a new result is undetermined";
    EXPECT_EQ(d->findChild<QWidget*>("1591"), nullptr) << "no remembered remarks";
    // On its circle: a radio button answers clicks on its circle and text only.
    QRadioButton* gut = Find<QRadioButton>(d, "1032");
    QTest::mouseClick(gut, Qt::LeftButton, {}, QPoint(gut->height() / 2, gut->height() / 2));
    EXPECT_TRUE(gut->isChecked());
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_DICALCIUMSILIKATZERFALL"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}||][1][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(FileValue(Sand(), "PC_DICALCIUMSILIKATZERFALL_ROT_GRUEN_STATUS"), "0");
}

TEST_F(LabornrRoad, TheFillerAppearanceNeedsAllEightInputs) {
  Require(Sand(), {91}, kErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_ABeachafFueller>(Sand(), 91, [](C_PCDlg_ABeachafFueller* d) {
    auto* verteilung = Find<CRecentComboBox>(d, "1018");
    ASSERT_GE(verteilung->count(), 2);
    EXPECT_NE(verteilung->findText(QString::fromUtf8("gleichförmig")), -1) << "the default entries";
    SetCombo(d, "1018", "gleichförmig"_cp);
    SetCombo(d, "1003", "vereinzelt");
    SetCombo(d, "1004", "keine");
    Type(d, "1150", "12,46");
    EXPECT_EQ(Text(d, "1150"), "12");
    Type(d, "1151", "20");
    Type(d, "1152", "30");
    Type(d, "1153", "38");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_ABESCHAFF_FUELLER"),
            "[0][0/2 Natursand{{ERGAENZENDE_BEZ}}|||12;20;30;38;gleichförmig;vereinzelt;keine;;][][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]"_cp)
      << "seven of eight";
  EXPECT_EQ(FileValue(Sand(), "PC_ABESCHAFF_FUELLER_ROT_GRUEN_STATUS"), "9");

  ASSERT_TRUE(EnterResult<C_PCDlg_ABeachafFueller>(Sand(), 91, [](C_PCDlg_ABeachafFueller* d) {
    EXPECT_EQ(Text(d, "1150"), "12");
    SetCombo(d, "1005", "glatt");
  }));
  EXPECT_EQ(GetField(FileValue(Sand(), "PC_ABESCHAFF_FUELLER"), ']', 0), "[1");
  EXPECT_EQ(FileValue(Sand(), "PC_ABESCHAFF_FUELLER_ROT_GRUEN_STATUS"), "0");
}

TEST_F(LabornrRoad, TheAffinityDialogShowsItsLongNameAndIsJudgedByTheList) {
  Require(Sand(), {51}, kErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_affinitaet>(Sand(), 51, [](C_PCDlg_affinitaet* d) {
    EXPECT_EQ(Find<QLabel>(d, "1800")->text(),
              QString::fromUtf8("Affinität zwischen groben Gesteinskörnungen und Bitumen"));
    Type(d, "1035", "87,6");
    EXPECT_EQ(Text(d, "1035"), "88");
    SetCombo(d, "1042", "70/100");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_AFFINITAET"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||6/ 12/ 24/88 36/ 72/ |70/100|][6/ 12/ 24/88 36/ 72/ ][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(FileValue(Sand(), "PC_AFFINITAET_ROT_GRUEN_STATUS"), "0");
}

TEST_F(LabornrRoad, TheCbrValueIsRoundedAndJudged) {
  Require(Sand(), {11}, "x|y|CBR30|GE_30|");
  ASSERT_TRUE(EnterResult<C_PCDlg_cbr>(Sand(), 11, [](C_PCDlg_cbr* d) {
    EXPECT_FALSE(Find<QWidget>(d, "5024")->isEnabled()) << "display only";
    SetCombo(d, "1039", "96");
    SetCombo(d, "1040", "2.5");
    Type(d, "8001", "35,5");
    EXPECT_EQ(Text(d, "8001"), "36");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_CBR"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||96 2.5 36][36][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(FileValue(Sand(), "PC_CBR_ROT_GRUEN_STATUS"), "1");
}

TEST_F(LabornrRoad, AFillersShakingAbrasionHasOneSeriesAndItsSheet) {
  Require(Sand(), {82}, kErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_schuettelabrieb>(Sand(), 82, [](C_PCDlg_schuettelabrieb* d) {
    for (const char* id : {"1096", "1045", "2210", "2304", "1014"})
      EXPECT_FALSE(Find<QWidget>(d, id)->isVisible()) << id;
    EXPECT_TRUE(Find<QWidget>(d, "1013")->isVisible());
    bool sheet = false;
    WhenDialogOpens<C_PCDlg_B_Schuettelabrieb>(
        [](C_PCDlg_B_Schuettelabrieb* b) {
          EXPECT_EQ(b->windowTitle(),
                    QString::fromUtf8("Füller-Schüttelabrieb TP Gestein-StB Teil 6.6.3, Anhang 2  [-]"));
          for (auto [id, wert] : {std::pair{"1489", "100"},
                                  {"1493", "50"},
                                  {"1498", "102"},
                                  {"1577", "51"},
                                  {"1513", "104"},
                                  {"1528", "52"},
                                  {"1533", "104"},
                                  {"1548", "100"}})
            Type(b, id, wert);
          EXPECT_EQ(Text(b, "1503"), "52.00");
          EXPECT_EQ(Text(b, "1518"), "53.00");
          EXPECT_EQ(Text(b, "1523"), "5.77");
          EXPECT_EQ(Text(b, "1553"), "3.85");
          EXPECT_TRUE(Find<QLineEdit>(b, "1523")->isReadOnly());
          Click(b, "1");
        },
        &sheet);
    Click(d, "1013");
    EXPECT_TRUE(sheet);
    EXPECT_EQ(Text(d, "2200"), "5.77");
    EXPECT_EQ(Text(d, "2203"), "0.00");
    EXPECT_EQ(Text(d, "2207"), "3.85");
    EXPECT_EQ(Text(d, "2303"), "3.9");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_SCHUETTELABRIEB_FUELLER"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||5.77;;;0.00;;;;3.85;;;;;;;;;;;;;][5.8;0.0;;3.9;][]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(FileValue(Sand(), "PC_SCHUETTELABRIEB_FUELLER_ROT_GRUEN_STATUS"), "0");
  EXPECT_EQ(GetField(FileValue(Sand(), "PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG1"), ';', 0), "100.00");

  // A sheet confirmed, the dialog cancelled: the old records stay.
  const std::string berechnung = FileValue(Sand(), "PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG1");
  ASSERT_TRUE(EnterResult<C_PCDlg_schuettelabrieb>(Sand(), 82, [](C_PCDlg_schuettelabrieb* d) {
    WhenDialogOpens<C_PCDlg_B_Schuettelabrieb>([](C_PCDlg_B_Schuettelabrieb* b) {
      Type(b, "1489", "90");
      Click(b, "1");
    });
    Click(d, "1013");
    EXPECT_EQ(Text(d, "2200"), "25.00");
    d->reject();
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG1"), berechnung);
  EXPECT_EQ(GetField(FileValue(Sand(), "PC_SCHUETTELABRIEB_FUELLER"), ']', 1),
            "[0/2 Natursand{{ERGAENZENDE_BEZ}}|||5.77;;;0.00;;;;3.85;;;;;;;;;;;;;");
}

TEST_F(LabornrRoad, TheSandsShakingAbrasionHasTwoSeries) {
  Require(Sand(), {98}, kErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_schuettelabrieb>(Sand(), 98, [](C_PCDlg_schuettelabrieb* d) {
    for (const char* id : {"1096", "1045", "2210", "2304", "1014"})
      EXPECT_TRUE(Find<QWidget>(d, id)->isVisible()) << id;
    Type(d, "2200", "1");
    Type(d, "2213", "2,345");
    EXPECT_EQ(Text(d, "2213"), "2.35");
    EXPECT_EQ(Text(d, "2305"), "2.4");
  }));
  EXPECT_EQ(GetField(GetField(FileValue(Sand(), "PC_SCHUETTELABRIEB_SAND"), ']', 2), '[', 1), "1.0;;;;;2.4;;;")
      << "eight means";
  EXPECT_EQ(FileValue(Sand(), "PC_SCHUETTELABRIEB_SAND_ROT_GRUEN_STATUS"), "9");
}

TEST_F(LabornrRoad, TheStabilisingIndexComesFromTheSofteningPoints) {
  Require(Sand(), {77}, kErmitteln);
  ASSERT_TRUE(EnterResult<C_PCDlg_StabiIndexfueller>(Sand(), 77, [](C_PCDlg_StabiIndexfueller* d) {
    for (auto [id, wert] : {std::pair{"1430", "47"}, {"1431", "62"}, {"1432", "72"}, {"1433", "80"}}) Type(d, id, wert);
    EXPECT_EQ(Text(d, "1451"), "15.0");
    EXPECT_EQ(Text(d, "1452"), "25.0");
    EXPECT_EQ(Text(d, "1453"), "33.0");
    EXPECT_EQ(Text(d, "1039"), "33.0");
    EXPECT_EQ(Text(d, "1040"), "1.29");
  }));
  EXPECT_EQ(FileValue(Sand(), "PC_STABIINDEX_FUELLER"),
            "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||47.0;62.0;72.0;80.0;][1.29;33.0][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
  EXPECT_EQ(FileValue(Sand(), "PC_STABIINDEX_FUELLER_ROT_GRUEN_STATUS"), "0");
}

// Every criterion of the catalogue and every property button of the
// lab-number dialog opens its form; none answers "not available yet".
TEST(PruefDialoge, EveryCriterionAndEveryButtonOpensItsForm) {
  CLaborNr record;
  record.SetMaterial(std::make_unique<CMaterial>(), {});
  std::set<int> ohneForm;
  for (const PRUEFKRITERIUM& k : GetPruefkriterien()) {
    const PruefDialogAufruf aufruf = MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(k), false);
    if (!FindPruefDialog(aufruf.klassenName)) ohneForm.insert(k.id);
  }
  EXPECT_EQ(ohneForm, std::set<int>{});

  // General data (1028) and the grain-size distribution (1029) have their
  // own openers.
  std::set<int> knoepfe;
  for (const GeoButton& button : GetGeoButtons())
    if (button.controlId != 1028 && button.controlId != 1029 && !FindGeoDialog(button.controlId))
      knoepfe.insert(button.controlId);
  EXPECT_EQ(knoepfe, std::set<int>{});
}

}  // namespace
