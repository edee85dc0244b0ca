#include "common/ui/about_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/crash_handler.h"
#include "common/file_version.h"
#include "common/gravimo_app.h"
#include "common/ui/label.h"
#include "tests/common/desktop_stand_in.h"
#include "tests/support/when_open.h"

namespace {

using testing_support::TempDir;
using testing_support::WhenOpen;
using testing_support::WriteBytes;

std::string Marked(const std::string& version) {
  return std::string(kFileVersionMarker) + version + '\0';
}

TEST(VersioninfoDlg, ListsTheProgramVersionsAndFoldersInAFixedFont) {
  TempDir install;
  for (const char* name : {"addressbook", "gradix", "veri", "werke"}) WriteBytes(install / name, Marked("1.4.10.0"));
  CVersioninfoDlg dialog;
  dialog.installPath = install.str();
  dialog.dataPath = "/daten/gravimo";
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Versions- und Umgebungsdaten");
  auto* text = dialog.findChild<QPlainTextEdit*>("8001");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  // Columns line up: every character is as wide as any other.
  QFontMetrics metrics(text->font());
  EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
  QStringList lines = text->toPlainText().split('\n');
  ASSERT_GE(lines.size(), 8);
  EXPECT_EQ(lines[0], "addressbook          1.4.10.0");
  EXPECT_EQ(lines[2], "menu                 konnte nicht ermittelt werden!");
  EXPECT_EQ(lines[3], "veri                 1.4.10.0");
  EXPECT_EQ(lines[6], QString::fromStdString("Installationspfad: " + install.str()));
  EXPECT_EQ(lines[7], "Datenpfad:         /daten/gravimo");

  auto* about = dialog.findChild<QPushButton*>("4003");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text(), QString::fromUtf8("Info über Gravimo ..."));
  bool seen = false;
  WhenOpen<CAboutDlg>([](CAboutDlg* d) { EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Info über Gravimo")); }, &seen);
  QTest::mouseClick(about, Qt::LeftButton);
  EXPECT_TRUE(seen);
}

TEST(AboutDlg, ShowsTheProductTheMakerAndFourLinks) {
  DesktopStandIn desktop;
  CAboutDlg dialog;
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLabel*>("1000")->text(), QString::fromStdString("Gravimo Version " + ProductVersion()));
  EXPECT_TRUE(dialog.findChild<QLabel*>("rights")->text().contains("Korvelt GmbH"));
  QString contact = dialog.findChild<QPlainTextEdit*>("3007")->toPlainText();
  EXPECT_TRUE(contact.contains("Korvelt GmbH"));
  EXPECT_TRUE(contact.contains("Telefon:"));
  EXPECT_TRUE(contact.contains("Telefax:"));
  struct Link {
    const char* id;
    int kind;
  } links[] = {{"3005", CLabel::kDocumentLink},
               {"3006", CLabel::kMailLink},
               {"3008", CLabel::kDocumentLink},
               {"3009", CLabel::kDocumentLink}};
  for (const auto& link : links) {
    auto* label = dialog.findChild<CLabel*>(link.id);
    ASSERT_NE(label, nullptr) << link.id;
    EXPECT_EQ(label->GetLinkKind(), link.kind) << link.id;
    EXPECT_EQ(label->Look().textColor, (Color{0, 0, 255}));
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  }
  EXPECT_EQ(dialog.findChild<CLabel*>("3005")->Text(), "https://www.korvelt.de");
  EXPECT_EQ(dialog.findChild<CLabel*>("3006")->Text(), kSupportContact);
  QTest::mouseClick(dialog.findChild<CLabel*>("3006"), Qt::LeftButton);
  EXPECT_EQ(desktop.WaitForCalls(), "mailto:support@korvelt.de\n--\n");
}

TEST(VersionStatic, ShowsTheBuildAndOpensTheVersionDialogForTheProgramsFolders) {
  CGravimoApp app;
  app.installPath = "/opt/gravimo";
  app.dataPath = "/daten/gravimo";
  CVersionStatic label;
  label.resize(200, 20);
  EXPECT_EQ(label.text().toStdString(), VersionLabelText(ProgramBuildDate()));
  EXPECT_TRUE(label.text().startsWith(QString::fromStdString("Version " + ProductVersion() + " (")));
  bool seen = false;
  WhenOpen<CVersioninfoDlg>(
      [](CVersioninfoDlg* d) {
        EXPECT_EQ(d->installPath, "/opt/gravimo");
        EXPECT_EQ(d->dataPath, "/daten/gravimo");
        EXPECT_TRUE(d->findChild<QPlainTextEdit*>("8001")->toPlainText().contains("Datenpfad:         /daten/gravimo"));
      },
      &seen);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_TRUE(seen);
}

}  // namespace
