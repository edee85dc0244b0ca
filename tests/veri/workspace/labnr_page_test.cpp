/*
 * The lab-number page runs here with real widgets over a demo plant in a temporary folder. A test
 * opens the plant, shows the page, registers what to do in the next dialog and then clicks a
 * button; afterwards it compares the list, the records in memory, the index and the files on disk.
 * Messages are captured, and answers to questions are queued before the click. The last two tests
 * need no plant: they paint a status cell into an image at several screen scales and measure the
 * separators in device pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <functional>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/column_widths.h"
#include "common/ui/datum_edit.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/small_controls.h"
#include "common/ui/x_dlg.h"
#include "common/unlesbare_datei.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"
#include "tests/support/when_open.h"
#include "tests/veri/workspace/neue_nummer.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/specs/ui/materialien_dlg.h"
#include "veri/workspace/labnr_liste.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/ui/labnr_auswahl_dlg.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"
#include "veri/workspace/ui/labor_nr_allgemeines_dlg.h"
#include "veri/workspace/ui/labor_nr_neu_dlg.h"
#include "veri/workspace/ui/pp_1.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WhenOpen;
using testing_support::WhenShown;
using testing_support::WriteBytes;

// The folder exists before Open, so a test can place files in it that the plant finds when it is
// opened. The list pointer belongs to the page and is valid only as long as that page lives.
class LabNrPageTest : public ::testing::Test {
 protected:
  // Column widths and the sort order are kept in the settings. Pointing them to a temporary folder
  // gives each test a first start and leaves the settings of the user alone.
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
  }

  // Opens the demo plant with that many numbers and shows its page.
  void Open(int laborNummern = 3) {
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", laborNummern, true));
    // The paths have to be set from the installation before the plant is opened, and the page is
    // built last because it reads the numbers of the opened plant.
    app_.InitPathsFrom(folder_.install);
    ASSERT_TRUE(app_.OpenPlant(folder_.PlantPath()));
    ShowPage();
  }

  void ShowPage() {
    page_ = std::make_unique<CPP_1>(app_, nullptr);
    // The least column widths add up to 870 pixels, so 1200 leaves the columns in view, and clicks
    // computed from a cell land on it.
    page_->resize(1200, 500);
    page_->show();
    list_ = page_->List();
  }

  // A new page, as after a restart of the program (the sort offsets start at 0 again).
  void Restart() {
    // The old page goes first, so that what it keeps is stored before the new one reads it. Until
    // ShowPage sets it again, the list pointer is dangling.
    page_.reset();
    app_.laborNrSortierung = {};
    ShowPage();
  }

  // Controls carry their numeric id as object name. When the button opens a dialog, the click
  // returns after that dialog is closed, so the handler for the dialog must be registered
  // beforehand.
  void Click(const char* id) { QTest::mouseClick(page_->findChild<QPushButton*>(id), Qt::LeftButton); }

  // The column's texts in the order shown.
  std::vector<std::string> Column(int column) const {
    // Reading through the sort model gives the order on the screen. The text is turned into code
    // page 1252 because the records hold their values in it.
    std::vector<std::string> texts;
    for (int row = 0; row < list_->SortModel()->rowCount(); ++row)
      texts.push_back(platform::ToCp1252(list_->SortModel()->index(row, column).data().toString()));
    return texts;
  }

  std::vector<std::string> Numbers(bool reversed = false) const {
    // Takes the order in which the application holds the numbers, newest last; reversed, it is the
    // order of a list without sorting.
    std::vector<std::string> numbers;
    for (const auto& record : app_.laborNummern) numbers.push_back(record->GetValue("LABORNUMMER"));
    if (reversed) std::reverse(numbers.begin(), numbers.end());
    return numbers;
  }

  std::vector<std::string> ShownNumbers() const {
    std::vector<std::string> numbers;
    // A shown row is not a row of the model once the list is sorted, so SourceRow translates it.
    // The number comes from the record and thus lacks the year that column 1 shows.
    for (int row = 0; row < list_->SortModel()->rowCount(); ++row)
      numbers.push_back(list_->Model()->Record(list_->SourceRow(row))->GetValue("LABORNUMMER"));
    return numbers;
  }

  void ClickHeader(int column) {
    QHeaderView* header = list_->header();
    // The middle of the section is hit, since a press near its edge would start a change of width
    // instead of a sort.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }

  QRect CellRect(int viewRow, int column) const {
    // The rectangle is in coordinates of the viewport, so clicks and pixels taken from it must use
    // the viewport too, not the list.
    return list_->visualRect(list_->SortModel()->index(viewRow, column));
  }

  // In the open new-number dialog: chooses the material shown in that row.
  static void ChooseMaterial(CLaborNrNeuDlg* dialog, int row) {
    bool seen = false;
    // This handler only picks the row and does not close the choice itself, unlike the WhenShown
    // handlers below, which press OK or reject. Its flag may be a local variable because the click
    // returns after the choice has closed.
    WhenOpen<CMaterialienDlg>(
        [row](CMaterialienDlg* choice) {
          auto* materials = choice->findChild<QTreeWidget*>("4002");
          materials->setCurrentItem(materials->topLevelItem(row));
        },
        &seen);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1012"), Qt::LeftButton);
    EXPECT_TRUE(seen);
  }

  // "Neu" with the number and the first material: OK is refused while the
  // stray at `stray` stands there; once it is removed, OK gives the number.
  void NewNumberGivenOnceRemoved(const std::string& nummer, const std::string& stray) {
    bool seen = false;
    // Both clicks on OK happen in the same open dialog, which shows that the stray is looked for
    // again at the second OK and not remembered from the first.
    WhenShown<CLaborNrNeuDlg>(
        [&](CLaborNrNeuDlg* dialog) {
          QTest::keyClicks(NumberEdit(dialog), QString::fromStdString(nummer));
          ChooseMaterial(dialog, 0);
          QTest::mouseClick(Ok(dialog), Qt::LeftButton);
          EXPECT_TRUE(dialog->isVisible()) << "refused while the stray stands there";
          fs::remove(stray);
          QTest::mouseClick(Ok(dialog), Qt::LeftButton);
          EXPECT_FALSE(dialog->isVisible()) << "given once it is removed";
          // A dialog left open would keep the click on "Neu" from returning, and the test would
          // hang.
          if (dialog->isVisible()) dialog->reject();
        },
        &seen);
    Click("1010");
    ASSERT_TRUE(seen);
  }

  static CRestrictEdit* NumberEdit(QWidget* dialog) { return dialog->findChild<CRestrictEdit*>("1011"); }
  static QPushButton* Ok(QWidget* dialog) { return dialog->findChild<QPushButton*>("1"); }

  std::vector<std::string> Index() const {
    std::vector<std::string> names;
    // The index is read from disk, so it shows what a restart would find.
    EXPECT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
    return names;
  }

  // Members are destroyed in reverse order: the page goes before the application it refers to, and
  // the temporary folders go last.
  testing_support::TempDir settings_;
  PlantFolder folder_;
  MessageCapture messages_;
  CVeriApp app_;
  std::unique_ptr<CPP_1> page_;
  CLabNrListCtrl* list_ = nullptr;
};

TEST_F(LabNrPageTest, ListsEveryNumberLastFirstWithItsColumns) {
  Open();
  EXPECT_EQ(page_->objectName(), "CPP_1");
  EXPECT_EQ(list_->objectName(), "4002");
  const char* buttons[][2] = {{"1010", "Neu"},
                              {"1011", "Bearbeiten"},
                              {"1012", "Löschen"},
                              {"1013", "Material aktualisieren"},
                              {"1014", "Duplizieren"}};
  for (const auto& [id, text] : buttons)
    EXPECT_EQ(page_->findChild<QPushButton*>(id)->text(), QString::fromUtf8(text)) << id;

  // Nothing has been sorted yet, so the newest number stands on top.
  EXPECT_EQ(ShownNumbers(), Numbers(true));
  const char* headers[] = {"", "Jahr/Lab.-Nr.", "Datum der Probenahme", "Material", "Stand", "Bemerkungen"};
  // The first time, at least the template's widths, wider where the font's
  // header or the numbers need it.
  const int widths[] = {20, 150, 150, 200, 100, 250};
  for (int column = 0; column < 6; ++column) {
    EXPECT_EQ(list_->SortModel()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    EXPECT_GE(list_->header()->sectionSize(column), widths[column]);
    // The width needed is measured with the font in use, which may ask for more than the fixed
    // least widths.
    EXPECT_GE(list_->header()->sectionSize(column), ColumnWidthNeeded(list_, list_->header(), column)) << column;
  }
  const CLaborNr& last = *app_.laborNummern.back();
  const std::string datum = last.GetValue("PROBENAHME_DATUM");
  EXPECT_EQ(Column(1)[0], last.GetValue("PROBENAHME_JAHR") + "/" + last.GetValue("LABORNUMMER"));
  // The stored date is year, month and day without separators: 20230415 is cut at 6, 4 and 0 into
  // 15.04.2023.
  EXPECT_EQ(Column(2)[0], datum.substr(6, 2) + "." + datum.substr(4, 2) + "." + datum.substr(0, 4));
  EXPECT_EQ(Column(3)[0], last.GetValue("MATERIALBEZEICHNUNG"));
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(LabNrPageTest, NeuCreatesTheNumberWithItsFileIndexEntryAndRow) {
  // Starting without numbers makes the counts and the index entry below belong to the new number
  // alone.
  Open(0);
  bool seen = false;
  std::string materialText;
  WhenShown<CLaborNrNeuDlg>(
      [&](CLaborNrNeuDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Neue Labornummer");
        EXPECT_TRUE(NumberEdit(dialog)->isEnabled());
        EXPECT_TRUE(dialog->findChild<QPushButton*>("1012")->isEnabled());
        // The number alone is not enough: OK becomes available after the material is chosen.
        EXPECT_FALSE(Ok(dialog)->isEnabled()) << "OK waits for a material";
        QTest::keyClicks(NumberEdit(dialog), "23-001");
        ChooseMaterial(dialog, 0);
        materialText = platform::ToCp1252(dialog->findChild<QLineEdit*>("1008")->text());
        EXPECT_FALSE(materialText.empty());
        EXPECT_FALSE(dialog->findChild<QLineEdit*>("1009")->text().isEmpty());
        EXPECT_TRUE(Ok(dialog)->isEnabled());
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
      },
      &seen);
  Click("1010");
  ASSERT_TRUE(seen);
  // The text behind the check is evaluated only when the check fails, and then there is a message
  // to show.
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0];

  ASSERT_EQ(app_.laborNummern.size(), 1u);
  const std::string path = app_.laborNummern[0]->GetPath();
  const std::string name = fs::path(path).filename().string();
  EXPECT_EQ(path, folder_.LaborNrFolder() + "/" + name);
  // One "#", 12 digits and the 6 characters of ".labnr" make 19. The next check finds the first
  // character that is no digit at 13, so positions 1 to 12 are digits.
  EXPECT_EQ(name.size(), 19u) << "#<12 digits>.labnr";
  EXPECT_EQ(name.find_first_not_of("0123456789", 1), 13u);
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("LABORNUMMER=23-001\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(std::string("VERI_ID=") + PlantFolder::kPlantId + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("MATERIALBEZEICHNUNG=" + materialText + "\r\n"), std::string::npos);
  // The index names the file without its folder.
  EXPECT_EQ(Index(), std::vector<std::string>{name});
  EXPECT_EQ(ShownNumbers(), std::vector<std::string>{"23-001"});
  // The selected record is compared by address: the row must stand for the very object that the
  // application holds, not for a copy.
  EXPECT_EQ(list_->SelectedRecord(), app_.laborNummern[0].get()) << "the new row is selected";
  EXPECT_EQ(Column(3)[0], materialText);
}

TEST_F(LabNrPageTest, ATakenEmptyOrForbiddenNumberKeepsTheDialogOpen) {
  Open();
  const std::string refusals[][2] = {{"23-001", "Die Labornummer ist bereits vergeben!"},
                                     {"", "Angaben sind unvollständig!"_cp},
                                     {"  ", "Angaben sind unvollständig!"_cp},
                                     // Text set around the edit's filter is checked again.
                                     {"24]001", "Die Labornummer enthält unzulässige Zeichen!"_cp},
                                     {"24|001", "Die Labornummer enthält unzulässige Zeichen!"_cp}};
  bool seen = false;
  WhenShown<CLaborNrNeuDlg>(
      [&](CLaborNrNeuDlg* dialog) {
        ChooseMaterial(dialog, 1);
        CRestrictEdit* edit = NumberEdit(dialog);
        // The clipboard holds a bracket, a bar and a line break. They are filtered out of
        // "24]0|0\n1", which leaves "24001".
        QApplication::clipboard()->setText("24]0|0\n1");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "24001") << "pasted text is filtered like typed text";
        // SetText goes past the filter of the edit, so OK has to check for itself. Each refusal
        // leaves the dialog open, and so the next case can be tried in it.
        for (const auto& [nummer, message] : refusals) {
          edit->SetText(nummer);
          QTest::mouseClick(Ok(dialog), Qt::LeftButton);
          EXPECT_TRUE(dialog->isVisible()) << nummer;
        }
        dialog->reject();
      },
      &seen);
  Click("1010");
  ASSERT_TRUE(seen);
  // One message for each refused text, in the same order; the paste before them causes none.
  ASSERT_EQ(messages_.Messages().size(), std::size(refusals));
  for (size_t i = 0; i < std::size(refusals); ++i) {
    const Message& message = messages_.Messages()[i];
    // Only the beginning is compared, as long as the expected text, because the message may go on
    // after it.
    EXPECT_EQ(message.text.substr(0, refusals[i][1].size()), refusals[i][1]) << refusals[i][0];
    EXPECT_EQ(message.caption, "neue Labornummer");
    EXPECT_EQ(message.icon, MsgIcon::Error);
  }
  // Neither the list in memory nor the index on disk has grown.
  EXPECT_EQ(app_.laborNummern.size(), 3u);
  EXPECT_EQ(Index().size(), 3u);
}

// A stray that keeps new numbers back (an empty file no index names) is
// asked after again at each OK of "Neue Labornummer": removed while veri is
// open, it keeps nothing back, and the number is created.
TEST_F(LabNrPageTest, ANewNumberIsGivenOnceTheStrayThatKeptItBackIsRemoved) {
  // The stray is placed before the plant is opened, because the opening is what first reports it.
  const std::string stray = folder_.LaborNrFolder() + "/#991231235959.labnr";
  WriteBytes(stray, "");
  Open();
  ASSERT_EQ(messages_.Messages().size(), 1u) << "told at the start";
  NewNumberGivenOnceRemoved("24-001", stray);
  // One message came at the start and one from the refused OK; the second OK adds none.
  ASSERT_EQ(messages_.Messages().size(), 2u);
  EXPECT_EQ(messages_.Messages()[1].text.rfind(
                "Es kann zurzeit keine neue Labornummer vergeben werden: die Datei \"#991231235959.labnr\" ", 0),
            0u)
      << messages_.Messages()[1].text;
  EXPECT_EQ(app_.laborNummern.size(), 4u);
  EXPECT_EQ(app_.laborNummern.back()->GetValue("LABORNUMMER"), "24-001");
  EXPECT_EQ(Index().size(), 4u);
}

// A number that a stray holds (a file that holds only "LABORNUMMER=...", a
// file far too large whose beginning gives a number) is refused naming the
// file that holds it; once that file is removed, the same open veri gives
// the number.
TEST_F(LabNrPageTest, ANumberAStrayHoldsIsRefusedNamingItAndGivenOnceItIsRemoved) {
  // Each case places its own file and names the number it holds. The flag chooses which reason the
  // refusal must give: too large or incomplete.
  const struct {
    const char* what;
    std::string nummer, name;
    std::function<void(const std::string& path)> place;
    bool zuGross;
  } strays[] = {
      {"a file that holds only its number", "99-999", "#991231235959.labnr",
       [](const std::string& path) { WriteBytes(path, "LABORNUMMER=99-999\r\n"); }, false},
      {"a file far too large whose beginning gives a number", "99-998", "#991231235958.labnr",
       [](const std::string& path) {
         WriteBytes(path, std::string("VERI_ID=") + PlantFolder::kPlantId + "\r\nLABORNUMMER=99-998\r\n");
         // Enlarging the file to 40 MiB keeps its first bytes, so the number at the beginning can
         // still be read although the file is too large to be loaded.
         fs::resize_file(path, std::uintmax_t{40} << 20);
       },
       true},
  };
  for (const auto& stray : strays) stray.place(folder_.LaborNrFolder() + "/" + stray.name);
  Open();
  ASSERT_EQ(messages_.Messages().size(), 1u) << "told at the start";
  // The second stray still stands while the first number is given, so a stray with a known number
  // blocks that number and not the others.
  for (const auto& stray : strays) {
    SCOPED_TRACE(stray.what);
    const std::string path = folder_.LaborNrFolder() + "/" + stray.name;
    const std::string refused =
        InDateiVergeben(stray.nummer, stray.name, stray.zuGross ? ZuGrossGrund(path) : UnvollstaendigGrund());
    // The count is taken before the helper runs, so that exactly one new message per stray can be
    // required, whatever came before.
    const size_t told = messages_.Messages().size();
    NewNumberGivenOnceRemoved(stray.nummer, path);
    ASSERT_EQ(messages_.Messages().size(), told + 1);
    EXPECT_EQ(messages_.Messages().back().text, refused);
    EXPECT_EQ(app_.laborNummern.back()->GetValue("LABORNUMMER"), stray.nummer);
    const std::vector<std::string> shown = ShownNumbers();
    EXPECT_NE(std::find(shown.begin(), shown.end(), stray.nummer), shown.end()) << "listed";
  }
  // Three numbers of the demo plant and the two given here; the strays themselves are not entered.
  EXPECT_EQ(Index().size(), 5u);
}

TEST_F(LabNrPageTest, SortingByMaterialTwiceIsKeptAcrossARestart) {
  Open();
  // The expected order is sorted from the shown texts, so the test does not depend on which
  // materials the demo plant has.
  std::vector<std::string> materials = Column(3);
  std::sort(materials.begin(), materials.end());
  ClickHeader(3);
  EXPECT_EQ(Column(3), materials) << "the first click sorts A to Z";
  // 103 stands for column 3 ascending, and the bare 3 after the second click for descending.
  EXPECT_EQ(list_->sortInfo, 103);
  ClickHeader(3);
  std::reverse(materials.begin(), materials.end());
  EXPECT_EQ(Column(3), materials) << "the second Z to A";
  EXPECT_EQ(platform::OpenSettings()->value("LaborNrListe/iSortInfo").toInt(), 3) << "saved at once";

  // An odd width that neither the least widths nor the font would produce by chance.
  list_->header()->resizeSection(5, 321);
  Restart();
  // The stored sort info brings back the descending order, but the direction for the next click
  // starts afresh, so the click below sorts ascending and not the other way.
  EXPECT_EQ(list_->sortInfo, 3);
  EXPECT_EQ(Column(3), materials);
  EXPECT_EQ(list_->header()->sectionSize(5), 321) << "widths are kept too";
  ClickHeader(3);
  std::reverse(materials.begin(), materials.end());
  EXPECT_EQ(Column(3), materials) << "after a restart the first click sorts A to Z again";

  // Columns without a sort key leave the rows as they stand.
  const std::vector<std::string> before = ShownNumbers();
  ClickHeader(4);
  EXPECT_EQ(ShownNumbers(), before);
  // Two clicks try both directions, and neither may move a row.
  ClickHeader(5);
  ClickHeader(5);
  EXPECT_EQ(ShownNumbers(), before);
}

TEST_F(LabNrPageTest, DuplizierenOffersTheCopyAndAddsItAfterOk) {
  Open();
  // SelectRow takes a row of the model, which RowOf gives; a position on the screen would have to
  // go through SourceRow first.
  list_->SelectRow(list_->Model()->RowOf(app_.laborNummern[1].get()));
  const std::string source = app_.laborNummern[1]->GetValue("LABORNUMMER");
  bool seen = false;
  WhenShown<CLaborNrNeuDlg>(
      [&](CLaborNrNeuDlg* dialog) {
        EXPECT_EQ(NumberEdit(dialog)->text().toStdString(), source + "-Kopie");
        EXPECT_TRUE(NumberEdit(dialog)->isEnabled());
        // The material button is locked here, and OK is available at once because the copy already
        // has a material.
        EXPECT_FALSE(dialog->findChild<QPushButton*>("1012")->isEnabled()) << "a copy keeps its material";
        EXPECT_TRUE(Ok(dialog)->isEnabled());
        EXPECT_EQ(dialog->findChild<QLineEdit*>("1008")->text().toStdString(),
                  app_.laborNummern[1]->GetValue("MATERIALBEZEICHNUNG"));
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
      },
      &seen);
  Click("1014");
  ASSERT_TRUE(seen);
  EXPECT_TRUE(messages_.Empty());
  ASSERT_EQ(app_.laborNummern.size(), 4u);
  // The copy is appended, so it is the last number in memory and would be first in an unsorted
  // list.
  const CLaborNr& copy = *app_.laborNummern.back();
  EXPECT_EQ(copy.GetValue("LABORNUMMER"), source + "-Kopie");
  EXPECT_EQ(list_->SelectedRecord(), &copy);
  EXPECT_EQ(Index().size(), 4u);
  // A fresh record is loaded from the new file, so the comparison covers what was written and not
  // the material in memory.
  CLaborNr reread;
  ASSERT_TRUE(reread.Load(copy.GetPath(), PlantFolder::kPlantId, app_.vorschriften));
  EXPECT_EQ(reread.GetMaterial()->FormatText(), app_.laborNummern[1]->GetMaterial()->FormatText());
}

TEST_F(LabNrPageTest, DuplizierenOfANumberWhoseFileIsGoneIsRefused) {
  Open();
  CLaborNr* record = app_.laborNummern[0].get();
  list_->SelectRow(list_->Model()->RowOf(record));
  // The record is still in memory and listed, but its file is gone, so the copy would have no
  // source.
  fs::remove(record->GetPath());
  Click("1014");  // refused before any dialog opens
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("kann nicht dupliziert werden"), std::string::npos);
  EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::Error);
  EXPECT_EQ(app_.laborNummern.size(), 3u);
  EXPECT_EQ(list_->Model()->rowCount(), 3);
}

TEST_F(LabNrPageTest, LoeschenAsksKeepsTheFileAsDeletedAndSelectsTheNextRow) {
  Open();
  // "Nein" deletes nothing.
  list_->SelectRow(list_->SourceRow(1));
  // The answer must wait in the queue before the click, because the question is asked within it.
  messages_.QueueAnswer(MsgAnswer::No);
  Click("1012");
  EXPECT_EQ(app_.laborNummern.size(), 3u);

  // The shown numbers and the path are copied first: after the deletion the record no longer
  // exists and its pointer must not be used.
  const std::vector<std::string> shown = ShownNumbers();
  const CLaborNr* record = list_->SelectedRecord();
  const std::string path = record->GetPath();
  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1012");
  ASSERT_EQ(messages_.Messages().size(), 2u);
  const Message& question = messages_.Messages()[1];
  EXPECT_EQ(question.text, "Wollen Sie die Labornummer\n\n   \"" + shown[1] + "\"\n\nl\xF6schen ?");
  EXPECT_EQ(question.caption, "Labornummer l\xF6schen");
  EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
  // The file is renamed and not erased, so its content remains on disk while the index no longer
  // names it.
  EXPECT_TRUE(fs::exists(path + ".DELETED"));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(Index().size(), 2u);
  EXPECT_EQ(ShownNumbers(), (std::vector<std::string>{shown[0], shown[2]}));
  // With three rows and the middle one deleted, the lower row moves up to index 1 and is selected
  // there.
  EXPECT_EQ(list_->SelectedRecord()->GetValue("LABORNUMMER"), shown[2]) << "the row now at the same place";

  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1012");
  EXPECT_EQ(ShownNumbers(), std::vector<std::string>{shown[0]});
  EXPECT_EQ(list_->SelectedRecord()->GetValue("LABORNUMMER"), shown[0]) << "after the last row: the new last";

  list_->clearSelection();
  // The count stays at 3: the "Nein" and the two deletions.
  Click("1012");  // without a selection nothing is asked
  EXPECT_EQ(messages_.Messages().size(), 3u);
}

// "Löschen" with the file movable and with its move refused (a folder in
// the way of "<file>.DELETED", as a file held elsewhere or a sticky folder
// refuse it): after a restart the plant shows exactly what the session
// showed; a refused move is told, keeps the row, the file and the index
// entry, and the number cannot be given again by "Duplizieren".
class LabNrLoeschenTest : public LabNrPageTest, public ::testing::WithParamInterface<bool> {};

// One sequence serves both runs, and the expected counts depend on the parameter. Afterwards the
// plant is opened by a second application object, and its numbers must equal those the first one
// showed.
TEST_P(LabNrLoeschenTest, TheSetAfterARestartIsTheSetTheSessionShowed) {
  const bool refused = GetParam();
  Open();
  CLaborNr* record = app_.laborNummern[1].get();
  // Path and number are copied because the record is gone after the deletion when the move
  // succeeds. In the refused run the pointer remains valid and is compared below.
  const std::string path = record->GetPath();
  const std::string nummer = record->GetValue("LABORNUMMER");
  if (refused) WriteBytes(path + ".DELETED/x", "");
  list_->SelectRow(list_->Model()->RowOf(record));
  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1012");

  std::vector<std::string> shown = ShownNumbers();
  // Sorted, because the list shows the last number first while the reopened plant is read in its
  // own order.
  std::sort(shown.begin(), shown.end());
  ASSERT_EQ(messages_.Messages().size(), refused ? 2u : 1u) << "the question, and a refusal only when refused";
  EXPECT_EQ(std::count(shown.begin(), shown.end(), nummer), refused ? 1 : 0);
  EXPECT_EQ(shown.size(), refused ? 3u : 2u);
  EXPECT_EQ(fs::exists(path), refused);
  const std::vector<std::string> index = Index();
  // The entry must leave the index in the same case in which the file leaves its name; if one went
  // without the other, a restart would show another set.
  EXPECT_EQ(std::count(index.begin(), index.end(), LaborNrIndexName(path)), refused ? 1 : 0);
  if (refused) {
    const Message& told = messages_.Messages()[1];
    EXPECT_EQ(told.icon, MsgIcon::Error);
    EXPECT_EQ(told.text, "Die Labornummer \"" + nummer + "\" konnte nicht gel\xF6scht werden:\n\"" + path +
                             "\"\n\nDie Datei lie\xDF sich nicht umbenennen; die Labornummer bleibt erhalten.");
    EXPECT_EQ(list_->SelectedRecord(), record) << "the row stays selected";

    // Another number duplicated onto it: refused, the dialog stays open.
    list_->SelectRow(list_->Model()->RowOf(app_.laborNummern[0].get()));
    bool seen = false;
    WhenShown<CLaborNrNeuDlg>(
        [&](CLaborNrNeuDlg* dialog) {
          // The offered text is replaced by the number whose deletion was refused. It must still
          // count as taken, otherwise two files would hold the same number.
          NumberEdit(dialog)->SetText(nummer);
          QTest::mouseClick(Ok(dialog), Qt::LeftButton);
          EXPECT_TRUE(dialog->isVisible());
          dialog->reject();
        },
        &seen);
    Click("1014");
    ASSERT_TRUE(seen);
    ASSERT_EQ(messages_.Messages().size(), 3u);
    EXPECT_EQ(messages_.Texts()[2], "Die Labornummer ist bereits vergeben!");
    EXPECT_EQ(app_.laborNummern.size(), 3u);
  }

  // The page refers to the application and is closed before it. The session is ended before the
  // second one opens the same folder.
  page_.reset();
  app_.ExitInstance();
  CVeriApp restarted;
  restarted.InitPathsFrom(folder_.install);
  ASSERT_TRUE(restarted.OpenPlant(folder_.PlantPath()));
  std::vector<std::string> after;
  for (const auto& r : restarted.laborNummern) after.push_back(r->GetValue("LABORNUMMER"));
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, shown);
  restarted.ExitInstance();
}

// Both values of the parameter are run, and the suffix tells them apart in the test's name.
INSTANTIATE_TEST_SUITE_P(Move, LabNrLoeschenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Refused" : "Movable"; });

TEST_F(LabNrPageTest, MaterialAktualisierenGivesTheNumberAnotherMaterial) {
  Open();
  CLaborNr* record = app_.laborNummern[0].get();
  // The first number in memory is the last row shown, so the test would notice if a screen row
  // were taken for a row of the model.
  list_->SelectRow(list_->Model()->RowOf(record));
  const std::string nummer = record->GetValue("LABORNUMMER");
  bool seen = false;
  std::string materialText;
  WhenShown<CLaborNrNeuDlg>(
      [&](CLaborNrNeuDlg* dialog) {
        // The number stays fixed in this use of the dialog; only the material can change, and OK
        // waits until one is chosen.
        EXPECT_FALSE(NumberEdit(dialog)->isEnabled());
        EXPECT_EQ(NumberEdit(dialog)->text().toStdString(), nummer);
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        ChooseMaterial(dialog, 3);
        materialText = platform::ToCp1252(dialog->findChild<QLineEdit*>("1008")->text());
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
      },
      &seen);
  Click("1013");
  ASSERT_TRUE(seen);
  EXPECT_TRUE(messages_.Empty());
  EXPECT_NE(materialText, "");
  // The record object is the same as before and has been changed in place, so the pointer taken at
  // the start still serves.
  EXPECT_EQ(record->GetValue("MATERIALBEZEICHNUNG"), materialText);
  EXPECT_NE(ReadBytes(record->GetPath()).find("MATERIALBEZEICHNUNG=" + materialText + "\r\n"), std::string::npos);
  // Column is indexed by screen row, so the model row has to go through ViewRow first.
  EXPECT_EQ(Column(3)[list_->ViewRow(list_->Model()->RowOf(record))], materialText);
  EXPECT_EQ(app_.laborNummern.size(), 3u);
}

TEST_F(LabNrPageTest, BearbeitenAndADoubleClickOpenTheSelectedNumber) {
  Open();
  std::vector<CLaborNr*> opened;
  // The function that opens the number is replaced, so that no real dialog appears and the test
  // can see which record it was called with.
  page_->labornrDlg = [&](CLaborNr& record, bool rcWerk) {
    opened.push_back(&record);
    EXPECT_FALSE(rcWerk);
    // The change happens inside the replaced function. It shows up in the list because the page
    // refreshes the row after the call returns.
    record.SetValue("GEO_BEMERKUNG", "neu{{CR}}bemerkt");
  };
  Click("1011");
  EXPECT_TRUE(opened.empty()) << "nothing selected";

  list_->SelectRow(list_->SourceRow(0));
  Click("1011");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], list_->SelectedRecord());
  EXPECT_EQ(Column(5)[0], "neu bemerkt") << "the row is refreshed";

  const QRect cell = CellRect(2, 1);
  // A single click comes first, as with a real mouse, and selects the row; the double click then
  // opens it.
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, cell.center());
  // The single click alone opens nothing: one call came from the button and one from the double
  // click.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], list_->Model()->Record(list_->SourceRow(2)));
}

TEST_F(LabNrPageTest, CtrlXShowsTheFileOfTheSelectedNumber) {
  Open();
  list_->SelectRow(list_->SourceRow(1));
  const std::string path = list_->SelectedRecord()->GetPath();
  bool seen = false;
  // The dialog must get an absolute and normalized path, so the expected one is normalized in the
  // same way before comparing.
  WhenOpen<CXDlg>([&](CXDlg* dialog) { EXPECT_EQ(dialog->path, fs::absolute(path).lexically_normal().string()); },
                  &seen);
  // The key goes to the list and needs the focus there.
  list_->setFocus();
  QTest::keyClick(list_, Qt::Key_X, Qt::ControlModifier);
  // Gives the event loop a turn, so that a dialog opened through it can appear and the handler can
  // run.
  QTest::qWait(1);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(fs::path(path).is_absolute());
}

TEST_F(LabNrPageTest, ANewNumberThatCannotBeWrittenIsReportedAndNotListed) {
  Open();
  // The folder is moved away and a plain file takes its name. Nothing can be created below a file,
  // whatever the rights of the user running the test.
  fs::rename(folder_.LaborNrFolder(), folder_.LaborNrFolder() + ".weg");
  WriteBytes(folder_.LaborNrFolder(), "kein Ordner");
  bool seen = false;
  WhenShown<CLaborNrNeuDlg>(
      [&](CLaborNrNeuDlg* dialog) {
        ChooseMaterial(dialog, 0);
        QTest::keyClicks(NumberEdit(dialog), "24-001");
        QTest::mouseClick(Ok(dialog), Qt::LeftButton);
      },
      &seen);
  Click("1010");
  ASSERT_TRUE(seen);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("konnte nicht gespeichert werden"), std::string::npos) << messages_.Texts()[0];
  EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::Error);
  EXPECT_EQ(list_->Model()->rowCount(), 3);
  // The number must not stay registered, or a second try with it would be refused as taken.
  EXPECT_EQ(app_.laborNrPfade.count("24-001"), 0u);
}

TEST_F(LabNrPageTest, TheStatusTilesAreDrawnInTheStandColumn) {
  Open();
  CLaborNr* record = app_.laborNummern[2].get();  // shown first
  // The values are set on the record directly, which the list does not notice, so UpdateRow has to
  // follow.
  record->SetValue("STATUS_GEO_V2", "12");
  record->SetValue("BOOL_EINGABE_KOMPLETT", "1");
  list_->UpdateRow(list_->Model()->RowOf(record));
  ASSERT_EQ(list_->SourceRow(0), list_->Model()->RowOf(record));
  EXPECT_EQ(Column(4)[0], "OK");

  const QImage image = list_->viewport()->grab().toImage();
  const QRect cell = CellRect(0, 4);
  // The middle of the row crosses the tiles, since the strip is 11 pixels high in the middle of
  // the cell.
  const int y = cell.center().y();
  auto at = [&](int x) { return image.pixelColor(x, y); };
  // The strip starts 21 pixels inside the cell: 21 is the frame, 22 to 27 the first tile, 28 a
  // separator and 29 to 34 the second, so 24 and 31 lie well within the tiles.
  EXPECT_EQ(at(cell.left() + 21), QColor(0, 0, 127)) << "the strip's frame";
  EXPECT_EQ(at(cell.left() + 24), QColor(128, 255, 128)) << "status 1: light green";
  EXPECT_EQ(at(cell.left() + 31), QColor(255, 63, 63)) << "status 2: light red";
  // Above the tiles the cell shows the colour of a complete input.
  EXPECT_EQ(image.pixelColor(cell.right() - 5, cell.top() + 2), QColor(192, 211, 255));
  // The row below serves as a contrast: its input is not complete, and the same spot is white.
  EXPECT_EQ(image.pixelColor(CellRect(1, 4).right() - 5, CellRect(1, 4).top() + 2), QColor(Qt::white));
}

TEST_F(LabNrPageTest, TheSelectionDialogKeepsTheOrderOfTheOldSelection) {
  Open();
  const std::vector<std::string> n = Numbers();  // 23-001, 23-002, 23-003
  CLabNrAuswahlDlg dialog(app_.laborNummern, app_.laborNrSortierung, page_.get());
  // The old selection must be set before the dialog runs, since the ticks are made from it when
  // the dialog opens.
  dialog.auswahl = "[" + n[2] + "][" + n[0] + "]";
  bool seen = false;
  WhenShown<CLabNrAuswahlDlg>(
      [&](CLabNrAuswahlDlg* shown) {
        EXPECT_EQ(shown->windowTitle(), QString::fromUtf8("Labornummern auswählen"));
        CLabNrListCtrl* list = shown->List();
        EXPECT_TRUE(list->CheckBoxes());
        // GetSelection reports the ticked rows from top to bottom. Here that happens to match the
        // old text, so the order is told apart only after the changes below.
        EXPECT_EQ(list->GetSelection(), "[" + n[2] + "][" + n[0] + "]") << "rows last first";
        auto rowOf = [&](int i) { return list->ViewRow(list->Model()->RowOf(app_.laborNummern[i].get())); };
        // A click into the box of 23-002 ticks it; Space on 23-003 unticks it.
        const QRect cell = list->visualRect(list->SortModel()->index(rowOf(1), 0));
        // The right and bottom of a QRect name the last pixel inside, while RectF uses the edge
        // after it, hence the added 1.
        const RectF box = labnr_liste::CheckBoxRect(
            {double(cell.left()), double(cell.top()), double(cell.right() + 1), double(cell.bottom() + 1)});
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(int(box.left + box.right) / 2, int(box.top + box.bottom) / 2));
        EXPECT_EQ(app_.laborNummern[1]->selectionMark, 1);
        // The mark from the start stays, so the list can show that this row has been changed.
        EXPECT_EQ(app_.laborNummern[1]->initialSelectionMark, 0);
        // Space acts on the current row, which is set here in column 1 and not in the column with
        // the box.
        list->setCurrentIndex(list->SortModel()->index(rowOf(2), 1));
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(app_.laborNummern[2]->selectionMark, 0);
        QTest::mouseClick(shown->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(seen);
  // The third number was unticked and drops out, the first keeps its place, and the second, newly
  // ticked, follows it. Row order would have given the second number first.
  EXPECT_EQ(dialog.auswahl, "[" + n[0] + "][" + n[1] + "]");
}

TEST_F(LabNrPageTest, TheGeneralDataDialogStoresAndSavesTheSamplingData) {
  Open();
  CLaborNr& record = *app_.laborNummern[0];
  const std::string caption = "[" + record.GetValue("LABORNUMMER") + "] Sand";
  bool seen = false;
  WhenShown<CLaborNrAllgemeinesDlg>(
      [&](CLaborNrAllgemeinesDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Allgemeine Angaben :  " + caption);
        EXPECT_FALSE(dialog->findChild<QLineEdit*>("1112")->isVisible()) << "not a recycling plant";
        const std::string datum = record.GetValue("PROBENAHME_DATUM");
        // The stored date is parsed and formatted as the edit shows it, so the check holds
        // whatever date the demo record has.
        Datum shown;
        ASSERT_TRUE(ParseDatum(datum, shown));
        EXPECT_EQ(dialog->findChild<CDatumEdit*>("1037")->text().toStdString(), FormatDatumEingabe(shown));
        // A leap day tests that the date is accepted. The record gets it as 20240229, and the year
        // 24 is derived from it without being entered.
        dialog->findChild<CDatumEdit*>("1037")->setText("29.02.2024");
        dialog->findChild<QLineEdit*>("1040")->setText(QString::fromUtf8("Förderband"));
        dialog->findChild<QCheckBox*>("1146")->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  // The call blocks until the dialog closes, so the handler above has to be registered first. True
  // means that the input was accepted.
  EXPECT_TRUE(EditLaborNrAllgemeines(page_.get(), record, false, caption));
  EXPECT_TRUE(seen);
  EXPECT_EQ(record.GetValue("PROBENAHME_DATUM"), "20240229");
  EXPECT_EQ(record.GetValue("PROBENAHME_JAHR"), "24");
  // The text goes in as UTF-8 and is stored in code page 1252, where the umlaut is the single byte
  // F6.
  EXPECT_EQ(record.GetValue("PROBENAHME_STELLE"), "F\xF6rderband");
  EXPECT_EQ(record.GetValue("WIEDERHOLUNGSPRUEFUNG"), "1");
  EXPECT_EQ(record.GetValue("ALLGEMEINES_ROT_GRUEN_STATUS"), "0");
  // Reading the file shows that the dialog has saved the record and not just changed it in memory.
  const std::string bytes = ReadBytes(record.GetPath());
  EXPECT_NE(bytes.find("PROBENAHME_STELLE=F\xF6rderband\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("PROBENAHME_DATUM=20240229\r\n"), std::string::npos);
  EXPECT_TRUE(messages_.Empty());
}

// The "Stand" strips of the lab-number list and of the selection (both drawn
// by PaintZelle) on a screen at 125 % and 150 %: every separator between
// and around the tiles as wide as every other, wherever the row stands.
TEST(LabNrStatusStrip, EverySeparatorIsEquallyWideAtFractionalScales) {
  // Status 0 has this same colour, so the strips below contain no 0: such a tile would merge with
  // its separators into one wide run.
  const QColor separator(0, 0, 127);
  labnr_liste::Zelle zelle;
  zelle.column = 4;
  zelle.strips = {"1212", "21", "4121"};
  // Runs of the separator colour along a row or a column of pixels.
  auto runs = [&](const QImage& image, QPoint from, QPoint step) {
    std::vector<int> widths;
    int run = 0;
    for (QPoint p = from; image.rect().contains(p); p += step) {
      if (image.pixelColor(p) == separator) {
        ++run;
      } else if (run > 0) {
        // A run is recorded when another colour follows it. One that touched the edge of the image
        // would be lost, so the images are larger than what is drawn.
        widths.push_back(run);
        run = 0;
      }
    }
    return widths;
  };
  for (double scale : {1.25, 1.5}) {
    // Moving the cell by whole units shifts its position in device pixels by a fraction: at 1.25
    // the four steps give four different fractions, so each way of rounding an edge occurs.
    for (int at = 0; at < 4; ++at) {
      QImage image((QSizeF(240, 80) * scale).toSize(), QImage::Format_RGB32);
      image.setDevicePixelRatio(scale);
      image.fill(Qt::white);
      QPainter painter(&image);
      QPainterCanvas canvas(painter);
      const RectF cell{10.0 + at, 20.0 + at, 200.0 + at, 37.0 + at};
      labnr_liste::PaintZelle(canvas, cell, zelle);
      // The painter has to be finished before the pixels are read.
      painter.end();
      const std::string where = std::to_string(scale) + " at " + std::to_string(at);
      // The strips stand in the middle of the row, 11 pixels high.
      const std::vector<int> across = runs(image, QPoint(0, int((cell.top + 8.5) * scale)), QPoint(1, 0));
      // A strip of n tiles has n + 1 separators: 5 for the first, 3 for the second and 5 for the
      // third, 13 together. A separator that vanished in rounding would show up here.
      ASSERT_EQ(across.size(), 4u + 1 + 2 + 1 + 4 + 1) << where;
      for (int width : across) EXPECT_EQ(width, across[0]) << where;
      // This column of pixels runs through the first tile, which starts one unit after the strip's
      // edge at 21, so it meets just the upper and the lower frame.
      const std::vector<int> down = runs(image, QPoint(int((cell.left + 21 + 3.5) * scale), 0), QPoint(0, 1));
      ASSERT_EQ(down.size(), 2u) << where;
      EXPECT_EQ(down[0], across[0]) << where;
      EXPECT_EQ(down[1], across[0]) << where;
    }
  }
}

// The "Stand" column as wide as its widest strips need (its first-time
// width), the next column drawn beside it as the list draws it: at every
// scale, wherever the row stands, the last separator is as wide as the others
// and lies inside its column, neither clipped by the cell nor covered by the
// next one.
TEST(LabNrStatusStrip, TheLastSeparatorLiesInsideItsColumnAtEveryScale) {
  const QColor separator(0, 0, 127);
  labnr_liste::Zelle stand;
  stand.column = 4;
  stand.strips = {"9999", "1212", "21", "41211"};
  labnr_liste::Zelle next;
  next.column = 5;
  next.text = "Bemerkung";
  // The width is rounded up to whole units, as column widths are integers; without that the last
  // separator could be cut off.
  const double width = std::ceil(labnr_liste::StatusStripsWidth(stand.strips));
  for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    for (int at = 0; at < 4; ++at) {
      const std::string where = "at " + std::to_string(scale) + ", cell left " + std::to_string(10 + at);
      QImage image((QSizeF(400, 60) * scale).toSize(), QImage::Format_RGB32);
      image.setDevicePixelRatio(scale);
      image.fill(Qt::white);
      QPainter painter(&image);
      QPainterCanvas canvas(painter);
      const RectF cell{10.0 + at, 20, 10.0 + at + width, 37};
      labnr_liste::PaintZelle(canvas, cell, stand);
      // The neighbour is painted afterwards with its own background, so anything of the strips
      // that reached beyond the column would be covered and missing from the count.
      labnr_liste::PaintZelle(canvas, {cell.right, cell.top, cell.right + 100, cell.bottom}, next);
      painter.end();
      // Runs of the separator colour across the middle of the strips.
      std::vector<int> runs;
      int run = 0;
      int lastEnd = 0;
      const int y = static_cast<int>((cell.top + 8.5) * scale);
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == separator) {
          ++run;
          // The end of the last run, counted as the first pixel after it, so it can be compared
          // directly with the edge of the column.
          lastEnd = x + 1;
        } else if (run > 0) {
          runs.push_back(run);
          run = 0;
        }
      }
      // Strips of 4, 4, 2 and 5 tiles give 5 + 5 + 3 + 6 = 19 separators. A last one that was
      // hidden entirely would leave 18.
      ASSERT_EQ(runs.size(), 4u + 1 + 4 + 1 + 2 + 1 + 5 + 1) << where;
      EXPECT_EQ(runs.back(), runs.front()) << where << ": the last separator";
      for (int w : runs) EXPECT_EQ(w, runs.front()) << where;
      // The edge of the column is rounded down to a full device pixel: a pixel that the column
      // shares with its neighbour does not count as inside.
      EXPECT_LE(lastEnd, static_cast<int>(std::floor(cell.right * scale))) << where << ": beyond the column";
    }
  }
}

}  // namespace
