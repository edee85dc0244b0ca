// The editors of the page "Geometrie / Kategorien", each opened from its
// cell in the material dialog of the demo sand (specification 0010, column
// 9), driven as a user drives them, and what the cell and the stored
// material then hold.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/ui/multi_static.h"
#include "gradix/ui/allg_siebanforderung_dlg.h"
#include "gradix/ui/comboauswahl_dlg.h"
#include "gradix/ui/kategorie_dlg.h"
#include "gradix/ui/kategorie_list_box.h"
#include "gradix/ui/kategorie_listen_dlg.h"
#include "platform/qt/text_convert.h"
#include "tests/gradix/material_dlg_fixture.h"
#include "tests/support/when_open.h"

namespace {

using testing_support::WhenShown;

constexpr int kBeton = 9;  // the column of 0010, relevant for the sand

class GeometrieEditoren : public MaterialDlgTest {
 protected:
  void SetUp() override {
    MaterialDlgTest::SetUp();
    Open(sand_);
  }

  // Clicks the cell of the criterion; `check` runs on the dialog that opens.
  template <typename Dialog>
  void Bearbeite(int kriteriumId, std::function<void(Dialog*)> check, int k = kBeton) {
    bool seen = false;
    WhenShown<Dialog>(check, &seen);
    ClickCell(dialog_->Geometrie(), Zeile(kriteriumId), k, Center);
    EXPECT_TRUE(seen) << kriteriumId;
  }

  int Zeile(int kriteriumId) const { return dialog_->model.geometrie.ZeileVon(kriteriumId); }
  const std::string& Zelle(int kriteriumId, int k = kBeton) const {
    return dialog_->model.geometrie.Zelle(Zeile(kriteriumId), k);
  }

  // Chooses the entry of the list by its text.
  static void Waehle(CKategorieListBox* liste, const char* eintrag) {
    const QList<QListWidgetItem*> items = liste->findItems(platform::ToQString(eintrag), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << eintrag;
    liste->setCurrentItem(items.first());
  }

  template <typename T>
  static T* In(QWidget* dialog, const char* id) {
    auto* control = dialog->findChild<T*>(id);
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  static void Ok(QWidget* dialog) { QTest::mouseClick(In<QPushButton>(dialog, "1"), Qt::LeftButton); }
};

TEST_F(GeometrieEditoren, TheCategoryDialogWithAPlaceholderAndTheFlowCoefficientButton) {
  Bearbeite<CKategorieDlg>(237, [this](CKategorieDlg* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Kategorie oder Anforderung auswählen für   \"Fließkoeffizient\""));
    EXPECT_FALSE(In<QComboBox>(d, "1000")->isEnabled()) << "no groups";
    EXPECT_EQ(In<QLabel>(d, "1084")->text(), "fliesskoeffizient");
    auto* kategorien = In<CKategorieListBox>(d, "1083");
    EXPECT_EQ(kategorien->item(0)->text(), "|");
    EXPECT_EQ(In<CKategorieListBox>(d, "1082")->item(1)->text(), "|GE_XXX");
    Waehle(kategorien, "E<t>CS<n>XXX|GE_XXX");
    EXPECT_TRUE(In<QLineEdit>(d, "1098")->isEnabled());
    EXPECT_FALSE(In<QLineEdit>(d, "1008")->isEnabled());
    Ok(d);
    EXPECT_TRUE(d->isVisible()) << "a placeholder without its value";
    EXPECT_EQ(
        messages_.Texts(),
        std::vector<std::string>{"F\xFCr mind. einen der Platzhalter XXX, YYY und ZZZ fehlt noch eine Wertangabe!"});
    EXPECT_EQ(messages_.Messages().back().caption, "Platzhalter");
    QTest::keyClicks(In<QLineEdit>(d, "1098"), "38");
    Ok(d);
  });
  EXPECT_EQ(Zelle(237), "|0|E<t>CS<n>38|GE_38||[38@@@E<t>CS<n>XXX@GE_XXX]");
  EXPECT_NE(dialog_->model.GetGeoSeiteIds(kBeton).find("FLIESSKOEFF"), std::string::npos);

  // Opened again: the entry it was made from and its value; "nur Istwert
  // ermitteln" hides the lists.
  Bearbeite<CKategorieDlg>(237, [](CKategorieDlg* d) {
    EXPECT_EQ(In<CKategorieListBox>(d, "1083")->currentItem()->text(), "E<t>CS<n>XXX|GE_XXX");
    EXPECT_EQ(In<QLineEdit>(d, "1098")->text(), "38");
    In<QCheckBox>(d, "1074")->click();
    EXPECT_FALSE(In<CKategorieListBox>(d, "1083")->isVisible());
    Ok(d);
  });
  EXPECT_EQ(Zelle(237), "||NURERMITTELN|NURERMITTELN|");

  // Cancel keeps the cell.
  Bearbeite<CKategorieDlg>(237, [](CKategorieDlg* d) {
    In<QCheckBox>(d, "1074")->click();
    d->reject();
  });
  EXPECT_EQ(Zelle(237), "||NURERMITTELN|NURERMITTELN|");

  dialog_->accept();
  EXPECT_EQ(gespeichert_.FindAnforderung("0010", "FLIESSKOEFFIZIENT_KAT"), "||NURERMITTELN|NURERMITTELN|");
  EXPECT_NE(gespeichert_.FindAnforderung("0010", "GEOSEITE_IDS").find("FLIESSKOEFF"), std::string::npos);
}

TEST_F(GeometrieEditoren, TheGroupsOfTheFinesAndTheCrushedSurfaces) {
  Bearbeite<CKategorieDlg>(235, [](CKategorieDlg* d) {
    auto* gruppe = In<QComboBox>(d, "1000");
    EXPECT_TRUE(gruppe->isEnabled());
    EXPECT_EQ(gruppe->currentText().left(2), "fg") << "the stored group";
    EXPECT_EQ(In<CKategorieListBox>(d, "1083")->currentItem()->text(), "f<t>3<n>|LE_3");
    gruppe->setCurrentIndex(0);
    EXPECT_EQ(gruppe->currentText().left(2), "gg");
    Waehle(In<CKategorieListBox>(d, "1083"), "f<t>4<n>|LE_4");
    Ok(d);
  });
  EXPECT_EQ(GetField(Zelle(235), '|', 0), "gg");
  EXPECT_EQ(GetField(Zelle(235), '|', 2), "f<t>4<n>");

  Bearbeite<CKategorieDlg>(240, [](CKategorieDlg* d) {
    Waehle(In<CKategorieListBox>(d, "1083"), "C<t>90/1<n>|- GE_90 LE_1");
    Ok(d);
  });
  EXPECT_EQ(GetField(Zelle(240), '|', 3), "- GE_90 LE_1");
}

TEST_F(GeometrieEditoren, ThePrefixOfTheOverAndUndersizeCategory) {
  EXPECT_EQ(Zelle(210), "G<t>F<n>|85");
  Bearbeite<CKategorieUeberUnterDlg>(210, [](CKategorieUeberUnterDlg* d) {
    auto* liste = In<CKategorieListBox>(d, "4002");
    EXPECT_EQ(liste->count(), 6);
    EXPECT_EQ(liste->currentItem()->text(), "G<t>F<n>");
    Waehle(liste, "G<t>C<n>");
    Ok(d);
  });
  EXPECT_EQ(Zelle(210), "G<t>C<n>|85");
  // The D value gone: "?" (drawn red).
  dialog_->model.geometrie.SetZelle(dialog_->model.geometrie.ZeileVon(207), kBeton, "");
  dialog_->model.RefreshAbgeleiteteZellen();
  EXPECT_EQ(Zelle(210), "G<t>C<n>|?");
  // The empty entry clears the whole cell; OK without a choice does nothing.
  Bearbeite<CKategorieUeberUnterDlg>(210, [](CKategorieUeberUnterDlg* d) {
    auto* liste = In<CKategorieListBox>(d, "4002");
    liste->clearSelection();
    Ok(d);
    EXPECT_TRUE(d->isVisible());
    liste->setCurrentRow(0);
    Ok(d);
  });
  EXPECT_EQ(Zelle(210), "");
}

TEST_F(GeometrieEditoren, GeneralSieveRequirementsOfTheThreeKinds) {
  Bearbeite<CAllgSiebanforderungDlg>(211, [this](CAllgSiebanforderungDlg* d) {
    EXPECT_EQ(d->windowTitle(), "Siebanforderungen");
    EXPECT_FALSE(In<QCheckBox>(d, "1097")->isVisible()) << "Zwischensieb MDV: always printed";
    EXPECT_FALSE(In<QComboBox>(d, "1037")->isVisible());
    EXPECT_FALSE(In<QLineEdit>(d, "1088")->isEnabled());
    auto* sieb = In<QComboBox>(d, "1029");
    EXPECT_EQ(sieb->count(), 9);
    Ok(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Bitte noch Sieb ausw\xE4hlen!"});
    sieb->setCurrentIndex(sieb->findText("1"));
    In<QComboBox>(d, "1090")->setCurrentIndex(5);  // "-"
    QTest::keyClicks(In<QLineEdit>(d, "1088"), "40");
    QTest::keyClicks(In<QLineEdit>(d, "1089"), "60|");
    Ok(d);
  });
  EXPECT_EQ(Zelle(211), "1|1||40|SP|60;|1|0");

  Bearbeite<CAllgSiebanforderungDlg>(223, [this](CAllgSiebanforderungDlg* d) {
    EXPECT_TRUE(In<QCheckBox>(d, "1097")->isVisible());
    auto* zweites = In<QComboBox>(d, "1037");
    EXPECT_TRUE(zweites->isVisible());
    In<QComboBox>(d, "1029")->setCurrentIndex(In<QComboBox>(d, "1029")->findText("2"));
    zweites->setCurrentIndex(zweites->findText("1"));
    Ok(d);
    EXPECT_EQ(messages_.Texts().back(),
              "Das zweite Sieb muss 'gr\xF6\xDF"
              "er' sein als das erste!");
    zweites->setCurrentIndex(zweites->findText("4"));
    QTest::keyClicks(In<QLineEdit>(d, "1089"), "10");
    Ok(d);
  });
  EXPECT_EQ(Zelle(223), "1|2|4||LT|10|0|0");

  Bearbeite<CAllgSiebanforderungDlg>(217, [](CAllgSiebanforderungDlg* d) {
    In<QCheckBox>(d, "1091")->click();
    EXPECT_FALSE(In<QComboBox>(d, "1029")->isEnabled()) << "the inputs out of use";
    Ok(d);
  });
  EXPECT_EQ(Zelle(217), "0||||LT||0|0");
}

TEST_F(GeometrieEditoren, TheCellUnderThePointerIsFramedUntilItsEditorStarts) {
  CSuperListCtrl* liste = dialog_->Geometrie();
  const int row = Zeile(229);
  liste->scrollTo(liste->model()->index(row, 3 + kBeton));
  QApplication::processEvents();
  QTest::mouseMove(liste->viewport(), liste->ZellenRect(row + 1, kBeton).center());
  EXPECT_EQ(liste->HoverZelle(), liste->model()->index(row + 1, 3 + kBeton));
  QTest::mouseMove(liste->viewport(), liste->ZellenRect(row, kBeton).center());
  EXPECT_EQ(liste->HoverZelle(), liste->model()->index(row, 3 + kBeton)) << "the frame follows the pointer";
  Bearbeite<CZwSiebeKategorieDlg>(229, [liste](CZwSiebeKategorieDlg* d) {
    EXPECT_FALSE(liste->HoverZelle().isValid());
    d->reject();
  });
}

TEST_F(GeometrieEditoren, TheCategoryOfTheIntermediateSieves) {
  Bearbeite<CZwSiebeKategorieDlg>(229, [](CZwSiebeKategorieDlg* d) {
    auto* liste = In<CKategorieListBox>(d, "4002");
    EXPECT_EQ(liste->count(), 6);
    EXPECT_TRUE(liste->selectedItems().isEmpty());
    Waehle(liste, "G<t>25/15<n>");
    Ok(d);
  });
  EXPECT_EQ(Zelle(229), "G<t>25/15<n>");
}

TEST_F(GeometrieEditoren, QuestionsOfTheChartAndTheGrading) {
  const int beton = kBeton;
  struct {
    int id;
    MsgAnswer antwort;
    const char* zelle;
  } faelle[] = {{230, MsgAnswer::No, ""},      {230, MsgAnswer::Cancel, ""}, {230, MsgAnswer::Yes, "1"},
                {230, MsgAnswer::Cancel, "1"}, {232, MsgAnswer::No, ""},     {233, MsgAnswer::Yes, "1"}};
  for (const auto& f : faelle) {
    messages_.QueueAnswer(f.antwort);
    ClickCell(dialog_->Geometrie(), Zeile(f.id), beton, Center);
    EXPECT_EQ(Zelle(f.id), f.zelle) << f.id;
  }
  EXPECT_EQ(messages_.Texts()[0], "Soll das Siebliniendiagramm gedruckt werden?");
  EXPECT_EQ(messages_.Texts()[4],
            "Soll  \"Grobheit/Feinheit bei 0.5mm\"  ermittelt, kategorisiert und ausgegeben werden?");

  // Without a plant-typical grading only a warning.
  ClickCell(dialog_->Geometrie(), Zeile(236), beton, Center);
  EXPECT_EQ(messages_.Texts().back(),
            "Es ist noch keine \"Werktypische Kornszusammensetzung\" angegeben worden (siehe oben)!");
  EXPECT_EQ(Zelle(236), "");
  dialog_->model.material.SetValue("WERKTYP_KORNZUSAMMENSETZUNG", "2 40");
  messages_.QueueAnswer(MsgAnswer::Yes);
  ClickCell(dialog_->Geometrie(), Zeile(236), beton, Center);
  EXPECT_EQ(messages_.Texts().back(), "\"Werktypische Kornszusammensetzung\" (siehe oben) ist relevant?");
  EXPECT_EQ(Zelle(236), "1");

  // A specification that is not relevant opens nothing.
  const size_t bisher = messages_.Texts().size();
  ClickCell(dialog_->Geometrie(), Zeile(230), 0, Center);
  EXPECT_EQ(messages_.Texts().size(), bisher);
}

TEST_F(GeometrieEditoren, TheCompositionWithTheCategoriesOfItsConstituents) {
  Bearbeite<CComboauswahlDlg>(242, [](CComboauswahlDlg* d) {
    EXPECT_EQ(d->windowTitle(), "Stoffliche Zusammensetzung");
    auto* typ = In<QComboBox>(d, "4000");
    EXPECT_EQ(typ->count(), 5);
    EXPECT_EQ(typ->currentIndex(), -1);
    EXPECT_FALSE(In<QPushButton>(d, "1105")->isEnabled());
    typ->setCurrentIndex(4);
    EXPECT_TRUE(In<QPushButton>(d, "1105")->isEnabled());
    EXPECT_EQ(In<QLabel>(d, "1117")->text(), QString::fromUtf8("Kalksandstein, Mörtel u. ä."));
    bool kategorie = false;
    WhenShown<CKategorieDlg>(
        [](CKategorieDlg* k) {
          EXPECT_EQ(In<QLabel>(k, "1084")->text(), "rc_kat_bk");
          Waehle(In<CKategorieListBox>(k, "1082"), "|LE_XXX");
          QTest::keyClicks(In<QLineEdit>(k, "1098"), "5");
          Ok(k);
        },
        &kategorie);
    QTest::mouseClick(In<QPushButton>(d, "1105"), Qt::LeftButton);
    EXPECT_TRUE(kategorie);
    EXPECT_EQ(In<CMultiStatic>(d, "1129")->Text(), "") << "a requirement names no category";
    Ok(d);
  });
  EXPECT_EQ(Zelle(242), "{||ARS_2016_06|ARS_2016_06}{}{}{}{}{|1||LE_5||[5@@@@LE_XXX]}");

  Bearbeite<CComboauswahlDlg>(242, [](CComboauswahlDlg* d) {
    EXPECT_EQ(In<QComboBox>(d, "4000")->currentIndex(), 4);
    In<QComboBox>(d, "4000")->setCurrentIndex(1);
    EXPECT_TRUE(In<QLabel>(d, "1117")->text().isEmpty());
    Ok(d);
  });
  EXPECT_EQ(Zelle(242), "||RC_BAUSTOFFE|RC_BAUSTOFFE");
  dialog_->accept();
  EXPECT_EQ(gespeichert_.FindAnforderung("0010", "STOFFL_ZUSAMMENSETZUNG"), "||RC_BAUSTOFFE|RC_BAUSTOFFE");
}

}  // namespace
