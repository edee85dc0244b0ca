#include "common/ui/x_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/common/desktop_stand_in.h"

namespace {

class XDlgTest : public ::testing::Test {
 protected:
  void TearDown() override { qunsetenv("EDITOR_GRAVIMO_DEBUG"); }

  void Click(const char* id) {
    auto* button = dialog.findChild<QPushButton*>(id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  DesktopStandIn desktop;
  CXDlg dialog;
  const std::string path = "/daten/Kies werk/#labornummern/#240112093000.labnr";
};

TEST_F(XDlgTest, ShowsThePathAndItsControls) {
  dialog.path = path;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "x");
  auto* edit = dialog.findChild<QLineEdit*>("8001");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text().toStdString(), path);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(dialog.findChild<QPushButton*>("1006")->text(), "edit");
  EXPECT_EQ(dialog.findChild<QPushButton*>("1007")->text(), "explore");
  EXPECT_EQ(dialog.findChild<QPushButton*>("1")->text(), "OK");
  EXPECT_TRUE(dialog.findChild<QLabel*>("editorHint")->text().contains("EDITOR_GRAVIMO_DEBUG"));
  Click("1");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(XDlgTest, EditUsesTheEditorCommandWithThePathAsOneArgument) {
  qputenv("EDITOR_GRAVIMO_DEBUG", QByteArray::fromStdString(DesktopStandIn::Recorder()) + " --wait -n");
  dialog.path = path;
  dialog.show();
  Click("1006");
  EXPECT_EQ(desktop.WaitForCalls(), "--wait\n-n\n" + path + "\n--\n");
}

TEST_F(XDlgTest, AnEditorInAFolderWithBlanksIsWrittenInQuotes) {
  std::filesystem::create_directories(desktop.Dir().path() / "Mein Editor");
  std::string editor = desktop.Dir() / "Mein Editor/edit";
  std::filesystem::create_symlink(DesktopStandIn::Recorder(), editor);
  qputenv("EDITOR_GRAVIMO_DEBUG", QByteArray::fromStdString("\"" + editor + "\""));
  dialog.path = "a; rm -rf $HOME";
  Click("1006");
  EXPECT_EQ(desktop.WaitForCalls(), "a; rm -rf $HOME\n--\n");
}

TEST_F(XDlgTest, WithoutTheVariableTheDesktopOpensTheFile) {
  qunsetenv("EDITOR_GRAVIMO_DEBUG");
  dialog.path = path;
  Click("1006");
  EXPECT_EQ(desktop.WaitForCalls(), path + "\n--\n");
}

TEST_F(XDlgTest, ExploreOpensTheFilesFolder) {
  dialog.path = path;
  Click("1007");
  EXPECT_EQ(desktop.WaitForCalls(), "/daten/Kies werk/#labornummern/\n--\n");
}

TEST_F(XDlgTest, AnEditorThatCannotStartOpensNothing) {
  qputenv("EDITOR_GRAVIMO_DEBUG", "/nicht/da/editor");
  dialog.path = path;
  EXPECT_FALSE(dialog.OnEdit());
  EXPECT_EQ(desktop.RecordedAfterPause(), "");
}

}  // namespace
