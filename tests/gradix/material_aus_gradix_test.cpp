// A material made from scratch in gradix's material dialog and judged by
// veri: the sieve set, the oversize requirement, a target curve and a
// physics criterion only to be determined, chosen through their editors and
// written to the material file, are what veri's grain-size dialog and its
// standard result dialog read back and judge.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "gradix/sollkurven.h"
#include "gradix/ui/eingabe_dlg.h"
#include "gradix/ui/siebe_dlg.h"
#include "gradix/ui/sollkurven_dlg.h"
#include "tests/gradix/material_dlg_fixture.h"
#include "tests/support/when_open.h"
#include "veri/grading/kornsummenlinie_modell.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/specs/pruefkriterium.h"

namespace {

using testing_support::WhenShown;

constexpr int kBeton = 9;            // specification 0010
constexpr int kSandaequivalent = 3;  // a physics criterion without categories

class MaterialAusGradix : public MaterialDlgTest {
 protected:
  // Clicks the cell and runs `check` on the dialog it opens.
  template <typename Dialog>
  void Edit(CSuperListCtrl* liste, int row, std::function<void(Dialog*)> check) {
    bool seen = false;
    WhenShown<Dialog>(check, &seen);
    ClickCell(liste, row, kBeton, Center);
    ASSERT_TRUE(seen) << row;
  }
  static void Ok(QDialog* d) { QTest::mouseClick(d->findChild<QPushButton*>("1"), Qt::LeftButton); }
};

TEST_F(MaterialAusGradix, IsJudgedByVerisGradingAndStandardDialogs) {
  // gradix: "Neu", then the material dialog on the new material.
  CMaterialienListe materialien(app_.dataPath, app_.veriId);
  materialien.Load();
  ASSERT_TRUE(materialien.Neu());
  Open(materialien.At(0));
  dialog_->findChild<QLineEdit*>("1047")->setText("Betonkies 0/32");

  bool seen = false;
  WhenShown<CSiebeDlg>(
      [](CSiebeDlg* d) {
        auto* tuerme = d->findChild<QTreeWidget*>("4002");
        QList<QTreeWidgetItem*> items = tuerme->findItems("Grundsiebsatz", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        tuerme->setCurrentItem(items.first());
        auto* d1 = d->findChild<QComboBox*>("1014");
        auto* d2 = d->findChild<QComboBox*>("1007");
        d1->setCurrentIndex(d1->findText("0"));
        d2->setCurrentIndex(d2->findText("32"));
        d->findChild<QCheckBox*>("1073")->setChecked(false);
        Ok(d);
      },
      &seen);
  QTest::mouseClick(Find<QPushButton>("1045"), Qt::LeftButton);
  ASSERT_TRUE(seen);
  ASSERT_EQ(dialog_->model.material.FormatKorngroessen(), "0/32");

  CSuperListCtrl* geometrie = dialog_->Geometrie();
  geometrie->scrollTo(geometrie->model()->index(0, 3 + kBeton));
  QTest::mouseClick(geometrie->viewport(), Qt::LeftButton, {}, geometrie->RelevanzRect(kBeton).center());
  ASSERT_TRUE(dialog_->model.IsRelevant(kBeton));

  Edit<CEingabe1Dlg>(geometrie, 7, [](CEingabe1Dlg* d) {  // "Überkorn bei D"
    d->findChild<QComboBox*>("4000")->setEditText("90-99");
    Ok(d);
  });
  std::string kurve;
  Edit<CSollkurvenDlg>(geometrie, 31, [&](CSollkurvenDlg* d) {
    auto* kurven = d->findChild<QTreeWidget*>("1095");
    ASSERT_GE(kurven->topLevelItemCount(), 1);
    kurven->topLevelItem(0)->setCheckState(0, Qt::Checked);
    kurve = d->model.zeilen[0].record;
    Ok(d);
  });
  ASSERT_EQ(SollkurveKorngroesse(kurve), "0/32");

  Find<QTabWidget>("1051")->setCurrentIndex(1);
  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(dialog_->Physik(), kSandaequivalent, kBeton, Center);

  QTest::mouseClick(Find<QPushButton>("1"), Qt::LeftButton);
  ASSERT_FALSE(dialog_->isVisible());
  ASSERT_TRUE(materialien.Aendern(0, gespeichert_));

  // veri: the material as its file holds it.
  CMaterial material;
  ASSERT_TRUE(material.Load(gespeichert_.GetPath()));
  EXPECT_EQ(material.GetValue("BEZEICHNUNG"), "Betonkies 0/32");
  const VORSCHRIFT& beton = app_.vorschriften[kBeton];
  ASSERT_EQ(beton.ID, "0010");
  const VorschriftListe vorschriften = {beton};

  // The grain-size dialog: 97 % through D = 31.5 mm meets "90-99", and the
  // chart shows the envelope of the chosen target curve.
  CGeo_KornsummenlinieModel korn;
  korn.material = &material;
  korn.vorschriften = &vorschriften;
  korn.nennkornsiebe = app_.nennkornsiebe;
  korn.dataPath = app_.dataPath;
  korn.Init();
  ASSERT_EQ(material.GetValue("SIEBTURM"), "0.063 0.125 0.25 0.5 1 2 4 8 16 31.5 63");
  const std::vector<const char*> massen = {"30", "70", "130", "150", "150", "150", "150", "100", "20", "30", "0"};
  for (size_t i = 0; i < massen.size(); ++i) korn.zeilen[i + 1].auswaage = massen[i];
  korn.trockenmasse = "1000";
  korn.Recalculate();
  korn.SelectVorschrift(0);
  const int ueberkorn = korn.Liste().FindRow("UEBERK_GR_D");
  ASSERT_GE(ueberkorn, 0);
  EXPECT_EQ(korn.Liste().GetCell(ueberkorn, CSollListCtrl_eineVorsch::kSpalteSoll), "90-99");
  EXPECT_EQ(korn.Liste().GetCell(ueberkorn, CSollListCtrl_eineVorsch::kSpalteErfuellt), "ja");
  CLogDia_generic nurKurve;
  nurKurve.BuildGrid(0.063, 63);
  nurKurve.AddSollkurve(kurve);
  ASSERT_FALSE(nurKurve.grenzLinien.empty());
  EXPECT_EQ(korn.Chart().grenzLinien.size(), nurKurve.grenzLinien.size());

  // The standard dialog of the criterion: the value is determined, not judged.
  C_PCDlg_standardModel standard(kSandaequivalent);
  standard.pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(kSandaequivalent));
  standard.material = &material;
  standard.laborVorschriften = &vorschriften;
  standard.Load();
  standard.einzelwerte[0] = "72";
  standard.BuildRecord();
  EXPECT_EQ(standard.erfuelltStatus, "0");
  EXPECT_NE(standard.ergebnisAusgewertet.find("<\xBF<0010\xBF"), std::string::npos);
  EXPECT_NE(standard.ergebnisAusgewertet.find("|ermittelt]"), std::string::npos) << standard.ergebnisAusgewertet;
}

}  // namespace
