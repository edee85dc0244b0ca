// The program `veri` as the plant selection starts it: each test runs a copy
// of build/bin/veri from its own installation folder, with its own data
// folder, session, settings and message log, on the offscreen platform.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/screen_fit.h"
#include "common/unlesbare_datei.h"
#include "tests/support/file_cutter.h"
#include "tests/support/file_stamps.h"
#include "tests/support/hang_bound.h"
#include "tests/support/program_run.h"
#include "tests/veri/workspace/neue_nummer.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/veri_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::InstallProgramCopy;
using testing_support::ReadBytes;
using testing_support::WaitUntil;
using testing_support::WriteBytes;

class VeriProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 6, true));
    InstallProgramCopy(GRAVIMO_INSTALL_DIR "/veri", Program());
  }

  std::string Program() const { return folder_.install + "/veri"; }
  std::string Log() const { return session_.Log(); }

  // Starts the program with these words after its name, in the desktop
  // session given, answering its questions with the answers given ("Ja").
  pid_t Start(const std::vector<std::string>& words, const std::string& session = "1",
              const std::string& answers = "") {
    std::vector<std::string> argv = {Program()};
    argv.insert(argv.end(), words.begin(), words.end());
    auto environment = session_.Environment(session);
    environment["GRAVIMO_MESSAGE_ANSWERS"] = answers;
    return runs_.Start(argv, folder_.dir.str(), environment);
  }

  // Runs the plant to its end: started, locked, asked to end.
  void OpenAndClose() {
    pid_t veri = Start({folder_.PlantPath()});
    ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
    kill(veri, SIGTERM);
    ASSERT_EQ(WaitForExit(veri), 0);
  }

  // Runs the plant until it is painted, within the processor time it takes
  // beside small files, then to its end in order: no lock, no crash dump.
  void PaintedAndEndedInItsUsualTime() {
    const pid_t veri =
        runs_.StartUntilPainted({Program(), folder_.PlantPath()}, folder_.dir.str(), session_.Environment(),
                                folder_.dir / "ausgabe", testing_support::kPaintedWithin);
    ASSERT_NE(veri, -1) << "painted";
    kill(veri, SIGTERM);
    EXPECT_EQ(WaitForExit(veri, testing_support::kEndedWithin), 0);
    EXPECT_FALSE(fs::exists(folder_.LockPath()));
    EXPECT_FALSE(fs::exists(folder_.data + "/CrashdumpVeri.dmp"));
  }

  int WaitForExit(pid_t pid) { return runs_.WaitForExit(pid); }
  int WaitForExit(pid_t pid, testing_support::Processor limit) { return runs_.WaitForExit(pid, limit); }
  bool IsRunning(pid_t pid) const { return runs_.IsRunning(pid); }

  // Whether the lock file holds a whole line.
  bool Locked() const {
    std::string text = ReadBytes(folder_.LockPath());
    return text.size() > 2 && text.substr(text.size() - 2) == "\r\n";
  }

  // The placement the settings hold: six integers, else nothing.
  std::vector<int> StoredPlacement() const {
    std::smatch match;
    std::string settings = ReadBytes(session_.SettingsFile());
    static const std::regex entry(R"re(VeriMainFrame="?(-?\d+),(-?\d+),(-?\d+),(-?\d+),(-?\d+),(-?\d+)"?\r?\n)re");
    if (!std::regex_search(settings, match, entry)) return {};
    std::vector<int> numbers;
    for (size_t i = 1; i <= 6; ++i) numbers.push_back(std::stoi(match[i]));
    return numbers;
  }

  PlantFolder folder_{"Daten Werk Nord"};
  testing_support::ProgramSession session_{folder_.dir.path()};
  testing_support::ProgramRuns runs_;
};

// The words the plant selection's command line gives: the path split at its blanks.
std::vector<std::string> Words(const std::string& path) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t blank; (blank = path.find(' ', start)) != std::string::npos; start = blank + 1)
    words.push_back(path.substr(start, blank - start));
  words.push_back(path.substr(start));
  return words;
}

TEST_F(VeriProgramTest, OpensTheDemoPlantLockedAndATerminationRequestClosesItInOrder) {
  fs::remove(folder_.LaborNrIndex());
  pid_t veri = Start(Words(folder_.PlantPath()));
  ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
  std::string lock = ReadBytes(folder_.LockPath());
  EXPECT_TRUE(std::regex_match(
      lock, std::regex("computername===[^~]*~~~username===[^~]*~~~computer_user===[^~]*~~~"
                       "processid===" +
                       std::to_string(veri) + "~~~processstart===[0-9]+~~~bootid===[^~]*~~~session===1~~~\r\n")))
      << lock;
  EXPECT_TRUE(IsRunning(veri));

  kill(veri, SIGTERM);
  EXPECT_EQ(WaitForExit(veri), 0);
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()).substr(0, 4), "v0\r\n");
  EXPECT_EQ(StoredPlacement().size(), 6u) << ReadBytes(session_.SettingsFile());
  EXPECT_EQ(ReadBytes(Log()), "");
}

TEST_F(VeriProgramTest, TheNextStartRestoresThePlacementKeptOnTheScreen) {
  WriteBytes(session_.SettingsFile(), "[WinPos]\nVeriMainFrame=\"1920,-3000,3000,700,500,0\"\n");
  pid_t veri = Start({folder_.PlantPath()});
  ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
  kill(veri, SIGTERM);
  ASSERT_EQ(WaitForExit(veri), 0);
  std::vector<int> placement = StoredPlacement();
  ASSERT_EQ(placement.size(), 6u) << ReadBytes(session_.SettingsFile());
  // The stored place keeps 50 pixels of the window on the screen; before it
  // is shown the window is moved whole onto it, into the bottom left corner,
  // with the frame the programs assume around a window not framed yet, and
  // once the platform has framed it, with the platform's frame: `veri` ends
  // before or after that. It runs on the same platform as this test.
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget framed;
  framed.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&framed, testing_support::kHangBoundMs));
  auto corner = [&](QMargins frame) {
    return std::vector<int>{screen.left() + frame.left(), screen.top() + screen.height() - frame.bottom() - 500};
  };
  const std::vector<int> place{placement[1], placement[2]};
  EXPECT_TRUE(place == corner(kAssumedWindowFrame) || place == corner(framed.windowHandle()->frameMargins()))
      << place[0] << "," << place[1];
  EXPECT_EQ(placement[3], 700);
  EXPECT_EQ(placement[4], 500);
  EXPECT_EQ(placement[5], 0);
}

TEST_F(VeriProgramTest, APlantLockedByAnotherUserIsNotOpened) {
  const std::string foreign = "computername===LABOR-PC~~~username===meier~~~computer_user===LABOR-PC_meier~~~\r\n";
  WriteBytes(folder_.LockPath(), foreign);
  pid_t veri = Start({folder_.PlantPath()});
  EXPECT_EQ(WaitForExit(veri), 1);
  EXPECT_EQ(ReadBytes(Log()),
            "[Gravimo] Das Veri wird z.Z. auf einem anderen Rechner bearbeitet!\n\n"
            "Computername:   LABOR-PC\nBenutzername:   meier\n -> OK\n");
  EXPECT_EQ(ReadBytes(folder_.LockPath()), foreign);
  EXPECT_TRUE(StoredPlacement().empty()) << "no window was shown";
}

TEST_F(VeriProgramTest, ASecondVeriInTheSameSessionEndsAndLeavesTheFirstAlone) {
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 1, true));
  pid_t first = Start({folder_.PlantPath()});
  ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
  pid_t second = Start({folder_.PlantPath(PlantFolder::kOtherPlantId)});
  EXPECT_EQ(WaitForExit(second), 1);
  EXPECT_EQ(ReadBytes(Log()), "[Werkeverwaltung] Es kann nur ein Veri zeitgleich geöffnet sein! -> OK\n"_cp);
  EXPECT_FALSE(fs::exists(folder_.LockPath(PlantFolder::kOtherPlantId)));
  EXPECT_TRUE(IsRunning(first));
  EXPECT_TRUE(Locked());
  kill(first, SIGTERM);
  EXPECT_EQ(WaitForExit(first), 0);
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
}

TEST_F(VeriProgramTest, AMissingNominalSieveListIsToldAndReleasesThePlant) {
  fs::remove(folder_.install + "/#systemdaten/#nennkornsiebe");
  fs::remove(folder_.LaborNrIndex());
  pid_t veri = Start({folder_.PlantPath()});
  EXPECT_EQ(WaitForExit(veri), 1);
  EXPECT_EQ(ReadBytes(Log()), "[Gravimo] Die Nennkornsiebe \"" + folder_.install +
                                  "/#systemdaten/#nennkornsiebe\" konnten nicht gelesen werden.\n\n"
                                  "Veri kann nicht gestartet werden. -> OK\n");
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
  EXPECT_FALSE(fs::exists(folder_.LaborNrIndex()));
}

TEST_F(VeriProgramTest, APlantOpenInAnotherSessionIsRefusedAndTakenOverAfterTheQuestionOnceThatOneIsKilled) {
  pid_t first = Start({folder_.PlantPath()}, "1");
  ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
  const std::string lock = ReadBytes(folder_.LockPath());

  pid_t second = Start({folder_.PlantPath()}, "2", "Ja");
  EXPECT_EQ(WaitForExit(second), 1);
  EXPECT_EQ(ReadBytes(folder_.LockPath()), lock) << "the first one's lock stays";
  EXPECT_TRUE(IsRunning(first));
  const std::string refusal = ReadBytes(Log());
  EXPECT_EQ(
      refusal.rfind("[Gravimo] Das Veri wird z.Z. auf diesem Rechner in einer anderen Sitzung bearbeitet!\n\n", 0), 0u)
      << refusal;
  EXPECT_NE(refusal.find("Sitzung:   1\n -> OK\n"), std::string::npos) << refusal;

  kill(first, SIGKILL);
  EXPECT_EQ(WaitForExit(first), -1);
  EXPECT_EQ(ReadBytes(folder_.LockPath()), lock) << "a killed program leaves its lock";
  fs::remove(Log());
  second = Start({folder_.PlantPath()}, "2", "Ja");
  ASSERT_TRUE(WaitUntil([&] {
    return ReadBytes(folder_.LockPath()).find("processid===" + std::to_string(second)) != std::string::npos;
  }));
  const std::string question = ReadBytes(Log());
  EXPECT_EQ(question.rfind("[Gravimo] Die Sperrdatei für das Werk \"Kieswerk Nord\" (\""_cp + folder_.LockPath() +
                               "\") stammt von einem Programmlauf",
                           0),
            0u)
      << question;
  EXPECT_NE(question.find(" -> Ja\n"), std::string::npos) << question;
  kill(second, SIGTERM);
  EXPECT_EQ(WaitForExit(second), 0);
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
}

// A start on another computer between taking the lock's name and writing
// it (a share without hard links: an empty placeholder nobody may read
// beside its temporary file), a moment ago: it may still be on its way (its
// hold is not seen here). Another user's start waits for it, then says the
// plant is being opened elsewhere; it asks nothing and opens nothing. (Once
// the placeholder has stood longer than any start takes, it is offered: the
// lock's own tests, which can tell the file system's clock so.)
TEST_F(VeriProgramTest, AnotherComputersStartAtTheLocksPlaceholderIsWaitedForAndToldNotOffered) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may start a program as another user";
  constexpr uid_t kUser = 65534;
  const std::string lock = folder_.LockPath(), lockFolder = fs::path(lock).parent_path();
  const int placeholder = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0);
  ASSERT_GE(placeholder, 0);
  close(placeholder);
  const std::string temporary =
      lockFolder + "/." + fs::path(lock).filename().string() + ".gravimo-tmp.otherpc.q8x0d2k4m1za";
  WriteBytes(temporary, "computername===otherpc~~~username===kollege~~~\r\n");
  chmod(temporary.c_str(), 0600);
  // The plant's folders are the user's; the lock's folder is everybody's.
  for (const auto& entry : fs::recursive_directory_iterator(folder_.dir.path()))
    if (entry.path() != lock && entry.path() != temporary) lchown(entry.path().c_str(), kUser, kUser);
  lchown(folder_.dir.str().c_str(), kUser, kUser);
  chmod(lockFolder.c_str(), 0777);
  session_.GiveTo(kUser);

  std::vector<std::string> argv = {Program(), folder_.PlantPath()};
  auto environment = session_.Environment();
  environment["GRAVIMO_MESSAGE_ANSWERS"] = "Ja";
  environment["HOME"] = folder_.dir.str();
  const pid_t veri = runs_.Start(argv, folder_.dir.str(), environment, {}, kUser);
  EXPECT_EQ(WaitForExit(veri), 1);
  EXPECT_EQ(ReadBytes(Log()),
            "[Gravimo] Das Werk \"Kieswerk Nord\" wird gerade an anderer Stelle geöffnet.\n\nDie Sperrdatei für das "
            "Werk \"Kieswerk Nord\" (\""_cp +
                lock +
                "\") wird von einem anderen Programmstart angelegt und ist noch leer.\nBitte versuchen Sie es gleich "
                "noch einmal. Bleibt sie länger als eine Minute leer, wird angeboten, die Sperre zu übernehmen. -> "
                "OK\n"_cp);
  struct stat st {};
  ASSERT_EQ(lstat(lock.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0) << "the placeholder stays";
  EXPECT_TRUE(fs::exists(temporary));
}

TEST_F(VeriProgramTest, ANumberWhoseFileWasAwayForOneStartIsBackAtTheNext) {
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  const std::string name = index.substr(4, index.find("\r\n", 4) - 4);
  const std::string file = folder_.LaborNrFolder() + "/" + name;
  fs::rename(file, folder_.dir / "away.labnr");
  OpenAndClose();
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()).find(name), std::string::npos) << "a gone name leaves the index";
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()).size(), index.size() - name.size() - 2);
  fs::rename(folder_.dir / "away.labnr", file);
  OpenAndClose();
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index)
      << "found again as a file no index names, at its place in the plant's order";
  EXPECT_EQ(ReadBytes(Log()), "");
}

// A link or a folder at the name of a listed file (the file moved to
// another disk, a link left in its place): told with the file's name and
// what stands there; the name keeps its place in the index.
TEST_F(VeriProgramTest, ALinkOrAFolderAtAListedFileIsToldAndItsNameKept) {
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  const size_t second = index.find("\r\n", 4) + 2;
  const std::string name = index.substr(second, index.find("\r\n", second) - second);
  const std::string file = folder_.LaborNrFolder() + "/" + name;
  const std::string away = folder_.dir / "andere Platte.labnr";
  fs::rename(file, away);
  struct {
    const char* what;
    std::function<void()> place;
    std::string told;
  } cases[] = {
      {"a link", [&] { fs::create_symlink(away, file); },
       "ist eine Verkn\xFCpfung (ein symbolischer Link) auf eine andere Datei"},
      {"a folder", [&] { fs::create_directory(file); }, "ist ein Ordner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.place();
    fs::remove(Log());
    OpenAndClose();
    const std::string log = ReadBytes(Log());
    EXPECT_EQ(log.rfind("[Gravimo] Diese Dateien im Ordner der Labornummern werden nicht angezeigt:", 0), 0u) << log;
    EXPECT_NE(log.find("\"" + name + "\""), std::string::npos) << log;
    EXPECT_NE(log.find(c.told), std::string::npos) << log;
    EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index);
    fs::remove(file);
  }
}

// A full disk cuts the index and 23-004's file after its "LABORNUMMER" line,
// before its plant field: no index names the file now, and it cannot tell
// whose it is. The cache of the last start knows the same file as 23-004 of
// the plant: veri tells it as cut with its number, which "Neue Labornummer"
// does not give again. Once the file is restored, it is shown again (no
// second file of 23-004 hides it).
TEST_F(VeriProgramTest, AFileCutBeforeItsPlantFieldWhileTheIndexIsCutIsToldAndKeepsItsNumber) {
  const testing_support::TempDir cacheHome;
  auto environment = session_.Environment();
  environment["XDG_CACHE_HOME"] = cacheHome.str();
  auto openAndClose = [&] {
    const pid_t veri = runs_.Start({Program(), folder_.PlantPath()}, folder_.dir.str(), environment);
    ASSERT_TRUE(WaitUntil([&] { return Locked(); }));
    kill(veri, SIGTERM);
    ASSERT_EQ(WaitForExit(veri), 0);
  };
  std::string name;
  for (const auto& entry : fs::directory_iterator(folder_.LaborNrFolder()))
    if (ReadBytes(entry.path()).find("\r\nLABORNUMMER=23-004\r\n") != std::string::npos)
      name = entry.path().filename().string();
  ASSERT_FALSE(name.empty());
  const std::string file = folder_.LaborNrFolder() + "/" + name;
  const std::string whole = ReadBytes(file);
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  ASSERT_LT(whole.find("LABORNUMMER="), whole.find("VERI_ID="));
  testing_support::SettleFolder(folder_.LaborNrFolder());
  openAndClose();
  ASSERT_EQ(ReadBytes(Log()), "");

  WriteBytes(folder_.LaborNrIndex(), index.substr(0, 3));
  fs::resize_file(file, whole.find("\r\n", whole.find("LABORNUMMER=")) + 2);
  openAndClose();
  const std::string log = ReadBytes(Log());
  const std::string cut =
      "Unvollst\xE4ndig (das Ende der Datei fehlt; sie wurde wohl beim Speichern oder Kopieren "
      "abgeschnitten):\n   \"" +
      name + "\" (23-004)\n";
  EXPECT_NE(log.find(cut), std::string::npos) << log;
  EXPECT_NE(log.find("Die Labornummern dieser Dateien fehlen in der Liste der Labornummern des Werks und werden "
                     "nicht neu vergeben."),
            std::string::npos)
      << log;
  {
    CVeriApp app;
    app.InitPathsFrom(folder_.install);
    app.cacheFolder = cacheHome / "gravimo";
    MessageCapture messages;
    ASSERT_TRUE(app.OpenPlant(folder_.PlantPath()));
    EXPECT_EQ(app.laborNummern.size(), 5u);
    CLaborNrNeuModel neu;
    neu.nummer = "23-004";
    neu.materialText = "0/32 Frostschutzgemisch";
    neu.material = std::make_unique<CMaterial>();
    neu.sperre = [&app](const std::string& nummer) { return NeueNummerGesperrt(app, nummer); };
    EXPECT_EQ(neu.CheckOk(app.laborNrPfade), InDateiVergeben("23-004", name, UnvollstaendigGrund()))
        << "refused naming the file that holds it";
    app.ExitInstance();
  }

  WriteBytes(file, whole);
  fs::remove(Log());
  openAndClose();
  EXPECT_EQ(ReadBytes(Log()), "") << "shown again, and nothing else told";
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index) << "back at its place in the plant's order";
}

TEST_F(VeriProgramTest, AnIndexCutToThreeBytesIsToldAndAllNumbersAreFoundByTheScan) {
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  WriteBytes(folder_.LaborNrIndex(), index.substr(0, 3));
  OpenAndClose();
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()).size(), index.size()) << "all six numbers again";
  EXPECT_EQ(ReadBytes(Log()).rfind("[Gravimo] Das Verzeichnis der Labornummern des Werks wurde nicht gelesen: die "
                                   "Datei \"" +
                                       folder_.LaborNrIndex() + "\" " + UnvollstaendigGrund() + ".",
                                   0),
            0u)
      << ReadBytes(Log());
}

TEST_F(VeriProgramTest, NamesInFilesThatLeadOutOfTheDataFolderAreNeitherReadNorWritten) {
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  WriteBytes(folder_.LaborNrIndex(), index + "../y.labnr\r\n../../../y.labnr\r\n");
  WriteBytes(folder_.dir / "y.labnr", "unbeschrieben");
  fs::create_directories(folder_.LaborNrFolder() + "/#");
  const std::string plant = folder_.data + "/#daten/#werke/#991231235959.veri";
  WriteBytes(plant, "\r\nID=/../../../x\r\nNAME=Fremd\r\n");

  OpenAndClose();
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index) << "the names that lead out are dropped";

  pid_t veri = Start({plant});
  EXPECT_EQ(WaitForExit(veri), 1);
  EXPECT_NE(ReadBytes(Log()).find("Kennung \"/../../../x\""), std::string::npos) << ReadBytes(Log());
  for (const auto& entry : fs::recursive_directory_iterator(folder_.dir.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find("x.veri"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(ReadBytes(folder_.dir / "y.labnr"), "unbeschrieben");
}

// Damaged or hostile files with fields of megabytes, one in every
// list and on the general-data page, the plant's name among them: the window
// is painted at once and, painted, the program ends at once on a termination
// request.
// Nothing another program does to veri's cache file while veri reads it
// (cut short in place, written again, replaced: the user's other computer
// on a home folder on a network share) stops veri: each start is painted,
// ends in order, releases the plant and leaves its index as it was.
TEST_F(VeriProgramTest, ACacheFileCutWhileVeriReadsItNeitherStopsItNorChangesWhatItFinds) {
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 1, false));
  ASSERT_TRUE(folder_.AddCopies(PlantFolder::kOtherPlantId, 8000));
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  int runs = 0;
  auto start = [&] {
    const pid_t veri =
        runs_.StartUntilPainted({Program(), folder_.PlantPath()}, folder_.dir.str(), session_.Environment(),
                                folder_.dir / std::to_string(++runs), testing_support::kPaintedWithin);
    ASSERT_NE(veri, -1) << "painted";
    kill(veri, SIGTERM);
    EXPECT_EQ(WaitForExit(veri, testing_support::kEndedWithin), 0);
    EXPECT_FALSE(fs::exists(folder_.LockPath()));
    EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index);
  };
  start();  // learns the other plant's files
  std::string cache;
  for (const auto& entry : fs::directory_iterator(session_.Cache() + "/gravimo"))
    if (entry.path().filename().string().starts_with("labornummern-")) cache = entry.path();
  ASSERT_FALSE(cache.empty());
  const testing_support::FileCutter other(cache, ReadBytes(cache));
  for (int run = 0; run < 3; ++run) start();
  EXPECT_EQ(ReadBytes(Log()), "");
}

TEST_F(VeriProgramTest, HugeFieldsInThePlantItsNumbersAndReportsArePaintedAndEndOnATerminationRequest) {
  const std::string huge(5'000'000, 'x');
  const std::string plant = ReadBytes(folder_.PlantPath()) + "NAME=" + huge +
                            "\r\nUMWELTVERTRAEGLICHKEIT_NACH=" + huge + "{{CR}}" + huge.substr(0, 100) + "\r\n";
  WriteBytes(folder_.PlantPath(), plant);
  std::string nummer;
  for (const auto& entry : fs::directory_iterator(folder_.LaborNrFolder()))
    if (entry.path().extension() == ".labnr") nummer = entry.path();
  ASSERT_FALSE(nummer.empty());
  // Among the values, which end before the blocks (a file ends as its
  // writer ends it).
  std::string labnr = ReadBytes(nummer);
  labnr.insert(labnr.find("VORSCHRIFTEN_START"),
               "MATERIALBEZEICHNUNG=" + huge + "\r\nSTATUS_GEO_V2=" + std::string(5'000'000, '1') + "\r\n");
  WriteBytes(nummer, labnr);
  const std::string zeugnis = std::string("VERI_ID=") + PlantFolder::kPlantId + "\r\nTYP=1\r\nNR=" + huge + "\r\n\r\n";
  WriteBytes(folder_.ZeugnisFolder() + "/#230105090000.zeugn", zeugnis);

  pid_t veri = runs_.StartUntilPainted({Program(), folder_.PlantPath()}, folder_.dir.str(), session_.Environment(),
                                       folder_.dir / "ausgabe", testing_support::kPaintedWithin);
  ASSERT_NE(veri, -1) << "painted";
  kill(veri, SIGTERM);
  EXPECT_EQ(WaitForExit(veri, testing_support::kEndedWithin), 0);
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
  EXPECT_EQ(ReadBytes(Log()), "");
  // Cut for the screen only: the files keep every byte.
  EXPECT_TRUE(ReadBytes(folder_.PlantPath()) == plant);
  EXPECT_TRUE(ReadBytes(nummer) == labnr);
  EXPECT_TRUE(ReadBytes(folder_.ZeugnisFolder() + "/#230105090000.zeugn") == zeugnis);
}

// A lab-number folder the lab's users may enter and write into but not list
// (owner root, the users' group with -wx: modes 0731 and 1733), beside a
// number's file no index names, or with the index cut: veri, run by such a
// user, says which folder and what it means, leaves the index as it was and
// ends in order.
TEST_F(VeriProgramTest, AFolderThatCannotBeListedIsToldAndItsIndexLeftAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may start a program as another user";
  constexpr uid_t kUser = 65534;
  ASSERT_EQ(chmod(folder_.dir.str().c_str(), 0755), 0);
  ASSERT_EQ(chmod((folder_.data + "/#lock").c_str(), 0777), 0);
  session_.GiveTo(kUser);
  const std::string folder = folder_.LaborNrFolder();
  const std::string ganz = ReadBytes(folder_.LaborNrIndex());
  // The last name gone: a crash between creating the number and writing
  // the index.
  const std::string ohneLetzte = ganz.substr(0, ganz.rfind("\r\n", ganz.size() - 3) + 2);
  ASSERT_LT(ohneLetzte.size(), ganz.size());
  for (mode_t mode : {mode_t{0731}, mode_t{01733}}) {
    ASSERT_EQ(chown(folder.c_str(), 0, kUser), 0);
    ASSERT_EQ(chmod(folder.c_str(), mode), 0);
    for (const std::string& index : {ohneLetzte, ganz.substr(0, 3)}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + ", index of " + std::to_string(index.size()) + " bytes");
      WriteBytes(folder_.LaborNrIndex(), index);
      // The message log, which the user writes.
      WriteBytes(Log(), "");
      ASSERT_EQ(chown(Log().c_str(), kUser, kUser), 0);
      const pid_t veri =
          runs_.Start({Program(), folder_.PlantPath()}, folder_.dir.str(), session_.Environment(), {}, kUser);
      const std::string told = "Der Ordner der Labornummern \"" + folder + "\" kann nicht aufgelistet werden";
      EXPECT_TRUE(WaitUntil([&] { return ReadBytes(Log()).find(told) != std::string::npos; })) << ReadBytes(Log());
      kill(veri, SIGTERM);
      EXPECT_EQ(WaitForExit(veri), 0);
      EXPECT_FALSE(fs::exists(folder_.LockPath()));
      EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index) << "never written from a listing it did not get";
    }
  }
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
}

// The same for the report folder: beside a report no index names, or with
// the report index cut, veri, run by such a user, says which folder and what
// it means, leaves the report index as it was and ends in order.
TEST_F(VeriProgramTest, AReportFolderThatCannotBeListedIsToldAndItsIndexLeftAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may start a program as another user";
  constexpr uid_t kUser = 65534;
  ASSERT_EQ(chmod(folder_.dir.str().c_str(), 0755), 0);
  ASSERT_EQ(chmod((folder_.data + "/#lock").c_str(), 0777), 0);
  session_.GiveTo(kUser);
  const std::string folder = folder_.ZeugnisFolder();
  std::string index = "#zeugnisse\r\n";
  for (int k = 0; k < 2; ++k) {
    const std::string name = "#24031510101" + std::to_string(k) + ".zeugn";
    WriteBytes(folder + "/" + name, std::string("NR=1001/") + std::to_string(k) +
                                        "-#/24\r\nTYP=1\r\nVERI_ID=" + PlantFolder::kPlantId + "\r\n\r\n");
    // The second cut off from the index by a crash.
    if (k == 0) index += name + "\r\n";
  }
  for (mode_t mode : {mode_t{0731}, mode_t{01733}}) {
    ASSERT_EQ(chown(folder.c_str(), 0, kUser), 0);
    ASSERT_EQ(chmod(folder.c_str(), mode), 0);
    for (const std::string& stand : {index, index.substr(0, 5)}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + ", index of " + std::to_string(stand.size()) + " bytes");
      WriteBytes(folder_.ZeugnisIndex(), stand);
      WriteBytes(Log(), "");
      ASSERT_EQ(chown(Log().c_str(), kUser, kUser), 0);
      const pid_t veri =
          runs_.Start({Program(), folder_.PlantPath()}, folder_.dir.str(), session_.Environment(), {}, kUser);
      const std::string told =
          "Der Ordner der Pr\xFC"
          "fberichte \"" +
          folder + "\" kann nicht aufgelistet werden";
      EXPECT_TRUE(WaitUntil([&] { return ReadBytes(Log()).find(told) != std::string::npos; })) << ReadBytes(Log());
      kill(veri, SIGTERM);
      EXPECT_EQ(WaitForExit(veri), 0);
      EXPECT_FALSE(fs::exists(folder_.LockPath()));
      EXPECT_EQ(ReadBytes(folder_.ZeugnisIndex()), stand) << "never written from a listing it did not get";
    }
  }
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
}

// A file far larger than any the programs write (a sparse file of 64 GiB,
// one of 200 MiB) at a lab-number or report file's name that no index names:
// veri is painted within the processor time it takes beside small files,
// names each as too large, and ends in order.
TEST_F(VeriProgramTest, AFileFarLargerThanAnyIsToldAndStopsNoStart) {
  struct {
    std::string path;
    std::uintmax_t size;
    std::string told;
  } strays[] = {
      {folder_.LaborNrFolder() + "/#991231235959.labnr", std::uintmax_t{64} << 30,
       "\"#991231235959.labnr\" (sperrt neue Labornummern) ist mit mehr als 68,7 GB viel zu gro\xDF"},
      {folder_.LaborNrFolder() + "/#991231235958.labnr", std::uintmax_t{200} << 20,
       "\"#991231235958.labnr\" (sperrt neue Labornummern) ist mit mehr als 209,7 MB viel zu gro\xDF"},
      {folder_.ZeugnisFolder() + "/#991231235959.zeugn", std::uintmax_t{64} << 30,
       "\"#991231235959.zeugn\" ist mit mehr als 68,7 GB viel zu gro\xDF"},
  };
  for (const auto& stray : strays) {
    WriteBytes(stray.path, "");
    fs::resize_file(stray.path, stray.size);
  }
  PaintedAndEndedInItsUsualTime();
  const std::string log = ReadBytes(Log());
  for (const auto& stray : strays) EXPECT_NE(log.find(stray.told), std::string::npos) << log;
}

// A file far larger than any the programs write (a sparse file of 64 GiB) at
// the name of the plant's remembered entries and at that of the
// specification abbreviations: veri is painted within the processor time
// it takes beside small files, names each as too large, ends in order and
// leaves both as they are: neither is written anew.
TEST_F(VeriProgramTest, AFarTooLargeDataFileIsToldAndNeverWrittenOver) {
  constexpr std::uintmax_t kGross = std::uintmax_t{64} << 30;
  const struct {
    std::string path;
    std::string told;
  } dateien[] = {
      {folder_.data + "/#daten/#comboboxtexte/" + PlantFolder::kPlantId + ".veri.comboboxtexte",
       "Die Datei der gemerkten Eingaben \""},
      {folder_.data + "/#daten/#vorschriftenkuerzel", "Die K\xFCrzel der Vorschriften \""},
  };
  for (const auto& datei : dateien) {
    fs::create_directories(fs::path(datei.path).parent_path());
    WriteBytes(datei.path, "[1][a]\r\n");
    fs::resize_file(datei.path, kGross);
  }
  PaintedAndEndedInItsUsualTime();
  const std::string log = ReadBytes(Log());
  for (const auto& datei : dateien) {
    EXPECT_NE(log.find(datei.told + datei.path + "\" ist mit mehr als 68,7 GB viel zu gro\xDF"), std::string::npos)
        << log;
    EXPECT_EQ(fs::file_size(datei.path), kGross) << datei.path;
  }
}

// A start message is up (the lab-number index cut) when the desktop asks
// veri to end (a logout): it ends at once in order, the index written and
// the plant's lock released as at every end, and what the message said is
// in the desktop session's journal (its standard error), once.
TEST_F(VeriProgramTest, EndsAtOnceInOrderOnATerminationRequestWhileAStartMessageIsUp) {
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  WriteBytes(folder_.LaborNrIndex(), index.substr(0, 3));
  const std::string errors = folder_.dir / "fehler";
  pid_t veri = runs_.StartUntilMessage({Program(), folder_.PlantPath()}, folder_.dir.str(), session_.Environment(),
                                       folder_.dir / "ausgabe", errors);
  ASSERT_NE(veri, -1) << "no message shown";
  EXPECT_TRUE(Locked());
  kill(veri, SIGTERM);
  EXPECT_EQ(WaitForExit(veri, testing_support::kEndedAtOnce), 0);
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()).size(), index.size()) << "all six numbers again";
  EXPECT_EQ(testing_support::Occurrences(ReadBytes(errors),
                                         "Gravimo: Das Verzeichnis der Labornummern des Werks wurde nicht gelesen"),
            1u)
      << ReadBytes(errors);
}

}  // namespace

namespace {

// A damaged lock (empty, or with no holder in it) is asked about in the
// running program, and taken over on "Ja": the plant opens with its lock
// file written anew. The question comes once: a take-over that asked again
// (its answer then the default, "Nein") would leave the plant unopened.
TEST_F(VeriProgramTest, ADamagedLockIsTakenOverOnJaAfterOneQuestion) {
  for (const std::string& damaged : {std::string(), std::string("garbage\r\n")}) {
    SCOPED_TRACE(damaged.empty() ? "empty" : "garbage");
    WriteBytes(folder_.LockPath(), damaged);
    fs::remove(Log());
    const pid_t veri = Start({folder_.PlantPath()}, "1", "Ja");
    ASSERT_TRUE(WaitUntil([&] {
      return ReadBytes(folder_.LockPath()).find("processid===" + std::to_string(veri)) != std::string::npos;
    }));
    kill(veri, SIGTERM);
    EXPECT_EQ(WaitForExit(veri), 0);
    const std::string log = ReadBytes(Log());
    const std::string question = "[Gravimo] Die Sperrdatei für das Werk \"Kieswerk Nord\" (\""_cp + folder_.LockPath() +
                                 "\") ist leer oder beschädigt."_cp;
    EXPECT_EQ(log.rfind(question, 0), 0u) << log;
    EXPECT_EQ(log.find(question, 1), std::string::npos) << "asked once: " << log;
  }
}

}  // namespace
