#include "veri/ui/main_frame.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include "common/messages.h"
#include "common/ui/about_dlg.h"
#include "common/ui/moment_bitte_dlg.h"
#include "platform/qt/settings.h"
#include "tests/support/hang_bound.h"
#include "tests/support/when_open.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/reports/ui/pp_2.h"
#include "veri/ui/veri_view.h"
#include "veri/workspace/ui/pp_0.h"
#include "veri/workspace/ui/pp_1.h"
#include "veri/workspace/veri_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WhenOpen;

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
  }

  // Opens the demo plant of that name and builds the main window on it.
  void Open(const std::string& name = "Kieswerk Nord") {
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, name, 3, true));
    app_.InitPathsFrom(folder_.install);
    ASSERT_TRUE(app_.OpenPlant(folder_.PlantPath()));
    frame_ = std::make_unique<CMainFrame>(app_);
    frame_->ActivateFrame();
  }

  template <typename T>
  T* Find(const char* name) {
    auto* widget = frame_->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  testing_support::TempDir settings_;
  PlantFolder folder_;
  MessageCapture messages_;
  CVeriApp app_;
  std::unique_ptr<CMainFrame> frame_;
};

TEST_F(MainFrameTest, ShowsThePlantsNameAndTheThreePages) {
  Open();
  EXPECT_EQ(frame_->windowTitle(), "Veri:   Kieswerk Nord");
  auto* tabs = Find<QTabWidget>("1000");
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "  Allg. Daten  ");
  EXPECT_EQ(tabs->tabText(1), "  Labornummern  ");
  EXPECT_EQ(tabs->tabText(2), QString::fromUtf8("  Prüfberichte/Befunde  "));
  EXPECT_NE(qobject_cast<CPP_0*>(tabs->widget(0)), nullptr);
  EXPECT_NE(qobject_cast<CPP_1*>(tabs->widget(1)), nullptr);
  EXPECT_NE(qobject_cast<CPP_2*>(tabs->widget(2)), nullptr);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(tabs->widget(0)->isVisible());
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(tabs->widget(1)->isVisible());
  EXPECT_FALSE(tabs->widget(0)->isVisible());
  EXPECT_FALSE(tabs->widget(2)->isVisible());

  EXPECT_EQ(Find<QPushButton>("1027")->text(), "Beenden");
  EXPECT_TRUE(Find<QLabel>("1108")->text().startsWith("Version 1.4.10.0 ("));
  // "Beenden" at the bottom right, the version label at the bottom left.
  frame_->resize(1000, 700);
  QTest::qWait(1);
  QRect view = frame_->View()->rect();
  QRect button = Find<QPushButton>("1027")->geometry();
  EXPECT_LE(view.right() - button.right(), 10);
  EXPECT_LE(view.bottom() - button.bottom(), 10);
  EXPECT_LE(Find<QLabel>("1108")->geometry().left(), 10);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(MainFrameTest, BeendenWritesTheReportIndexAndClosesThenTheExitReleasesThePlant) {
  Open();
  ASSERT_TRUE(fs::exists(folder_.LockPath()));
  fs::remove(folder_.LaborNrIndex());
  QTest::mouseClick(Find<QPushButton>("1027"), Qt::LeftButton);
  EXPECT_FALSE(frame_->isVisible());
  EXPECT_EQ(ReadBytes(folder_.ZeugnisIndex()), "#zeugnisse\r\n");
  EXPECT_FALSE(platform::OpenSettings()->value("WinPos/VeriMainFrame").toString().isEmpty());
  frame_.reset();
  app_.ExitInstance();
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()).substr(0, 4), "v0\r\n");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(MainFrameTest, TheVersionLabelOpensTheVersionDialogAndItsButtonTheAboutDialog) {
  Open();
  bool versionSeen = false;
  bool aboutSeen = false;
  WhenOpen<CVersioninfoDlg>(
      [&](CVersioninfoDlg* dialog) {
        EXPECT_EQ(dialog->installPath, folder_.install);
        EXPECT_EQ(dialog->dataPath, folder_.data);
        EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("8001")->toPlainText().contains(
            QString::fromStdString("Datenpfad:         " + folder_.data)));
        WhenOpen<CAboutDlg>(
            [](CAboutDlg* about) { EXPECT_EQ(about->windowTitle(), QString::fromUtf8("Info über Gravimo")); },
            &aboutSeen);
        QTest::mouseClick(dialog->findChild<QPushButton*>("4003"), Qt::LeftButton);
      },
      &versionSeen);
  QTest::mouseClick(Find<QLabel>("1108"), Qt::LeftButton);
  EXPECT_TRUE(versionSeen);
  EXPECT_TRUE(aboutSeen);
}

TEST_F(MainFrameTest, F1OpensTheAboutDialog) {
  Open();
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get(), testing_support::kHangBoundMs));
  bool seen = false;
  WhenOpen<CAboutDlg>([](CAboutDlg*) {}, &seen);
  QTest::keyClick(frame_.get(), Qt::Key_F1);
  EXPECT_TRUE(seen);
}

std::string WaitForFile(const std::string& path) {
  QElapsedTimer clock;
  clock.start();
  std::string text;
  while (clock.elapsed() < testing_support::kHangBoundMs && (text = ReadBytes(path)).find("--\n") == std::string::npos)
    QThread::msleep(10);
  return text;
}

TEST_F(MainFrameTest, MaterialdefinitionenStartsGradixWithThePlantsIdAndName) {
  Open(
      "Kieswerk S\xFC"
      "d");
  fs::create_symlink(GRAVIMO_TEST_DIR "/record_args", folder_.install + "/gradix");
  const std::string record = folder_.dir / "gradix_args.txt";
  qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(record));
  QTest::mouseClick(Find<QPushButton>("1006"), Qt::LeftButton);
  EXPECT_EQ(WaitForFile(record),
            "230103080000|Kieswerk S\xC3\xBC"
            "d\n--\n");
  qunsetenv("GRAVIMO_RECORD_ARGS");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(MainFrameTest, AMissingGradixIsTold) {
  Open();
  EXPECT_FALSE(frame_->View()->StartMaterialEditor());
  ASSERT_EQ(messages_.Messages().size(), 1u);
  const std::string& text = messages_.Messages()[0].text;
  EXPECT_EQ(text.rfind("FEHLER: Das Programm \"" + folder_.install + "/gradix", 0), 0u) << text;
  EXPECT_NE(text.find("230103080000|Kieswerk Nord"), std::string::npos) << text;
  EXPECT_NE(text.find("\" konnte nicht gestartet werden."), std::string::npos) << text;
}

TEST(MomentBitte, TheStartsWaitBoxShowsWhileTheNumbersLoad) {
  PlantFolder folder;
  ASSERT_TRUE(folder.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 2, true));
  CVeriApp app;
  app.InitPathsFrom(folder.install);
  bool shownWhileLoading = false;
  app.showWaitBox = [&] {
    auto box = ShowMomentBitte();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<CMomentBitteDlg*>(w) && w->isVisible()) shownWhileLoading = app.laborNummern.empty();
    return box;
  };
  ASSERT_TRUE(app.OpenPlant(folder.PlantPath()));
  EXPECT_TRUE(shownWhileLoading);
  EXPECT_EQ(app.laborNummern.size(), 2u);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<CMomentBitteDlg*>(w), nullptr);
  app.ExitInstance();
}

}  // namespace
