/*
 * Drives the materials dialog the way a user would, through mouse clicks, a double click and a key
 * press on its real widgets, and checks the result in three places: the rows shown, the dialog's
 * own list, and the files in the material folder. Buttons and fields are found by their object
 * names, which are numbers. A click that opens a further dialog or asks a question does not return
 * until that is over, so the callback or answer has to be registered beforehand. A `seen` flag
 * then proves that the callback really ran.
 */
#include "gradix/ui/materialien_dlg.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "common/shown_text.h"
#include "common/ui/x_dlg.h"
#include "gradix/materialien_liste.h"
#include "gradix/ui/material_dlg.h"
#include "tests/gradix/gradix_fixture.h"
#include "tests/support/when_open.h"
#include "veri/specs/material_auswahl.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WhenOpen;
using testing_support::WhenShown;

// Each test gets a freshly shown dialog on the plant 230103080000. The tests rely on its four
// materials and their order, for instance "Frostschutzgemisch" in row 3.
class MaterialienDlgTest : public GradixTest {
 protected:
  void SetUp() override {
    // The base has to be set up first, as the dialog is built on app_.
    GradixTest::SetUp();
    dialog_ = std::make_unique<gradix::CMaterialienDlg>(app_);
    dialog_->show();
  }

  // Fails the test if no button has this name. The ASSERT leaves only Click, so the calling test
  // still runs on.
  void Click(const char* id) {
    auto* button = dialog_->findChild<QPushButton*>(id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The row must exist: topLevelItem gives null outside the list and is dereferenced here. Tests
  // therefore check Rows() with ASSERT where the count may be off.
  QString Cell(int row, int column) const { return dialog_->List()->topLevelItem(row)->text(column); }
  int Rows() const { return dialog_->List()->topLevelItemCount(); }
  // Read from disk, not from the dialog, so it shows what has been written so far.
  std::string ListFile() const { return ReadBytes(MaterialOrdner() + "/#230103080000.veriGradixs"); }

  std::unique_ptr<gradix::CMaterialienDlg> dialog_;
};

TEST_F(MaterialienDlgTest, ShowsThePlantsMaterialsInTheirOrder) {
  EXPECT_EQ(dialog_->windowTitle(), QString::fromUtf8("Material/Materialgruppen der Werkes Kieswerk Nord"));
  ASSERT_EQ(Rows(), 4);
  EXPECT_EQ(Cell(0, 1), "0");
  EXPECT_EQ(Cell(0, 2), "2");
  EXPECT_EQ(Cell(0, 3), "Sand gewaschen");
  EXPECT_EQ(Cell(0, 4), "0/2 Natursand");
  EXPECT_EQ(Cell(3, 3), "Frostschutzgemisch");
  auto* header = dialog_->List()->headerItem();
  EXPECT_EQ(header->text(1), QString::fromUtf8("Korngröße d"));
  EXPECT_EQ(header->text(4), "Bezeichnung Druck");
  // The button exists but is hidden; were it missing, findChild would give null and this line
  // would crash.
  EXPECT_FALSE(dialog_->findChild<QPushButton*>("2")->isVisible()) << "\"Abbrechen\" is not shown";
}

// The move buttons show plain dark arrows, not the toolkit's green round
// ones that read as "download".
TEST_F(MaterialienDlgTest, TheMoveButtonsShowPlainArrows) {
  // Both pictures are kept so that they can be compared after the loop.
  QImage shown[2];
  for (int i : {0, 1}) {
    const char* id = i == 0 ? "1015" : "1016";
    shown[i] = dialog_->findChild<QPushButton*>(id)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int green = 0;
    int ink = 0;
    for (int y = 0; y < shown[i].height(); ++y)
      for (int x = 0; x < shown[i].width(); ++x) {
        const QRgb p = shown[i].pixel(x, y);
        // Green means at least 41 above both red and blue: (60, 160, 60) counts, a grey such as
        // (40, 40, 40) does not.
        green += qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40 ? 1 : 0;
        ink += qRed(p) < 96 && qGreen(p) < 96 && qBlue(p) < 96 ? 1 : 0;
      }
    EXPECT_EQ(green, 0) << id;
    // Without this a blank button would pass the check for green.
    EXPECT_GT(ink, 20) << id;
  }
  // Up and down must not show the same picture.
  EXPECT_NE(shown[0], shown[1]);
}

TEST_F(MaterialienDlgTest, NewDuplicateMoveAndDeleteAndTheFilesOnClose) {
  dialog_->SelectRow(1);  // the 2/8 chippings
  // The new material goes to the top whatever row is selected, which moves the chippings from row
  // 1 to row 2.
  Click("1013");
  ASSERT_EQ(Rows(), 5);
  EXPECT_EQ(Cell(0, 3), "unbenannt");
  EXPECT_EQ(dialog_->SelectedRow(), 0) << "the new material is selected";
  const std::string liste = ListFile();
  EXPECT_EQ(liste.substr(0, 4), "v0\r\n");
  // Six line ends: the "v0" line and one for each of the five materials.
  EXPECT_EQ(std::count(liste.begin(), liste.end(), '\n'), 6) << "written at once";
  // "Ändern" opens it.
  bool seen = false;
  WhenOpen<CMaterialDlg>([](CMaterialDlg* d) { EXPECT_EQ(d->findChild<QLineEdit*>("1047")->text(), "unbenannt"); },
                         &seen);
  Click("1024");
  EXPECT_TRUE(seen);

  dialog_->SelectRow(2);  // the 2/8 chippings again

  // The copy takes row 2 and pushes its original to row 3; the selection stays with the original.
  Click("1050");
  ASSERT_EQ(Rows(), 6);
  EXPECT_EQ(Cell(2, 3), "Kopie von Edelsplitt gebrochen");
  EXPECT_EQ(Cell(3, 3), "Edelsplitt gebrochen");
  EXPECT_EQ(dialog_->SelectedRow(), 3);

  // Up takes the original from row 3 to 2, past its copy; the two moves down then take it over 3
  // to 4, just above the last row.
  Click("1015");
  EXPECT_EQ(Cell(2, 3), "Edelsplitt gebrochen");
  EXPECT_EQ(dialog_->SelectedRow(), 2);
  Click("1016");
  Click("1016");
  EXPECT_EQ(Cell(4, 3), "Edelsplitt gebrochen");
  EXPECT_EQ(dialog_->SelectedRow(), 4);

  // Delete: No keeps it, Yes moves the file aside.
  const std::string path = dialog_->Liste().At(4).GetPath();
  // Queued before the click, since the question is asked while the click is being handled.
  messages_.QueueAnswer(MsgAnswer::No);
  Click("1014");
  EXPECT_EQ(Rows(), 6);
  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1014");
  EXPECT_EQ(Rows(), 5);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(path + "~"));
  ASSERT_EQ(messages_.Messages().size(), 2u);
  EXPECT_EQ(messages_.Messages()[0].caption, "Material l\xF6schen");
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNoCancel);
  // The message is in single-byte text, hence \xF6 for "ö"; the quoted name is made of both grain
  // sizes and the designation.
  EXPECT_EQ(messages_.Messages()[0].text, "Wollen Sie das Material\n\n   \"2 8 Edelsplitt gebrochen\"\n\nl\xF6schen ?");

  std::vector<std::string> shown;
  // Taken before closing, as the order shown now is what both files are compared with.
  for (int row = 0; row < Rows(); ++row) shown.push_back(dialog_->Liste().At(row).GetFileName());
  Click("1");
  EXPECT_FALSE(dialog_->isVisible());
  std::string order;
  // The byte BF stands between names only: a and b give a, BF, b, and the line end follows once.
  for (const std::string& name : shown) order += (order.empty() ? "" : "\xBF") + name;
  EXPECT_EQ(ReadBytes(MaterialOrdner() + "/#reihenfolge_werkid_230103080000"), order + "\r\n");
  std::vector<std::string> names;
  ASSERT_TRUE(ReadMaterialListe(MaterialOrdner() + "/#230103080000.veriGradixs", names));
  EXPECT_EQ(names, shown);
}

TEST_F(MaterialienDlgTest, PastingIntoThePlantTheMaterialCameFromIsRefused) {
  dialog_->SelectRow(0);
  Click("1071");
  // The copied material still carries this plant's number, so pasting adds no row and gives the
  // one message.
  Click("1072");
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Die Materialdefinition kommt aus diesem Veri!"});
}

TEST_F(MaterialienDlgTest, ChangeOpensTheMaterialDialogAndOkSavesTheMaterial) {
  dialog_->SelectRow(3);
  bool seen = false;
  WhenShown<CMaterialDlg>(
      [](CMaterialDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Materialdefinition");
        auto* name = d->findChild<QLineEdit*>("1047");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "Frostschutzgemisch");
        name->setText(QString::fromUtf8("Frostschutzgemisch gebrochen"));
        QTest::mouseClick(d->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  // A double click follows a first click, as with a real mouse.
  const QPoint punkt = dialog_->List()->visualItemRect(dialog_->List()->topLevelItem(3)).center();
  // Sent to the viewport, because visualItemRect gives its coordinates there.
  QTest::mouseClick(dialog_->List()->viewport(), Qt::LeftButton, {}, punkt);
  QTest::mouseDClick(dialog_->List()->viewport(), Qt::LeftButton, {}, punkt);
  EXPECT_TRUE(seen);
  EXPECT_EQ(Cell(3, 3), "Frostschutzgemisch gebrochen");
  CMaterial gelesen;
  // Loaded anew from the file, so that a change made only in the row would not pass.
  ASSERT_TRUE(gelesen.Load(dialog_->Liste().At(3).GetPath()));
  EXPECT_EQ(gelesen.GetValue("BEZEICHNUNG"), "Frostschutzgemisch gebrochen");
  EXPECT_EQ(gelesen.FindAnforderung("0004", "UEBERK_GR_D"), "90-99") << "the requirements stay";
}

// A material changed by another gradix since the list was read: "Ändern"
// shows the file as it is now.
TEST_F(MaterialienDlgTest, ChangeOpensTheMaterialAsItsFileIsNow) {
  dialog_->SelectRow(3);
  CMaterial anders = dialog_->Liste().At(3);
  // Changes a copy, so saving it alters the file while the row still holds the old name.
  anders.SetValue("BEZEICHNUNG", "von nebenan");
  ASSERT_TRUE(anders.Save());
  bool seen = false;
  WhenShown<CMaterialDlg>(
      [](CMaterialDlg* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("1047")->text(), "von nebenan");
        // Cancelled on purpose: the new name in the row must come from opening the material, not
        // from OK.
        d->reject();
      },
      &seen);
  Click("1024");
  EXPECT_TRUE(seen);
  EXPECT_EQ(Cell(3, 3), "von nebenan");
  EXPECT_TRUE(messages_.Empty());
}

// A material another gradix deleted: OK asks, and "Nein" takes it out of the
// list shown.
TEST_F(MaterialienDlgTest, AChangedMaterialDeletedMeanwhileLeavesTheListWhenDropped) {
  const QStringList vorher{Cell(0, 3), Cell(1, 3), Cell(2, 3)};
  dialog_->SelectRow(3);
  const std::string path = dialog_->Liste().At(3).GetPath();
  bool seen = false;
  WhenShown<CMaterialDlg>(
      [&](CMaterialDlg* d) {
        // Moved aside only once the dialog is open, so that opening still finds the file and OK is
        // the first to miss it.
        fs::rename(path, path + "~");
        messages_.QueueAnswer(MsgAnswer::No);
        QTest::mouseClick(d->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  Click("1024");
  EXPECT_TRUE(seen);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{MaterialGeloeschtFrage(path)});
  ASSERT_EQ(Rows(), 3);
  // The widget and the list behind it must both have lost the row.
  EXPECT_EQ(dialog_->Liste().Count(), 3);
  EXPECT_EQ((QStringList{Cell(0, 3), Cell(1, 3), Cell(2, 3)}), vorher);
  EXPECT_FALSE(fs::exists(path));
}

// A damaged or hostile file may hold a field of megabytes: the list shows
// only what a cell can show.
TEST_F(MaterialienDlgTest, AHugeFieldIsShownCutToWhatACellShows) {
  CMaterial gross = dialog_->Liste().At(0);
  gross.SetValue("BEZEICHNUNG", std::string(3'000'000, 'x'));
  ASSERT_TRUE(gross.Save());
  // The open dialog read its list before the save; only a new one reads the huge field.
  dialog_ = std::make_unique<gradix::CMaterialienDlg>(app_);
  dialog_->show();
  // The ellipsis counts towards the limit: the last of the kMaxShownChars characters is U+2026.
  EXPECT_EQ(Cell(0, 3).size(), static_cast<qsizetype>(kMaxShownChars));
  EXPECT_TRUE(Cell(0, 3).endsWith(QChar(0x2026)));
  // Measuring and painting the column are the steps that an uncut text would burden.
  dialog_->List()->resizeColumnToContents(3);
  EXPECT_FALSE(dialog_->List()->grab().isNull());
}

TEST_F(MaterialienDlgTest, CtrlXShowsTheMaterialsFile) {
  dialog_->SelectRow(0);
  bool seen = false;
  WhenOpen<CXDlg>([this](CXDlg* d) { EXPECT_EQ(d->path, dialog_->Liste().At(0).GetPath()); }, &seen);
  // The key goes to the list, which has to pass it on or handle it for the file of the selected
  // row to be shown.
  QTest::keyClick(dialog_->List(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(seen);
}

}  // namespace
