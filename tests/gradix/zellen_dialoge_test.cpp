// The editors of the material dialog's cells, driven from the cells: the
// questions of the physics list, the value and text dialogs, the range of
// application, the texts of the chart and the target curves.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/record_string.h"
#include "gradix/ui/eingabe_dlg.h"
#include "gradix/ui/kategorie_dlg.h"
#include "gradix/ui/kategorie_list_box.h"
#include "gradix/ui/sollkurven_dlg.h"
#include "gradix/ui/texte_grafik_dlg.h"
#include "platform/qt/text_convert.h"
#include "tests/gradix/material_dlg_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_open.h"

namespace {

constexpr int kBeton = 9;  // specification 0010, relevant for the sand

class ZellenDialogeTest : public MaterialDlgTest {
 protected:
  CSuperListCtrl* Seite(int page) {
    Find<QTabWidget>("1051")->setCurrentIndex(page);
    return page == 0 ? static_cast<CSuperListCtrl*>(dialog_->Geometrie()) : dialog_->Physik();
  }

  template <typename Dialog>
  bool Edit(CSuperListCtrl* liste, int row, std::function<void(Dialog*)> check, int k = kBeton) {
    return EditCell<Dialog>(liste, row, k, check);
  }

  // The sand as a 0/32 material.
  CMaterial Null32() {
    CMaterial material = sand_;
    material.SetValue("KL_D", "0");
    material.SetValue("GR_D", "32");
    return material;
  }
};

TEST_F(ZellenDialogeTest, PhysicsRowsWithoutCategoriesAskAndHeadingsOpenNothing) {
  Open(sand_);
  CSuperListCtrl* physik = Seite(1);
  auto& liste = dialog_->model.physik;

  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(physik, 3, kBeton, Center);
  EXPECT_EQ(liste.Zelle(3, kBeton), "||NURERMITTELN|NURERMITTELN|");

  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(physik, 64, kBeton, Center);
  EXPECT_EQ(liste.Zelle(64, kBeton), "||NURERMITTELN|NURERMITTELN|");
  messages_.QueueAnswer(MsgAnswer::Cancel);
  ClickCell(physik, 64, kBeton, Center);
  EXPECT_EQ(liste.Zelle(64, kBeton), "||NURERMITTELN|NURERMITTELN|") << "Cancel keeps the value";
  messages_.QueueAnswer(MsgAnswer::No);
  ClickCell(physik, 3, kBeton, Center);
  EXPECT_EQ(liste.Zelle(3, kBeton), "");

  ASSERT_EQ(messages_.Messages().size(), 4u);
  for (size_t i : {0u, 3u}) EXPECT_EQ(messages_.Messages()[i].text, "Istwert/Zustand ermitteln?");
  for (size_t i : {1u, 2u}) EXPECT_EQ(messages_.Messages()[i].text, "Texteingabe erm\xF6glichen?");
  EXPECT_EQ(messages_.Messages()[0].caption, "Istwert/Zustand ermitteln?");
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNoCancel);

  // Row 0, the headings and a specification that is not relevant: nothing.
  for (int row : {0, 1, 38, 52, 72, 92}) EXPECT_FALSE(OpensADialog(physik, row, kBeton)) << row;
  EXPECT_FALSE(OpensADialog(physik, 3, 0));
  EXPECT_FALSE(OpensADialog(physik, 2, 0));
  EXPECT_EQ(messages_.Messages().size(), 4u);

  // A criterion with categories: the category choice of its property.
  EXPECT_TRUE(Edit<CKategorieDlg>(physik, 36, [](CKategorieDlg* d) {
    EXPECT_TRUE(d->windowTitle().contains(QString("\"Frostwiderstand\""))) << d->windowTitle().toStdString();
    EXPECT_EQ(d->findChild<QLabel*>("1084")->text(), "frostversuch");
    auto* kategorien = d->findChild<CKategorieListBox*>("1083");
    const QList<QListWidgetItem*> items = kategorien->findItems("F<t>2<n>|LE_2", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    kategorien->setCurrentItem(items.first());
    ClickOk(d);
  }));
  EXPECT_EQ(GetField(liste.Zelle(36, kBeton), '|', 2), "F<t>2<n>");
  EXPECT_EQ(GetField(liste.Zelle(36, kBeton), '|', 3), "LE_2");
  // The coarse organic impurities offer their visual categories.
  EXPECT_TRUE(Edit<CKategorieDlg>(physik, 62, [](CKategorieDlg* d) {
    EXPECT_EQ(d->findChild<QLabel*>("1084")->text(), "grobeorgbestandteile");
    EXPECT_FALSE(d->findChild<CKategorieListBox*>("1083")->findItems("augenscheinlich", Qt::MatchContains).isEmpty());
    d->reject();
  }));

  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(physik, 64, kBeton + 2, Center);  // 0012
  dialog_->accept();
  EXPECT_EQ(gespeichert_.FindAnforderung("0010", liste.Zeile(64).code), "||NURERMITTELN|NURERMITTELN|");
  EXPECT_EQ(gespeichert_.FindAnforderung("0012", liste.Zeile(64).code), "||NURERMITTELN|NURERMITTELN|");
  EXPECT_EQ(gespeichert_.FindAnforderung("0010", liste.Zeile(3).code), "");
}

TEST_F(ZellenDialogeTest, UndersizeAndOversizeValuesAreRememberedPerRow) {
  Open(sand_);
  CSuperListCtrl* geometrie = Seite(0);
  auto& liste = dialog_->model.geometrie;
  ASSERT_EQ(liste.Zelle(7, kBeton), "85-99");

  // The cell's value in the box; OK without typing keeps it.
  EXPECT_TRUE(Edit<CEingabe1Dlg>(geometrie, 7, [](CEingabe1Dlg* d) {
    EXPECT_EQ(d->windowTitle(), "Eingabe");
    EXPECT_EQ(d->findChild<QComboBox*>("4000")->currentText(), "85-99");
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(7, kBeton), "85-99");

  // A "|" reaches the cell cleaned and the remembered list as a blank.
  EXPECT_TRUE(Edit<CEingabe1Dlg>(geometrie, 5, [](CEingabe1Dlg* d) {
    d->findChild<QComboBox*>("4000")->setEditText("0-3|5 ");
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(5, kBeton), "0-3;5 ");
  EXPECT_EQ(app_.comboboxTexte.Lookup("UNTERKORN_1"), "0-3 5");
  EXPECT_TRUE(Edit<CEingabe1Dlg>(geometrie, 8, [](CEingabe1Dlg* d) {
    d->findChild<QComboBox*>("4000")->setEditText("[0]-5");
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(8, kBeton), "(0)-5");
  EXPECT_EQ(app_.comboboxTexte.Lookup("UEBERKORN_2"), " 0 -5");

  // Offered again in the same row (of any specification), not in the others.
  EXPECT_TRUE(Edit<CEingabe1Dlg>(
      geometrie, 5,
      [](CEingabe1Dlg* d) {
        EXPECT_NE(d->findChild<QComboBox*>("4000")->findText("0-3 5"), -1);
        d->reject();
      },
      kBeton + 2));
  EXPECT_TRUE(Edit<CEingabe1Dlg>(geometrie, 6, [](CEingabe1Dlg* d) {
    EXPECT_EQ(d->findChild<QComboBox*>("4000")->findText("0-3 5"), -1);
    d->findChild<QComboBox*>("4000")->setEditText("anders");
    d->reject();
  }));
  EXPECT_EQ(liste.Zelle(6, kBeton + 2), sand_.FindAnforderung("0012", "UNTERK_KL_D")) << "Cancel";
  EXPECT_EQ(app_.comboboxTexte.Lookup("UNTERKORN_2"), "");
}

TEST_F(ZellenDialogeTest, TextRowsAndTheRangeOfApplication) {
  Open(sand_);
  CSuperListCtrl* geometrie = Seite(0);
  auto& liste = dialog_->model.geometrie;

  EXPECT_TRUE(Edit<CEingabe3Dlg>(geometrie, 4, [](CEingabe3Dlg* d) {
    d->findChild<QLineEdit*>("8001")->setText("  S 17 [gew]  ");
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(4, kBeton), "S 17 (gew)");
  EXPECT_TRUE(Edit<CEingabe3Dlg>(geometrie, 2, [](CEingabe3Dlg* d) {
    d->findChild<QLineEdit*>("8001")->setText("   ");
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(2, kBeton), "");

  const std::string bereich = "Beton nach DIN 1045-2";
  EXPECT_TRUE(Edit<CAnwBereichDlg>(geometrie, 1, [&](CAnwBereichDlg* d) {
    EXPECT_EQ(d->windowTitle(), "Anwendungsbereiche");
    d->findChild<QComboBox*>("4000")->setEditText(platform::ToQString(" " + bereich));
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(1, kBeton), " " + bereich) << "the cell as typed";
  EXPECT_EQ(app_.comboboxTexte.Lookup("ANWENDUNGSBEREICHE"), bereich) << "remembered trimmed";
  EXPECT_TRUE(Edit<CAnwBereichDlg>(
      geometrie, 1,
      [&](CAnwBereichDlg* d) {
        auto* combo = d->findChild<QComboBox*>("4000");
        combo->setCurrentIndex(combo->findText(platform::ToQString(bereich)));
        ClickOk(d);
      },
      kBeton + 2));
  EXPECT_EQ(liste.Zelle(1, kBeton + 2), bereich);
  EXPECT_EQ(app_.comboboxTexte.Lookup("ANWENDUNGSBEREICHE"), bereich) << "not twice";

  dialog_->accept();
  EXPECT_EQ(gespeichert_.FindAnforderung("0010", "SORTENNUMMER"), "S 17 (gew)");
  EXPECT_EQ(gespeichert_.FindAnforderung("0012", "ANW_MOEGLICHKEITEN"), bereich);
}

TEST_F(ZellenDialogeTest, TextsOfTheChartProposeTheSizeAndJoinTheLines) {
  Open(Null32());
  CSuperListCtrl* geometrie = Seite(0);
  auto& liste = dialog_->model.geometrie;
  liste.SetZelle(3, kBeton, "");

  EXPECT_TRUE(Edit<CTexteGrafikDlg>(geometrie, 3, [](CTexteGrafikDlg* d) {
    EXPECT_EQ(d->findChild<QLineEdit*>("1100")->text(), "0/32");
    EXPECT_EQ(d->findChild<QPlainTextEdit*>("1008")->toPlainText(), "");
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(3, kBeton), "0/32\xBF");

  EXPECT_TRUE(Edit<CTexteGrafikDlg>(geometrie, 3, [](CTexteGrafikDlg* d) {
    auto* unten = d->findChild<QPlainTextEdit*>("1008");
    unten->setFocus();
    QTest::keyClicks(unten, "Zeile 1");
    QTest::keyClick(unten, Qt::Key_Return);
    QTest::keyClicks(unten, "Zeile 2");
    EXPECT_TRUE(d->isVisible()) << "Enter below makes a new line";
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(3, kBeton), "0/32\xBFZeile 1{{CR}}Zeile 2");

  EXPECT_TRUE(Edit<CTexteGrafikDlg>(geometrie, 3, [](CTexteGrafikDlg* d) {
    EXPECT_EQ(d->findChild<QPlainTextEdit*>("1008")->toPlainText(), "Zeile 1\nZeile 2");
    d->findChild<QLineEdit*>("1100")->clear();
    d->findChild<QPlainTextEdit*>("1008")->clear();
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(3, kBeton), "\xBF");
  EXPECT_TRUE(Edit<CTexteGrafikDlg>(geometrie, 3, [](CTexteGrafikDlg* d) {
    EXPECT_EQ(d->findChild<QLineEdit*>("1100")->text(), "") << "the proposal is not made again";
    d->reject();
  }));
}

TEST_F(ZellenDialogeTest, TargetCurvesOfTheMaterialsSize) {
  // Two general curves and a declared-value curve of 0/32, and one of 0/8.
  const std::vector<std::string> records = {"[0/32][A32][0 0|32 100][0 10|32 100][]",
                                            "[0/32][B32][0 5|32 100][0 15|32 100][]",
                                            "[0/32][M32][1 10|16 60][1 40|16 90][MDV]", "[0/8][A8][0 0|8 100][][]"};
  std::string datei = "# Sollkurven\r\n";
  for (const std::string& record : records) datei += "START\r\n" + record + "\r\nSTOPP\r\n";
  testing_support::WriteBytes(app_.SystemDatei("#sollkurven"), datei);

  Open(Null32());
  CSuperListCtrl* geometrie = Seite(0);
  auto& liste = dialog_->model.geometrie;
  EXPECT_TRUE(Edit<CSollkurvenDlg>(geometrie, 31, [](CSollkurvenDlg* d) {
    auto* kurven = d->findChild<QTreeWidget*>("1095");
    ASSERT_EQ(kurven->topLevelItemCount(), 3) << "only the [0/32] records";
    EXPECT_EQ(kurven->topLevelItem(0)->text(0), "A32");
    EXPECT_EQ(kurven->topLevelItem(0)->text(1), "allg.");
    EXPECT_EQ(kurven->topLevelItem(2)->text(1), "MDV");
    kurven->topLevelItem(0)->setCheckState(0, Qt::Checked);
    kurven->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(kurven->topLevelItem(0)->checkState(0), Qt::Unchecked) << "one general curve";
    kurven->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(kurven->topLevelItem(1)->checkState(0), Qt::Checked) << "kept beside the declared values";
    ClickOk(d);
  }));
  EXPECT_EQ(liste.Zelle(31, kBeton), records[1] + "\xBF" + records[2]);

  EXPECT_TRUE(Edit<CSollkurvenDlg>(geometrie, 31, [](CSollkurvenDlg* d) {
    auto* kurven = d->findChild<QTreeWidget*>("1095");
    EXPECT_EQ(kurven->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(kurven->topLevelItem(2)->checkState(0), Qt::Checked);
    kurven->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    d->reject();
  }));
  EXPECT_EQ(liste.Zelle(31, kBeton), records[1] + "\xBF" + records[2]) << "Cancel";

  // A 0/8 material is offered its own curve.
  dialog_->accept();
  EXPECT_EQ(gespeichert_.FindAnforderung("0010", "SOLLKURVEN"), records[1] + "\xBF" + records[2]);
  CMaterial null8 = sand_;
  null8.SetValue("GR_D", "8");
  Open(null8);
  EXPECT_TRUE(Edit<CSollkurvenDlg>(Seite(0), 31, [](CSollkurvenDlg* d) {
    auto* kurven = d->findChild<QTreeWidget*>("1095");
    ASSERT_EQ(kurven->topLevelItemCount(), 1);
    EXPECT_EQ(kurven->topLevelItem(0)->text(0), "A8");
    d->reject();
  }));

  // Without the file nothing opens and the cell stays.
  std::filesystem::remove(app_.SystemDatei("#sollkurven"));
  EXPECT_FALSE(OpensADialog(dialog_->Geometrie(), 31, kBeton));
  EXPECT_TRUE(messages_.Empty());
}

}  // namespace
