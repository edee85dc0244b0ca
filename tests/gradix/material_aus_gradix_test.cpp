// A material made from scratch in gradix's material dialog and judged by
// veri: the sieve set, the oversize requirement, a target curve, a physics
// criterion only to be determined and a frost category, chosen through their
// editors and written to the material file, are what veri's grain-size
// dialog and its standard result dialog read back and judge.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "gradix/sollkurven.h"
#include "gradix/ui/eingabe_dlg.h"
#include "gradix/ui/kategorie_dlg.h"
#include "gradix/ui/kategorie_list_box.h"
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
constexpr int kFrost = 36;           // one with categories F1, F2, F4

class MaterialAusGradix : public MaterialDlgTest {
 protected:
  template <typename Dialog>
  void Edit(CSuperListCtrl* liste, int row, std::function<void(Dialog*)> check) {
    ASSERT_TRUE(EditCell<Dialog>(liste, row, kBeton, check)) << row;
  }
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
        ClickOk(d);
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
    ClickOk(d);
  });
  std::string kurve;
  Edit<CSollkurvenDlg>(geometrie, 31, [&](CSollkurvenDlg* d) {
    auto* kurven = d->findChild<QTreeWidget*>("1095");
    ASSERT_GE(kurven->topLevelItemCount(), 1);
    kurven->topLevelItem(0)->setCheckState(0, Qt::Checked);
    kurve = d->model.zeilen[0].record;
    ClickOk(d);
  });
  ASSERT_EQ(SollkurveKorngroesse(kurve), "0/32");

  Find<QTabWidget>("1051")->setCurrentIndex(1);
  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(dialog_->Physik(), kSandaequivalent, kBeton, Center);
  Edit<CKategorieDlg>(dialog_->Physik(), kFrost, [](CKategorieDlg* d) {
    auto* kategorien = d->findChild<CKategorieListBox*>("1083");
    const QList<QListWidgetItem*> items = kategorien->findItems("F<t>1<n>|LE_1", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    kategorien->setCurrentItem(items.first());
    ClickOk(d);
  });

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

  // The standard dialog: the criterion without categories is determined,
  // the frost resistance judged against the chosen category F1.
  auto standard = [&](int id, const char* wert) {
    C_PCDlg_standardModel model(id);
    model.pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    model.material = &material;
    model.vorschriften = &vorschriften;
    model.Load();
    model.einzelwerte[0] = wert;
    model.BuildRecord();
    EXPECT_NE(model.ergebnisAusgewertet.find("<\xBF<0010\xBF"), std::string::npos) << id;
    return model.erfuelltStatus + " " + model.ergebnisAusgewertet;
  };
  const std::string bestimmt = standard(kSandaequivalent, "72");
  EXPECT_EQ(bestimmt.substr(0, 2), "0 ");
  EXPECT_NE(bestimmt.find("|ermittelt]"), std::string::npos) << bestimmt;
  const std::string frostJa = standard(kFrost, "0,8");
  EXPECT_EQ(frostJa.substr(0, 2), "1 ");
  EXPECT_NE(frostJa.find("[F<t>1<n>|F<t>1<n>|ja]"), std::string::npos) << frostJa;
  EXPECT_EQ(standard(kFrost, "1,6").substr(0, 2), "2 ");
}

}  // namespace
