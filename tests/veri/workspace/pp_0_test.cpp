/*
 * Drives the plant page in a real main window with clicks and key presses, then checks the page's
 * read-only fields, the bytes of the plant file and the captured messages. The fixture makes a
 * temporary installation with one demo plant, opens it in CVeriApp and builds the frame on top. An
 * action on a dialog is armed with WhenDialogOpens before the call that opens the dialog. Widgets
 * are found by object name, mostly a control number as text. Expected file text spells umlauts as
 * single bytes, while widget text goes through QString.
 */
#include "veri/workspace/ui/pp_0.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>

#include "common/messages.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/ui/main_frame.h"
#include "veri/ui/veri_view.h"
#include "veri/workspace/ui/auftraggeber_dlg.h"
#include "veri/workspace/ui/verteiler_dlg.h"
#include "veri/workspace/ui/werk_angaben_dlg.h"
#include "veri/workspace/ui/werte_listen_dlg.h"
#include "veri/workspace/veri_app.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// The page of the demo plant in its main window.
class PlantPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the frame: setPath does not affect QSettings objects that exist already.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 0, true));
    app_.InitPathsFrom(folder_.install);
    ASSERT_TRUE(app_.OpenPlant(folder_.PlantPath()));
    frame_ = std::make_unique<CMainFrame>(app_);
    frame_->ActivateFrame();
    page_ = frame_->View()->Page0();
    // The demo plant holds every value; these start empty here.
    for (const char* key : {"WERKSADRESSE", "PETROGR_TYP", "BRECHRUNDRCETC", "BOOL_NOTPGESTEIN", "TEXT1", "TEXT3"})
      app_.veriDatei.values.erase(key);
    // Erasing changes memory only. Without this save the file would keep the old values, and a
    // test that expects no WERKSADRESSE in it would fail.
    ASSERT_TRUE(app_.veriDatei.Save());
    // The page was filled before the values were erased, so it has to be filled again.
    page_->ShowVeriDaten();
  }
  // The frame refers to the app and goes first; `page_` dangles from then on. One test takes both
  // steps itself to read what the exit saved, so they have to bear being run twice.
  void TearDown() override {
    frame_.reset();
    app_.ExitInstance();
  }

  // A missing widget and one of another type both end in the failure. The empty result alone would
  // not do, as several tests expect an empty field.
  QString Shown(const char* id) {
    QWidget* field = page_->findChild<QWidget*>(id);
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(field)) return text->toPlainText();
    ADD_FAILURE() << "no field " << id;
    return {};
  }
  // Reads the plant's real path, not `app_.veriDatei.path`, which one test points elsewhere.
  std::string PlantFile() { return ReadBytes(folder_.PlantPath()); }
  // The CR LF pins the end of the value: HANDELSNAME=Isar would not match a line
  // HANDELSNAME=Isarkies.
  bool FileHolds(const std::string& line) { return PlantFile().find(line + "\r\n") != std::string::npos; }

  // Clicks the page's button and runs the action on the dialog it opens.
  template <typename Dialog>
  void OnDialog(const char* button, std::function<void(Dialog*)> act) {
    // Expectations inside `act` run only if the dialog opens, so without this flag a dead button
    // would pass unnoticed. It is read right after the click, so the dialog has to run within it.
    bool seen = false;
    WhenDialogOpens<Dialog>(act, &seen);
    QTest::mouseClick(page_->findChild<QPushButton*>(button), Qt::LeftButton);
    EXPECT_TRUE(seen) << button;
  }
  void ChangeAngaben(std::function<void(CAenderDlg*)> act) { OnDialog<CAenderDlg>("1009", act); }

  // Members are destroyed in reverse: the frame before the app, the app before the folder with its
  // files, this settings folder last.
  TempDir settings_;
  PlantFolder folder_;
  MessageCapture messages_;
  CVeriApp app_;
  std::unique_ptr<CMainFrame> frame_;
  CPP_0* page_ = nullptr;
};

TEST_F(PlantPageTest, TheReadOnlyFieldsGrowWithTheWindow) {
  frame_->resize(900, 640);
  // Lets the layout settle, otherwise the widths read next could be those of the old size.
  QApplication::processEvents();
  std::vector<int> before;
  for (const char* id : {"1008", "1015", "1030", "1027"}) before.push_back(page_->findChild<QWidget*>(id)->width());
  // The window gains 400 pixels, of which every field has to take at least 300.
  frame_->resize(1300, 700);
  QApplication::processEvents();
  int i = 0;
  for (const char* id : {"1008", "1015", "1030", "1027"})
    EXPECT_GE(page_->findChild<QWidget*>(id)->width(), before[static_cast<size_t>(i++)] + 300) << id;
}

TEST_F(PlantPageTest, ShowsThePlantWithItsButtonsAndKeepsFiveButtonsHidden) {
  EXPECT_EQ(Shown("1008"), "Kieswerk Nord");
  EXPECT_EQ(Shown("1033"), "Nordkies");
  EXPECT_EQ(Shown("1027"), "");
  EXPECT_TRUE(Shown("1021").startsWith("Nr.: 100")) << Shown("1021").toStdString();
  EXPECT_EQ(Shown("1029"), "Nein");
  // SetUp erased BOOL_NOTPGESTEIN, so this "Ja" comes from a missing value counting as 1.
  EXPECT_EQ(Shown("1032"), "Ja");
  EXPECT_TRUE(page_->findChild<QLineEdit*>("1008")->isReadOnly());
  EXPECT_TRUE(page_->findChild<QPlainTextEdit*>("1021")->isReadOnly());
  for (const char* id : {"1009", "1022", "1026", "1006", "1011", "1020"})
    EXPECT_TRUE(Find<QPushButton>(page_, id)->isVisible()) << id;
  for (const char* id : {"1019", "1018", "1012", "1013", "1028"})
    EXPECT_FALSE(Find<QPushButton>(page_, id)->isVisible()) << id;
  EXPECT_FALSE(Find<QPushButton>(page_, "1018")->isEnabled());
  EXPECT_FALSE(Find<QLabel>(page_, "labelFreierText")->isVisible());
  EXPECT_EQ(Find<QPushButton>(page_, "1011")->text(), QString::fromUtf8("Lagerstätte / Petr. Beurteilung"));
}

TEST_F(PlantPageTest, ThePlantAddressIsStoredWithBarsAndShownAsOneLine) {
  OnDialog<CWerksadresseDlg>("1026", [](CWerksadresseDlg* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Werksadresse");
    Type(dialog, "1007", "Kieswerk");
    Type(dialog, "1009", "Hauptstr. 1");
    Type(dialog, "1010", "12345");
    Type(dialog, "1011", "Musterstadt");
    // Button "1" confirms a dialog, "2" cancels it.
    Click(dialog, "1");
  });
  // The second field, 1008, was left empty but keeps its place between two bars; a bar also
  // follows the last field.
  EXPECT_TRUE(FileHolds("WERKSADRESSE=Kieswerk||Hauptstr. 1|12345|Musterstadt|")) << PlantFile();
  // Empty fields are left out here, and only a blank joins postcode and town.
  EXPECT_EQ(Shown("1027"), "Kieswerk, Hauptstr. 1, 12345 Musterstadt");

  // Reopened with the fields; a typed "|" and "¥" cannot move them.
  OnDialog<CWerksadresseDlg>("1026", [](CWerksadresseDlg* dialog) {
    EXPECT_EQ(Text(dialog, "1007"), "Kieswerk");
    EXPECT_EQ(Text(dialog, "1008"), "");
    EXPECT_EQ(Text(dialog, "1011"), "Musterstadt");
    // (QTest types ASCII only.)
    Find<QLineEdit>(dialog, "1008")->insert(QString::fromUtf8("Nord|Süd ¥"));
    Click(dialog, "1");
  });
  // The typed bar is stored as ";", so the address still splits into five fields. The literal is
  // split after \xFC because the "d" behind it is a hex digit and would be read as part of the
  // escape.
  EXPECT_TRUE(
      FileHolds("WERKSADRESSE=Kieswerk|Nord;S\xFC"
                "d \xA5|Hauptstr. 1|12345|Musterstadt|"))
      << PlantFile();

  // Cancel changes nothing.
  const std::string before = PlantFile();
  OnDialog<CWerksadresseDlg>("1026", [](CWerksadresseDlg* dialog) {
    Type(dialog, "1007", "Anders");
    Click(dialog, "2");
  });
  EXPECT_EQ(PlantFile(), before);
  EXPECT_EQ(Shown("1027"), QString::fromUtf8("Kieswerk, Nord;Süd ¥, Hauptstr. 1, 12345 Musterstadt"));
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(PlantPageTest, RecyclingShowsTheEnvironmentAtOnceAndNeinRemovesItFromTheFile) {
  ChangeAngaben([](CAenderDlg* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Angaben ändern"));
    EXPECT_EQ(Text(dialog, "1008"), "Kieswerk Nord");
    EXPECT_TRUE(Find<QCheckBox>(dialog, "1370")->isChecked()) << "a missing BOOL_NOTPGESTEIN counts as 1";
    auto* rc = Find<QComboBox>(dialog, "1004");
    EXPECT_EQ(rc->currentText(), "Nein");
    EXPECT_FALSE(Find<QLabel>(dialog, "1140")->isVisible());
    EXPECT_FALSE(Find<QPlainTextEdit>(dialog, "1147")->isVisible());
    rc->setCurrentIndex(rc->findText("Ja"));
    EXPECT_TRUE(Find<QLabel>(dialog, "1140")->isVisible());
    EXPECT_EQ(Find<QLabel>(dialog, "1140")->text(), QString::fromUtf8("Umweltverträglichkeit nach:"));
    auto* umwelt = Find<QPlainTextEdit>(dialog, "1147");
    ASSERT_TRUE(umwelt->isVisible());
    QTest::keyClicks(umwelt, "LAGA M 20");
    QTest::keyClick(umwelt, Qt::Key_Return);
    QTest::keyClicks(umwelt, "TL Gestein  ");
    Type(dialog, "1009", "Isarkies");
    Click(dialog, "1");
  });
  EXPECT_TRUE(FileHolds("BOOL_RCWERK=1"));
  EXPECT_TRUE(FileHolds("BOOL_NOTPGESTEIN=1")) << "written although the box was not touched";
  EXPECT_TRUE(FileHolds("HANDELSNAME=Isarkies"));
  // The line break becomes {{CR}}, which keeps the value on one line of the file, and the two
  // blanks typed at the end are dropped.
  EXPECT_TRUE(FileHolds("UMWELTVERTRAEGLICHKEIT_NACH=LAGA M 20{{CR}}TL Gestein")) << PlantFile();
  EXPECT_EQ(Shown("1029"), "Ja");
  EXPECT_EQ(Shown("1030"), "LAGA M 20\nTL Gestein");
  EXPECT_EQ(Shown("1033"), "Isarkies");

  ChangeAngaben([](CAenderDlg* dialog) {
    EXPECT_EQ(Find<QPlainTextEdit>(dialog, "1147")->toPlainText(), "LAGA M 20\nTL Gestein");
    EXPECT_TRUE(Find<QLabel>(dialog, "1140")->isVisible());
    auto* rc = Find<QComboBox>(dialog, "1004");
    rc->setCurrentIndex(rc->findText("Nein"));
    EXPECT_FALSE(Find<QLabel>(dialog, "1140")->isVisible());
    // The box is still checked from the first round, so this click stores 0.
    QTest::mouseClick(Find<QCheckBox>(dialog, "1370"), Qt::LeftButton);
    Click(dialog, "1");
  });
  // Searched without "=": the key itself has to be gone, not just its value.
  EXPECT_EQ(PlantFile().find("UMWELTVERTRAEGLICHKEIT_NACH"), std::string::npos) << PlantFile();
  EXPECT_TRUE(FileHolds("BOOL_RCWERK=0"));
  EXPECT_TRUE(FileHolds("BOOL_NOTPGESTEIN=0"));
  EXPECT_EQ(Shown("1029"), "Nein");
  EXPECT_EQ(Shown("1032"), "Nein");
  EXPECT_EQ(Shown("1030"), "");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(PlantPageTest, ANewPetrographicTypeIsRememberedInThePlantsStoreAfterExit) {
  const std::string store =
      folder_.data + "/#daten/#comboboxtexte/" + std::string(PlantFolder::kPlantId) + ".veri.comboboxtexte";
  // Cancel remembers nothing.
  ChangeAngaben([](CAenderDlg* dialog) {
    QTest::keyClicks(Find<QComboBox>(dialog, "1018")->lineEdit(), "Granit");
    Click(dialog, "2");
  });
  EXPECT_FALSE(app_.comboboxTexte.IsModified());

  ChangeAngaben([](CAenderDlg* dialog) {
    QTest::keyClicks(Find<QComboBox>(dialog, "1018")->lineEdit(), "Basalt");
    QTest::keyClicks(Find<QComboBox>(dialog, "1003")->lineEdit(), "Brechkorn");
    Click(dialog, "1");
  });
  EXPECT_TRUE(FileHolds("PETROGR_TYP=Basalt"));
  EXPECT_EQ(Shown("1010"), "Basalt");
  EXPECT_EQ(Shown("1025"), "Brechkorn");

  // The next opening offers it.
  ChangeAngaben([](CAenderDlg* dialog) {
    auto* box = Find<QComboBox>(dialog, "1018");
    EXPECT_EQ(box->currentText(), "Basalt");
    // The current text could come from the plant file alone; this proves that the list holds the
    // entry too.
    EXPECT_NE(box->findText("Basalt"), -1);
  });

  // Same order as in TearDown. The store is read only after ExitInstance, when the remembered
  // texts have to be on disk.
  frame_.reset();
  app_.ExitInstance();
  const std::string saved = ReadBytes(store);
  EXPECT_NE(saved.find("[PETROGR_TYP][Basalt]"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[BRECHRUNDRCETC][Brechkorn]"), std::string::npos) << saved;
}

TEST_F(PlantPageTest, ATwoLineDepositTextIsStoredWithAMarkerAndShownAsTwoLines) {
  OnDialog<CTexteDlg>("1011", [](CTexteDlg* dialog) {
    auto* tabs = Find<QListWidget>(dialog, "1009");
    ASSERT_EQ(tabs->count(), 9);
    EXPECT_EQ(tabs->item(0)->text(), "1. Charakterisierung des Vorkommens");
    EXPECT_EQ(tabs->item(8)->text(), "9. Umweltangaben");
    auto* edit = Find<QPlainTextEdit>(dialog, "8001");
    QTest::keyClicks(edit, "line1");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "line2   ");
    EXPECT_TRUE(dialog->isVisible()) << "Enter breaks the line";
    // One editor serves all nine rows. Changing the row has to keep the text of the row left and
    // load that of the new one; row 0 is TEXT1, row 2 is TEXT3.
    tabs->setCurrentRow(2);
    EXPECT_EQ(edit->toPlainText(), "");
    QTest::keyClicks(edit, "Kalkstein");
    tabs->setCurrentRow(0);
    EXPECT_EQ(edit->toPlainText(), "line1\nline2");
    tabs->setCurrentRow(2);
    EXPECT_EQ(edit->toPlainText(), "Kalkstein");
    Click(dialog, "1");
  });
  EXPECT_TRUE(FileHolds("TEXT1=line1{{CR}}line2")) << PlantFile();
  EXPECT_TRUE(FileHolds("TEXT3=Kalkstein")) << PlantFile();

  OnDialog<CTexteDlg>("1011", [](CTexteDlg* dialog) {
    EXPECT_EQ(Find<QPlainTextEdit>(dialog, "8001")->toPlainText(), "line1\nline2");
    // A soft line break would give the same plain text but only one block.
    EXPECT_EQ(Find<QPlainTextEdit>(dialog, "8001")->document()->blockCount(), 2);
    Click(dialog, "2");
  });
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(PlantPageTest, TheChosenClientIsStoredAndShown) {
  OnDialog<CAuftraggeberDlg>("1022", [](CAuftraggeberDlg* dialog) {
    auto* list = Find<QTableWidget>(dialog, "4002");
    for (int row = 0; row < list->rowCount(); ++row)
      if (list->item(row, 0)->text() == "1003") list->selectRow(row);
    Click(dialog, "1");
  });
  EXPECT_TRUE(
      FileHolds("AUFTRAGGEBERADRESSE=1003|Betonwerk Rottal{{CR}}Niederlassung Eggenfelden|"
                "Pfarrkirchener Str. 40|84307|Eggenfelden|202301091410N"))
      << PlantFile();
  // The street is left out, and the {{CR}} within the name turns into a comma.
  EXPECT_EQ(Shown("1021"), "Nr.: 1003, Betonwerk Rottal, Niederlassung Eggenfelden, 84307 Eggenfelden");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(PlantPageTest, VerteilerEditsThePlantsDefaultTableAndSavesAlsoOnCancel) {
  OnDialog<CVerteilerDlg>("1020", [](CVerteilerDlg* dialog) {
    EXPECT_EQ(Text(dialog, CVerteilerDlg::ObenId(0)), "Auftraggeber");
    EXPECT_EQ(Text(dialog, CVerteilerDlg::UntenId(0)), "1-fach");
    Type(dialog, CVerteilerDlg::ObenId(1), "");
    Type(dialog, CVerteilerDlg::ObenId(3), "Labor");
    Type(dialog, CVerteilerDlg::UntenId(3), "2-fach");
    Click(dialog, "1");
  });
  // "@" joins the two cells of a column, "|" the columns. Column 1 lost its upper text and is
  // dropped with its lower one, so the columns behind it move up.
  EXPECT_TRUE(
      FileHolds("VERTEILER=Auftraggeber@1-fach|Fremd\xFC"
                "berwachung@1-fach|Labor@2-fach"))
      << PlantFile();

  // Cancel keeps the table and still rewrites the file.
  fs::remove(folder_.PlantPath());
  // The file was just deleted, so finding it afterwards proves that Cancel writes it too.
  OnDialog<CVerteilerDlg>("1020", [](CVerteilerDlg* dialog) {
    Type(dialog, CVerteilerDlg::ObenId(0), "Anders");
    Click(dialog, "2");
  });
  EXPECT_TRUE(
      FileHolds("VERTEILER=Auftraggeber@1-fach|Fremd\xFC"
                "berwachung@1-fach|Labor@2-fach"))
      << PlantFile();
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(PlantPageTest, AFailedSaveIsToldAndTheChangeIsWrittenWithTheNextSave) {
  const std::string path = app_.veriDatei.path;
  // The folder does not exist, so the save fails while the real plant file stays as it was.
  app_.veriDatei.path = folder_.dir / "kein Ordner/#werk.veri";
  OnDialog<CWerksadresseDlg>("1026", [](CWerksadresseDlg* dialog) {
    Type(dialog, "1007", "Kieswerk");
    Click(dialog, "1");
  });
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Messages()[0].text.find("konnte nicht gespeichert werden"), std::string::npos);
  EXPECT_EQ(Shown("1027"), "Kieswerk,  ") << "kept in memory";
  EXPECT_EQ(PlantFile().find("WERKSADRESSE"), std::string::npos);

  app_.veriDatei.path = path;
  // A different dialog saves now. The file gets all values held in memory, so the address that
  // failed before is written along with TEXT1.
  OnDialog<CTexteDlg>("1011", [](CTexteDlg* dialog) {
    QTest::keyClicks(Find<QPlainTextEdit>(dialog, "8001"), "Kies");
    Click(dialog, "1");
  });
  EXPECT_TRUE(FileHolds("WERKSADRESSE=Kieswerk|||||"));
  EXPECT_TRUE(FileHolds("TEXT1=Kies"));
  EXPECT_EQ(messages_.Messages().size(), 1u);
}

TEST_F(PlantPageTest, TheHiddenButtonsOpenTheirDialogsOnThePlantsValues) {
  bool seen = false;
  WhenDialogOpens<CProdGangDlg>(
      [](CProdGangDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Beschreibung des Produktionsganges");
        auto* edit = Find<QPlainTextEdit>(dialog, "8001");
        QTest::keyClicks(edit, "Brechen");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "Sieben ");
        // The blank and the line break at the end must both vanish from the stored value.
        QTest::keyClick(edit, Qt::Key_Return);
        Click(dialog, "1");
      },
      &seen);
  // The button is hidden, so its handler is called directly instead of clicking.
  page_->OnProdGang();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(FileHolds("RC_PRODGANG=Brechen{{CR}}Sieben")) << PlantFile();

  // The flag is shared by the four dialogs and has to be cleared before each, or an earlier one
  // would answer for it.
  seen = false;
  WhenDialogOpens<CRCAnlageDlg>(
      [](CRCAnlageDlg* dialog) {
        Type(dialog, "1016", "Landshut|Nord");
        QTest::keyClicks(Find<QComboBox>(dialog, "1005")->lineEdit(), "Betonbruch");
        Find<QComboBox>(dialog, "1004")->setCurrentIndex(1);
        QTest::keyClicks(Find<QPlainTextEdit>(dialog, "1045"), "keine");
        Click(dialog, "1");
      },
      &seen);
  page_->OnRCAnlage();
  EXPECT_TRUE(seen);
  // Untouched fields stay as empty places between the bars, so each value keeps its position. The
  // typed bar becomes ";" here too.
  EXPECT_TRUE(FileHolds("RC_ANLAGE=Landshut;Nord||||||Betonbruch|||||||||nein|keine")) << PlantFile();

  seen = false;
  WhenDialogOpens<CPsvDlg>([](CPsvDlg* dialog) { Click(dialog, "1"); }, &seen);
  page_->OnPsvWerte();
  EXPECT_TRUE(seen);
  seen = false;
  // An empty action: only the opening is checked.
  WhenDialogOpens<CSchlagDlg>([](CSchlagDlg*) {}, &seen);
  page_->OnSchlagWerte();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(messages_.Empty());
}

}  // namespace
