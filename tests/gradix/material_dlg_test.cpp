#include "gradix/ui/material_dlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "common/ui/screen_fit.h"
#include "gradix/materialien_liste.h"
#include "gradix/spaltenbreiten.h"
#include "gradix/ui/reg_value.h"
#include "gradix/ui/siebe_dlg.h"
#include "gradix/ui/super_list_ctrl.h"
#include "gradix/ui/werkt_kornzusammensetz_dlg.h"
#include "gradix/ui/zellen_editoren.h"
#include "platform/qt/settings.h"
#include "tests/gradix/material_dlg_fixture.h"
#include "tests/support/when_open.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WhenShown;

// Criterion 3, "Sandäquivalent-Wert", without categories.
constexpr int kSandaequivalent = 3;

TEST_F(MaterialDlgTest, ShowsTheMaterialsFieldsAndBothPages) {
  Open(sand_);
  EXPECT_EQ(Find<QLineEdit>("1047")->text(), "Sand gewaschen");
  EXPECT_EQ(Find<QLabel>("1046")->text(), "0/2");
  EXPECT_EQ(Find<QLineEdit>("1049")->text(), "0.063 0.125 0.25 0.5 1 2 2.8 4");
  EXPECT_EQ(Find<QComboBox>("1000")->currentText(), "DIN EN 933-1");
  EXPECT_TRUE(Find<QPlainTextEdit>("1019")->toPlainText().contains("1.4D  = 2.8"));
  auto* tab = Find<QTabWidget>("1051");
  EXPECT_EQ(tab->tabText(0), "Geometrie / Kategorien");
  EXPECT_EQ(tab->tabText(1), QString::fromUtf8("Physik, Chemie, Füller und Sand"));
  CSuperListCtrl* geometrie = dialog_->Geometrie();
  EXPECT_EQ(geometrie->model()->columnCount(), 3 + 16 + 1);
  EXPECT_EQ(geometrie->model()->rowCount(), 43);
  EXPECT_EQ(dialog_->Physik()->model()->rowCount(), 101);
  EXPECT_EQ(geometrie->model()->headerData(3, Qt::Horizontal).toString(),
            QString::fromUtf8("(0001)\nTL Gestein-StB 04/23\nDIN EN 13043\nAsphalt und Oberflächenbehandlungen für "
                              "Straßen, Flugplätze und andere Verkehrsflächen"));
  EXPECT_EQ(geometrie->model()->data(geometrie->model()->index(7, 12)).toString(), "85-99");
}

TEST_F(MaterialDlgTest, TheBoxInTheFirstRowSwitchesRelevanceAndOnlyRelevantCellsAreEdited) {
  Open(sand_);
  CSuperListCtrl* geometrie = dialog_->Geometrie();
  ClickCell(geometrie, 0, 0, Center);
  EXPECT_FALSE(dialog_->model.IsRelevant(0)) << "a click beside the box changes nothing";
  EXPECT_FALSE(OpensADialog(geometrie, 6, 0)) << "not relevant: nothing opens";

  geometrie->scrollTo(geometrie->model()->index(0, 3));
  QTest::mouseClick(geometrie->viewport(), Qt::LeftButton, {}, geometrie->RelevanzRect(0).center());
  EXPECT_TRUE(dialog_->model.IsRelevant(0));

  // The physics page follows: its question is asked for the specification.
  Find<QTabWidget>("1051")->setCurrentIndex(1);
  CSuperListCtrl* physik = dialog_->Physik();
  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(physik, kSandaequivalent, 0, Center);
  EXPECT_EQ(dialog_->model.physik.Zelle(kSandaequivalent, 0), "||NURERMITTELN|NURERMITTELN|");

  // A heading row opens nothing.
  EXPECT_FALSE(OpensADialog(physik, 1, 0));
  EXPECT_EQ(messages_.Messages().size(), 1u);

  QTest::mouseClick(Find<QPushButton>("1"), Qt::LeftButton);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(gespeichert_.FindAnforderung("0001", "RELEVANT"), "1");
  EXPECT_EQ(gespeichert_.FindAnforderung("0001", "SANDAEQUIVALENT"), "||NURERMITTELN|NURERMITTELN|");
  EXPECT_EQ(gespeichert_.FindAnforderung("0010", "UEBERK_GR_D"), "85-99");
}

// Every criterion row of both lists opens its editor; row 0 and the
// headings of the physics list have none.
TEST(ZellenEditoren, EveryCriterionRowHasItsEditor) {
  for (ListeArt art : {ListeArt::Geometrie, ListeArt::Physik}) {
    const CEigenschaftsListe liste(art, 1);
    for (int row = 0; row < liste.ZeilenAnzahl(); ++row) {
      const EigenschaftsZeile& zeile = liste.Zeile(row);
      EXPECT_EQ(FindZellenEditor(zeile.kriteriumId) != nullptr, zeile.kriterium) << zeile.kriteriumId;
    }
  }
  EXPECT_EQ(FindZellenEditor(3), FindZellenEditor(2)) << "question and category choice, by the criterion";
}

TEST_F(MaterialDlgTest, TheSieveSetDialogGivesTheSievesAndTheTower) {
  Open(sand_);
  bool seen = false;
  WhenShown<CSiebeDlg>(
      [](CSiebeDlg* d) {
        auto* tuerme = d->findChild<QTreeWidget*>("4002");
        QList<QTreeWidgetItem*> items = tuerme->findItems("Grundsiebsatz + 11.2/22.4/45", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        tuerme->setCurrentItem(items.first());
        auto* d1 = d->findChild<QComboBox*>("1014");
        auto* d2 = d->findChild<QComboBox*>("1007");
        d1->setCurrentIndex(d1->findText("2"));
        d2->setCurrentIndex(d2->findText("16"));
        d->findChild<QCheckBox*>("1073")->setChecked(false);
        EXPECT_EQ(d->findChild<QLabel*>("1046")->text(), "0.063 1 2 4 8 11.2 16 22.4 31.5");
        QTest::mouseClick(d->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  QTest::mouseClick(Find<QPushButton>("1045"), Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_EQ(Find<QLineEdit>("1049")->text(), "0.063 1 2 4 8 11.2 16 22.4 31.5");
  EXPECT_EQ(Find<QLineEdit>("1048")->text(), "0.063 0.125 0.25 0.5 1 2 4 8 11.2 16 22.4 31.5 45");
  EXPECT_EQ(Find<QLabel>("1046")->text(), "2/16");
  EXPECT_TRUE(Find<QPlainTextEdit>("1019")->toPlainText().contains("D/1.4 = 11.2"));
  EXPECT_EQ(dialog_->model.geometrie.Zeile(8).einheit, "22.4") << "1.4D beside its oversize row";
  dialog_->accept();
  EXPECT_EQ(gespeichert_.GetValue("GR_D_MAL_2"), "31.5");
  EXPECT_EQ(gespeichert_.GetValue("GESTEINSKOERNUNG_AUSDRUCK"), "0/2 Natursand");
}

TEST_F(MaterialDlgTest, AnEmptyTowerIsRefusedByTheSieveSetDialog) {
  CMaterial neu;
  neu.InitNew(sand_.GetPath(), app_.veriId);
  Open(neu);
  bool seen = false;
  WhenShown<CSiebeDlg>(
      [this](CSiebeDlg* d) {
        QTest::mouseClick(d->findChild<QPushButton*>("1"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Daten sind unvollst\xE4ndig!"});
        d->reject();
      },
      &seen);
  QTest::mouseClick(Find<QPushButton>("1045"), Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog_->model.material.GetValue("SIEBTURM"), "");
}

TEST_F(MaterialDlgTest, ThePlantTypicalGradingTakesCommaValues) {
  CMaterial ohneTurm;
  ohneTurm.InitNew(sand_.GetPath(), app_.veriId);
  Open(ohneTurm);
  // Without a sieving tower nothing opens; a dialog that did is closed here.
  auto geoeffnet = std::make_shared<bool>(false);
  QTimer::singleShot(0, [geoeffnet] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CWerktKornzusammensetzDlg*>(w); d && d->isVisible()) {
        *geoeffnet = true;
        d->reject();
      }
  });
  QTest::mouseClick(Find<QPushButton>("1079"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(*geoeffnet);
  dialog_->reject();

  Open(sand_);
  bool seen = false;
  WhenShown<CWerktKornzusammensetzDlg>(
      [](CWerktKornzusammensetzDlg* d) {
        auto* siebe = d->findChild<QTreeWidget*>("4002");
        ASSERT_EQ(siebe->topLevelItemCount(), 8);
        siebe->setCurrentItem(siebe->topLevelItem(5));  // 2 mm
        EXPECT_EQ(d->findChild<QLineEdit*>("1014")->text(), "2");
        d->findChild<QLineEdit*>("1015")->setText("4,5");
        QTest::mouseClick(d->findChild<QPushButton*>("1081"), Qt::LeftButton);
        EXPECT_EQ(siebe->topLevelItem(5)->text(1), "4.5");
        QTest::mouseClick(d->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  QTest::mouseClick(Find<QPushButton>("1079"), Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_EQ(Find<QLineEdit>("1050")->text(), "2/4.5%");
  dialog_->accept();
  EXPECT_EQ(gespeichert_.GetValue("WERKTYP_KORNZUSAMMENSETZUNG"), "2 4.5");
}

TEST_F(MaterialDlgTest, AFailedSaveKeepsTheDialogOpen) {
  Open(sand_);
  speichernGelingt_ = false;
  QTest::mouseClick(Find<QPushButton>("1"), Qt::LeftButton);
  EXPECT_TRUE(dialog_->isVisible());
  speichernGelingt_ = true;
  QTest::mouseClick(Find<QPushButton>("1"), Qt::LeftButton);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(gespeichert_.GetValue("BEZEICHNUNG"), "Sand gewaschen");
}

TEST_F(MaterialDlgTest, EveryCloseKeepsTheRectangleAndTheMaterialsColumnWidths) {
  Open(sand_);
  CSuperListCtrl* geometrie = dialog_->Geometrie();
  geometrie->setColumnWidth(3, 77);
  Find<QTabWidget>("1051")->setCurrentIndex(1);
  EXPECT_EQ(dialog_->Physik()->columnWidth(3), 77) << "the pages share their widths";
  dialog_->Physik()->setColumnWidth(0, 123);
  // Where the dialog fits whole with the title bar the programs assume.
  dialog_->setGeometry(20, 50, 750, 550);
  QTest::mouseClick(Find<QPushButton>("2"), Qt::LeftButton);

  const std::string key = SpaltenbreitenSchluessel(sand_.GetPath());
  ASSERT_EQ(app_.spaltenbreiten.count(key), 1u);
  const std::string breiten = app_.spaltenbreiten[key];
  EXPECT_EQ(breiten.substr(0, 4), "123;") << breiten;
  EXPECT_NE(ReadBytes(SpaltenbreitenPfad(app_.dataPath)).find(key + "=" + breiten + "\r\n"), std::string::npos);
  EXPECT_EQ(CRegValue(CMaterialDlg::kRechteckPfad).Value(), "20 50 770 600");
  EXPECT_EQ(platform::OpenSettings()->value("gradix/dlgpos1").toString(), "20 50 770 600");

  Open(sand_);
  EXPECT_EQ(dialog_->Geometrie()->columnWidth(0), 123);
  EXPECT_EQ(dialog_->Geometrie()->columnWidth(3), 77);
  EXPECT_EQ(dialog_->geometry().topLeft(), QPoint(20, 50));
  dialog_->reject();

  // A stored rectangle of 500 pixels or less either way is not taken.
  ASSERT_TRUE(CRegValue(CMaterialDlg::kRechteckPfad).Set("10 10 400 900"));
  Open(sand_);
  EXPECT_NE(dialog_->geometry().topLeft(), QPoint(10, 10));
}

// A column-width file the start could not read (here far too large) is left
// as it is when a material dialog closes: the widths hold for the run.
TEST_F(MaterialDlgTest, AColumnWidthFileTheStartCouldNotReadIsLeftAsItIs) {
  const std::string path = SpaltenbreitenPfad(app_.dataPath);
  testing_support::WriteBytes(path, "#1=150;35\r\n");
  std::filesystem::resize_file(path, std::uintmax_t{40} << 20);
  ASSERT_TRUE(app_.Start({"230103080000|Kieswerk Nord"}));
  ASSERT_EQ(messages_.Messages().size(), 1u) << "told at the start";
  struct stat before {};
  ASSERT_EQ(lstat(path.c_str(), &before), 0);

  Open(sand_);
  dialog_->Geometrie()->setColumnWidth(0, 123);
  QTest::mouseClick(Find<QPushButton>("2"), Qt::LeftButton);
  EXPECT_EQ(app_.spaltenbreiten[SpaltenbreitenSchluessel(sand_.GetPath())].substr(0, 4), "123;");
  struct stat after {};
  ASSERT_EQ(lstat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "left as it is";
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(messages_.Messages().size(), 1u);
}

// The dialog keeps its place in an entry of its own; the frame the window
// manager drew in the last run comes from beside the programs' placements,
// so that a place just below the top edge is taken as it is.
TEST_F(MaterialDlgTest, APlaceNearTheTopOpensThereWithTheFrameOfTheLastRun) {
  SetAssumedWindowFrame(kAssumedWindowFrame);
  platform::OpenSettings()->setValue("WinPos/Fensterrahmen", "4,20,4,4");
  ASSERT_TRUE(CRegValue(CMaterialDlg::kRechteckPfad).Set("20 20 770 570"));
  Open(sand_);
  EXPECT_EQ(dialog_->geometry().topLeft(), QPoint(20, 20));
  dialog_->reject();

  // The frame a window manager drew around the open dialog is kept for the
  // next run.
  Open(sand_);
  SetAssumedWindowFrame(QMargins(3, 25, 3, 3));
  dialog_->reject();
  EXPECT_EQ(platform::OpenSettings()->value("WinPos/Fensterrahmen").toString(), "3,25,3,3");
}

TEST_F(MaterialDlgTest, NarrowAndWideColumnsOfSpecificationsThatAreNotRelevant) {
  Open(sand_);
  CSuperListCtrl* geometrie = dialog_->Geometrie();
  const int breit = geometrie->columnWidth(3 + 9);
  QTest::mouseClick(Find<QPushButton>("1094"), Qt::LeftButton);
  EXPECT_EQ(geometrie->columnWidth(3), geometrie->KaestchenSeite() + 6);
  EXPECT_EQ(dialog_->Physik()->columnWidth(3), geometrie->KaestchenSeite() + 6);
  EXPECT_EQ(geometrie->columnWidth(3 + 9), breit) << "relevant: unchanged";
  QTest::mouseClick(Find<QPushButton>("1093"), Qt::LeftButton);
  EXPECT_EQ(geometrie->columnWidth(3), geometrie->VorschriftBreite());
}

TEST(RegValue, PathsAndValues) {
  testing_support::TempDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.str()));
  struct Fall {
    const char *path, *pfad, *name, *key;
  };
  // Split at the last backslash first: a path that ends in one names the
  // key's own value; a doubled backslash before the name vanishes.
  const Fall faelle[] = {
      {"Software\\Korvelt GmbH\\GRAVIMO\\gradix\\dlgpos1", "Software\\Korvelt GmbH\\GRAVIMO\\gradix", "dlgpos1",
       "gradix/dlgpos1"},
      {"\\a\\b\\\\name\\\\", "a\\b\\\\name", "", "a/b/name"},
      {"a\\b\\", "a\\b", "", "a/b"},
      {"a\\b\\\\name", "a\\b", "name", "a/b/name"},
      {"\\name", "", "name", "name"},
      {"Software\\Korvelt GmbH\\GRAVIMO\\w", "Software\\Korvelt GmbH\\GRAVIMO", "w", "w"},
      {"Software\\Korvelt GmbH\\GRAVIMOX\\w", "Software\\Korvelt GmbH\\GRAVIMOX", "w",
       "Software/Korvelt GmbH/GRAVIMOX/w"},
  };
  for (const Fall& f : faelle) {
    CRegValue wert(f.path);
    EXPECT_EQ(wert.Pfad(), f.pfad) << f.path;
    EXPECT_EQ(wert.Name(), f.name) << f.path;
    EXPECT_EQ(wert.SettingsKey(), f.key) << f.path;
  }
  CRegValue wert("a\\wert", "vorgabe");
  EXPECT_EQ(wert.Value(), "vorgabe");
  EXPECT_TRUE(wert.Set("1 2 3 4"));
  EXPECT_EQ(CRegValue("a\\wert").Value(), "1 2 3 4");
  platform::OpenSettings()->setValue("a/wert", "anders");
  EXPECT_EQ(wert.Value(), "1 2 3 4") << "the cache";
  EXPECT_EQ(CRegValue("a\\wert", "", true).Value(), "anders");
  // The key's own value.
  EXPECT_TRUE(CRegValue("a\\b\\").Set("eigen"));
  EXPECT_EQ(CRegValue("a\\b\\").Value(), "eigen");
  EXPECT_EQ(platform::OpenSettings()->value("a/b").toString(), "eigen");
}

}  // namespace
