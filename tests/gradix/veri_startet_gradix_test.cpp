// The road from `veri` to `gradix` and back: "Materialdefinitionen" on the
// demo plant starts the installed gradix with the plant's id and name; a
// material made in gradix is offered by veri's material choice.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "common/messages.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/gradix_start.h"
#include "gradix/ui/materialien_dlg.h"
#include "platform/cp1252.h"
#include "tests/support/program_run.h"
#include "tests/support/when_open.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/specs/ui/materialien_dlg.h"
#include "veri/ui/main_frame.h"
#include "veri/workspace/veri_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;
using testing_support::WaitUntil;
using testing_support::WhenShown;

// The words of a process's command line.
std::vector<std::string> CommandLine(const std::string& pid) {
  std::vector<std::string> words;
  std::ifstream in("/proc/" + pid + "/cmdline", std::ios::binary);
  std::string word;
  while (std::getline(in, word, '\0')) words.push_back(word);
  return words;
}

// A running process of the program file (not a zombie); none when there is none.
std::optional<std::string> RunningProgram(const std::string& program) {
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ec;
    if (fs::read_symlink(entry.path() / "exe", ec).string() != program) continue;
    std::string stat = ReadBytes(entry.path() / "stat");
    const size_t close = stat.rfind(')');
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z') continue;
    return pid;
  }
  return std::nullopt;
}

// Whether the process holds a file lock of flock (the single-instance guard),
// seen in /proc/locks without touching the lock.
bool HoldsFlock(const std::string& pid) {
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, owner;
    fields >> number >> kind >> mode >> access >> owner;
    if (kind == "FLOCK" && owner == pid) return true;
  }
  return false;
}

class VeriStartetGradixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder_.dir / "settings"));
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId,
                                 "Kieswerk S\xFC"
                                 "d",
                                 1, true));
    InstallProgramCopy(GRAVIMO_INSTALL_DIR "/gradix", Gradix());
    // The started gradix runs in a desktop session of its own and writes its
    // messages into a log.
    fs::create_directories(folder_.dir / "runtime");
    fs::permissions(folder_.dir / "runtime", fs::perms::owner_all);
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, std::string>>{{"XDG_RUNTIME_DIR", folder_.dir / "runtime"},
                                                          {"XDG_CONFIG_HOME", folder_.dir / "config"},
                                                          {"XDG_SESSION_ID", "gradix-test"},
                                                          {"GRAVIMO_MESSAGE_LOG", Log()}}) {
      saved_.emplace_back(name, qgetenv(name));
      qputenv(name, QByteArray::fromStdString(value));
    }
    app_.InitPathsFrom(folder_.install);
    ASSERT_TRUE(app_.OpenPlant(folder_.PlantPath()));
    frame_ = std::make_unique<CMainFrame>(app_);
    frame_->ActivateFrame();
  }

  void TearDown() override {
    for (const auto& [name, value] : saved_) value.isNull() ? qunsetenv(name) : qputenv(name, value);
    if (auto pid = RunningProgram(Gradix())) kill(std::stoi(*pid), SIGKILL);
    frame_.reset();
    app_.ExitInstance();
  }

  std::string Gradix() const { return folder_.install + "/gradix"; }
  std::string Log() const { return folder_.dir / "gradix.log"; }
  std::string MaterialOrdner() const { return folder_.data + "/#daten/#materialien"; }

  void ClickMaterialdefinitionen() {
    auto* button = frame_->findChild<QPushButton*>("1006");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  PlantFolder folder_;
  MessageCapture messages_;
  CVeriApp app_;
  std::unique_ptr<CMainFrame> frame_;
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(VeriStartetGradixTest, MaterialdefinitionenRunsGradixForThePlantAndItsNewMaterialIsOffered) {
  ClickMaterialdefinitionen();
  std::optional<std::string> pid;
  ASSERT_TRUE(WaitUntil([&] { return (pid = RunningProgram(Gradix())).has_value(); }));
  const std::vector<std::string> argv = CommandLine(*pid);
  ASSERT_EQ(argv, (std::vector<std::string>{Gradix(),
                                            "230103080000|Kieswerk S\xC3\xBC"
                                            "d"}));

  // It runs for that plant: a second start is refused while it runs, and
  // closing it writes the plant's list files.
  ASSERT_TRUE(WaitUntil([&] { return HoldsFlock(*pid); }));
  ClickMaterialdefinitionen();
  ASSERT_TRUE(WaitUntil([&] { return !ReadBytes(Log()).empty(); }));
  EXPECT_EQ(ReadBytes(Log()),
            "[Materialdef.-Verwaltung] Es kann nur eine Materialdef.-Verwaltung ge\xF6"
            "ffnet sein! -> OK\n");
  const std::string liste = MaterialOrdner() + "/#230103080000.veriGradixs";
  fs::remove(liste);
  kill(std::stoi(*pid), SIGTERM);
  ASSERT_TRUE(WaitUntil([&] { return !RunningProgram(Gradix()); }));
  const std::string geschrieben = ReadBytes(liste);
  EXPECT_EQ(geschrieben.substr(0, 4), "v0\r\n");
  EXPECT_EQ(std::count(geschrieben.begin(), geschrieben.end(), '\n'), 5) << "the demo plant's four materials";
  EXPECT_TRUE(messages_.Empty()) << "veri says nothing";

  // The same start in this process, with the arguments veri gave: "Neu".
  std::vector<std::string> argumente;
  for (size_t i = 1; i < argv.size(); ++i) argumente.push_back(platform::Utf8ToCp1252(argv[i]));
  CGradixApp gradix;
  gradix.InitPathsFrom(folder_.install);
  bool seen = false;
  WhenShown<gradix::CMaterialienDlg>(
      [](gradix::CMaterialienDlg* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Material/Materialgruppen der Werkes Kieswerk Süd"));
        QTest::mouseClick(d->findChild<QPushButton*>("1013"), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen);
  EXPECT_EQ(RunGradix(gradix, argumente), 0);
  EXPECT_TRUE(seen);

  CMaterialienDlg auswahl(app_.dataPath, app_.veriDatei.id);
  auto* rows = auswahl.findChild<QTreeWidget*>("4002");
  ASSERT_EQ(rows->topLevelItemCount(), 5);
  EXPECT_EQ(rows->topLevelItem(0)->text(2), "unbenannt");
  EXPECT_EQ(rows->topLevelItem(1)->text(2), "Sand gewaschen");
}

}  // namespace
