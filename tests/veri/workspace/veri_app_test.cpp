#include "veri/workspace/veri_app.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "common/log.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
#include "platform/system_info.h"
#include "tests/support/file_cutter.h"
#include "tests/support/file_stamps.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/neue_nummer.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/labor_nr_cache.h"
#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

std::string OwnLockBytes() {
  return platform::ToCrLf(CLock::WriteEntries(CLock::OwnEntries()));
}

std::set<std::string> FileNames(const std::string& folder, const std::string& extension) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) names.insert(entry.path().filename().string());
  return names;
}

std::set<std::string> IndexNames(const std::string& path) {
  std::vector<std::string> names;
  EXPECT_TRUE(ReadLaborNrIndex(path, names));
  return {names.begin(), names.end()};
}

// A place in the middle of the first line with text from `from` on.
size_t InsideALine(const std::string& bytes, size_t from) {
  size_t start = bytes.find('\n', from) + 1;
  for (size_t end; (end = bytes.find('\r', start)) != std::string::npos; start = end + 2)
    if (end - start >= 2) return start + (end - start) / 2;
  return bytes.size() - 1;
}

std::string NumberIn(const std::string& bytes) {
  const size_t at = bytes.find("LABORNUMMER=") + 12;
  return bytes.substr(at, bytes.find('\r', at) - at);
}

class VeriAppTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 6, true)); }

  bool Open(CVeriApp& app, const std::string& plantPath) {
    app.InitPathsFrom(folder_.install);
    return app.OpenPlant(plantPath);
  }

  // Opens the plant and gives the start's one message, a warning; "" when
  // it did not open or told other than that.
  std::string OpenedWithOneWarning(CVeriApp& app, const MessageCapture& messages) {
    if (!Open(app, folder_.PlantPath())) {
      ADD_FAILURE() << "not opened";
      return {};
    }
    if (messages.Messages().size() != 1u) {
      ADD_FAILURE() << messages.Messages().size() << " messages";
      return {};
    }
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
    return messages.Texts()[0];
  }

  PlantFolder folder_;
  MessageCapture messages_;
};

TEST_F(VeriAppTest, TheDemoPlantOpensLockedAndIsReleasedAtExitWithItsIndexKept) {
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  ASSERT_EQ(index.substr(0, 4), "v0\r\n");
  {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0];
    EXPECT_EQ(ReadBytes(folder_.LockPath()), OwnLockBytes());
    EXPECT_EQ(app.veriDatei.GetValue("NAME"), "Kieswerk Nord");
    EXPECT_EQ(app.veriDatei.id, PlantFolder::kPlantId);
    ASSERT_EQ(app.laborNummern.size(), 6u);
    ASSERT_EQ(app.laborNrPfade.size(), 6u);
    for (const auto& record : app.laborNummern) {
      EXPECT_EQ(record->GetValue("VERI_ID"), PlantFolder::kPlantId);
      EXPECT_EQ(app.laborNrPfade[record->GetValue("LABORNUMMER")], record->GetPath());
    }
    EXPECT_FALSE(app.nennkornsiebe.empty());
    EXPECT_FALSE(app.vorschriften.empty());
    EXPECT_NE(app.vorschriftKuerzel.find("[0001="), std::string::npos) << app.vorschriftKuerzel;
    EXPECT_TRUE(app.zeugnisse.empty());
    EXPECT_EQ(app.comboboxTexte.Path(),
              folder_.data + "/#daten/#comboboxtexte/" + PlantFolder::kPlantId + ".veri.comboboxtexte");

    app.ExitInstance();
    EXPECT_FALSE(fs::exists(folder_.LockPath()));
    EXPECT_TRUE(app.laborNummern.empty());
  }
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index) << "the same numbers in the same order";
  EXPECT_FALSE(fs::exists(folder_.ZeugnisIndex())) << "only \"Beenden\" writes the report index";
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(VeriAppTest, APlantLockedByAnotherUserIsNotOpenedAndItsLockStays) {
  const std::string foreign = "computername===LABOR-PC~~~username===meier~~~computer_user===LABOR-PC_meier~~~\r\n";
  WriteBytes(folder_.LockPath(), foreign);
  fs::remove(folder_.LaborNrIndex());
  {
    CVeriApp app;
    EXPECT_FALSE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text,
              "Das Veri wird z.Z. auf einem anderen Rechner bearbeitet!\n\n"
              "Computername:   LABOR-PC\nBenutzername:   meier\n");
    EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::None);
    app.ExitInstance();
  }
  EXPECT_EQ(ReadBytes(folder_.LockPath()), foreign);
  EXPECT_FALSE(fs::exists(folder_.LaborNrIndex()));
}

TEST_F(VeriAppTest, ALockOfThisUserIsRefusedWhileItsProgramRunsAndTakenOverAfterTheQuestionWhenItIsGone) {
  LockEntries holder = CLock::OwnEntries();
  holder["processid"] = std::to_string(getppid());
  holder["processstart"] = platform::ProcessStartMark(getppid());
  holder["session"] = "2";
  const std::string running = CLock::WriteEntries(holder);
  WriteBytes(folder_.LockPath(), running);
  {
    CVeriApp app;
    EXPECT_FALSE(Open(app, folder_.PlantPath()));
    app.ExitInstance();
  }
  EXPECT_EQ(ReadBytes(folder_.LockPath()), running);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].text,
            "Das Veri wird z.Z. auf diesem Rechner in einer anderen Sitzung bearbeitet!\n\n"
            "Computername:   " +
                platform::ComputerName() + "\nBenutzername:   " + platform::UserName() + "\nSitzung:   2\n");

  // Its program ended (a crash), or an older program's lock names none.
  holder["processstart"] = "1";
  const std::string computerUser = "computername===" + platform::ComputerName() +
                                   "~~~username===" + platform::UserName() + "~~~computer_user===x~~~\r\n";
  for (const std::string& left : {CLock::WriteEntries(holder), computerUser}) {
    WriteBytes(folder_.LockPath(), left);
    messages_.QueueAnswer(MsgAnswer::Yes);
    CVeriApp app;
    EXPECT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_EQ(messages_.Messages().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(ReadBytes(folder_.LockPath()), OwnLockBytes());
    app.ExitInstance();
    EXPECT_FALSE(fs::exists(folder_.LockPath()));
  }
}

TEST_F(VeriAppTest, ADamagedLockIsTakenOverOnlyWhenTheUserSaysSo) {
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    WriteBytes(folder_.LockPath(), "");
    messages_.QueueAnswer(answer);
    CVeriApp app;
    EXPECT_EQ(Open(app, folder_.PlantPath()), answer == MsgAnswer::Yes);
    app.ExitInstance();
    EXPECT_EQ(fs::exists(folder_.LockPath()), answer == MsgAnswer::No);
  }
  ASSERT_EQ(messages_.Messages().size(), 2u) << "the two questions, nothing more";
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNo);
}

TEST_F(VeriAppTest, AMissingDataOrLockFolderIsToldByName) {
  fs::remove_all(folder_.data + "/#lock");
  {
    CVeriApp app;
    EXPECT_FALSE(Open(app, folder_.PlantPath()));
    app.ExitInstance();
  }
  fs::remove_all(folder_.data);
  {
    CVeriApp app;
    EXPECT_FALSE(Open(app, folder_.PlantPath()));
    app.ExitInstance();
  }
  EXPECT_EQ(
      messages_.Texts(),
      (std::vector<std::string>{
          "Der Ordner für die Sperrdateien \""_cp + folder_.data +
              "/#lock\" existiert nicht oder ist nicht erreichbar!\n\nDie Werkeverwaltung (werke) legt ihn bei ihrem Start an."_cp,
          "Der Datenordner \"" + folder_.data + "\" existiert nicht oder ist nicht erreichbar!" +
              DatenordnerHinweis(folder_.install) + "\n\nVeri kann nicht gestartet werden."}));
}

// A start that fails after the lock says why, naming the file, releases the
// lock and writes no lab-number index.
struct FailedStart {
  const char* name;
  std::function<std::string(const PlantFolder&)> prepare;  // gives the command line
  std::string expectedStart;                               // of the message
  std::function<std::string(const PlantFolder&)> namedFile;
  std::string alsoSays = {};  // further in the message

  friend void PrintTo(const FailedStart& c, std::ostream* os) { *os << c.name; }
};

class FailedStartTest : public VeriAppTest, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(FailedStartTest, IsToldAndLeavesNeitherLockNorIndex) {
  const FailedStart& c = GetParam();
  fs::remove(folder_.LaborNrIndex());
  std::string commandLine = c.prepare(folder_);
  {
    CVeriApp app;
    EXPECT_FALSE(Open(app, commandLine));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    const Message& message = messages_.Messages()[0];
    EXPECT_EQ(message.text.rfind(c.expectedStart, 0), 0u) << message.text;
    EXPECT_NE(message.text.find("Veri kann nicht gestartet werden."), std::string::npos);
    if (c.namedFile) {
      EXPECT_NE(message.text.find("\"" + c.namedFile(folder_) + "\""), std::string::npos);
    }
    EXPECT_NE(message.text.find(c.alsoSays), std::string::npos) << message.text;
    EXPECT_EQ(message.icon, MsgIcon::Error);
    EXPECT_TRUE(app.lock.held);
    app.ExitInstance();
  }
  EXPECT_TRUE(fs::is_empty(folder_.data + "/#lock"));
  EXPECT_EQ(FileNames(folder_.LaborNrFolder(), ".veriLabnrs"), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStartTest,
    ::testing::Values(FailedStart{"NoNominalSieves",
                                  [](const PlantFolder& f) {
                                    fs::remove(f.install + "/#systemdaten/#nennkornsiebe");
                                    return f.PlantPath();
                                  },
                                  "Die Nennkornsiebe",
                                  [](const PlantFolder& f) { return f.install + "/#systemdaten/#nennkornsiebe"; }},
                      FailedStart{"MissingPlantFile",
                                  [](const PlantFolder& f) { return f.data + "/#daten/#werke/#991231235959.veri"; },
                                  "Die Werksdatei",
                                  [](const PlantFolder& f) { return f.data + "/#daten/#werke/#991231235959.veri"; }},
                      // A link is never read through: the start says so.
                      FailedStart{"PlantFileIsALink",
                                  [](const PlantFolder& f) {
                                    const std::string link = f.data + "/#daten/#werke/#991231235959.veri";
                                    fs::create_symlink(f.PlantPath(), link);
                                    return link;
                                  },
                                  "Die Werksdatei",
                                  [](const PlantFolder& f) { return f.data + "/#daten/#werke/#991231235959.veri"; },
                                  "\" ist eine Verkn\xFCpfung (ein symbolischer Link) auf eine andere Datei.\nSie wird "
                                  "weder gelesen noch ver\xE4ndert"},
                      FailedStart{"QuotedPath", [](const PlantFolder& f) { return "\"" + f.PlantPath() + "\""; },
                                  "Die Werksdatei", nullptr},
                      FailedStart{"EmptyCommandLine", [](const PlantFolder&) { return std::string(); },
                                  "Veri wurde ohne Werksdatei gestartet.", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VeriAppTest, APlantFileWithoutIdLeavesNoStrayIndex) {
  WriteBytes(folder_.data + "/#daten/#werke/#991231235959.veri", "\r\nNAME=Ohne Kennung\r\n");
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.data + "/#daten/#werke/#991231235959.veri"));
  EXPECT_TRUE(app.laborNummern.empty());
  app.ExitInstance();
  EXPECT_FALSE(fs::exists(folder_.data + "/#daten/#labornummern/#.veriLabnrs"));
}

TEST_F(VeriAppTest, APathWithBlanksOpensAndLocksUnderThePlantFileName) {
  PlantFolder spaced("Daten Werk Nord");
  ASSERT_TRUE(spaced.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 2, true));
  CVeriApp app;
  app.InitPathsFrom(spaced.install);
  ASSERT_TRUE(app.OpenPlant(spaced.PlantPath()));
  EXPECT_EQ(app.lock.path, spaced.data + "/#lock/#230103080000.veri.lck");
  EXPECT_TRUE(fs::exists(app.lock.path));
  EXPECT_EQ(app.laborNummern.size(), 2u);
  app.ExitInstance();
}

TEST_F(VeriAppTest, WithoutIndexOnlyThePlantsOwnNumbersAreLoadedAndTheIndexIsWrittenAtOnce) {
  fs::remove(folder_.LaborNrIndex());
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId,
                               "Kieswerk S\xFC"
                               "d",
                               4, false));
  const std::set<std::string> own = [&] {
    std::set<std::string> names;
    for (const auto& name : FileNames(folder_.LaborNrFolder(), ".labnr")) {
      CLaborNr record;
      if (record.Load(folder_.LaborNrFolder() + "/" + name, PlantFolder::kPlantId, {})) names.insert(name);
    }
    return names;
  }();
  ASSERT_EQ(own.size(), 6u);
  ASSERT_EQ(FileNames(folder_.LaborNrFolder(), ".labnr").size(), 10u);
  {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(app.laborNummern.size(), 6u);
    EXPECT_EQ(IndexNames(folder_.LaborNrIndex()), own) << "written by the start, which found the numbers";
    app.ExitInstance();
  }
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()).substr(0, 4), "v0\r\n");
  EXPECT_EQ(IndexNames(folder_.LaborNrIndex()), own);
  EXPECT_FALSE(fs::exists(folder_.LaborNrIndex(PlantFolder::kOtherPlantId)));
}

TEST_F(VeriAppTest, ANumberCopiedInByHandUnderAnyNameIsFoundAgainThroughTheIndex) {
  // A file copied into the folder by hand need not be named "#<time>.labnr";
  // the index written at exit must name it so that the next start finds it.
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  std::string copied = ReadBytes(folder_.LaborNrFolder() + "/" + names[0]);
  const std::string nummer = "LABORNUMMER=";
  const size_t at = copied.find(nummer);
  ASSERT_NE(at, std::string::npos);
  copied.insert(at + nummer.size(), "Handkopie-");
  WriteBytes(folder_.LaborNrFolder() + "/probe_17.labnr", copied);
  fs::remove(folder_.LaborNrIndex());
  for (int start = 1; start <= 2; ++start) {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_EQ(app.laborNummern.size(), 7u) << "start " << start;
    EXPECT_TRUE(std::any_of(app.laborNummern.begin(), app.laborNummern.end(),
                            [](const auto& r) { return r->GetValue("LABORNUMMER").starts_with("Handkopie-"); }))
        << "start " << start;
    app.ExitInstance();
  }
  EXPECT_EQ(IndexNames(folder_.LaborNrIndex()).count("probe_17.labnr"), 1u);
}

TEST_F(VeriAppTest, TheIndexGivesTheOrderAndTheFolderWhatItLacks) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  // Blanks around a name still find its file; a name without a file is
  // skipped and leaves the index; the numbers the index lacks come after its
  // own.
  WriteBytes(folder_.LaborNrIndex(), "v0\r\n  " + names[2] + " \r\n#991231235959.labnr\r\n" + names[0] + "\r\n");
  std::vector<std::string> rest = {names[1], names[3], names[4], names[5]};
  std::sort(rest.begin(), rest.end());
  {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(app.laborNummern.size(), 6u);
    EXPECT_EQ(LaborNrIndexName(app.laborNummern[0]->GetPath()), names[2]);
    EXPECT_EQ(LaborNrIndexName(app.laborNummern[1]->GetPath()), names[0]);
    for (size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(LaborNrIndexName(app.laborNummern[2 + i]->GetPath()), rest[i]);
    EXPECT_EQ(app.laborNrPfade.size(), 6u);
    app.ExitInstance();
  }
  std::string index = "v0\r\n" + names[2] + "\r\n" + names[0] + "\r\n";
  for (const std::string& name : rest) index += name + "\r\n";
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index) << "a name whose file is not there now leaves the index";

  WriteBytes(folder_.LaborNrIndex(), "v0\r\n");
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  EXPECT_EQ(app.laborNummern.size(), 6u) << "an index without names hides no number";
  app.ExitInstance();
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(VeriAppTest, ANumberMissingFromTheIndexIsListedAfterTheNextStart) {
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 3, true));
  std::vector<std::string> names, other;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(PlantFolder::kOtherPlantId), other));
  // A crash between creating the file and writing the index: the index
  // lacks the newest number. A file of this plant that the other plant's
  // index names stays with that plant.
  const std::string lost = names.back();
  names.pop_back();
  std::string index = "v0\r\n";
  for (const std::string& name : names) index += name + "\r\n";
  WriteBytes(folder_.LaborNrIndex(), index);
  const std::string claimed = folder_.LaborNrFolder() + "/" + other[0];
  std::string ours = ReadBytes(folder_.LaborNrFolder() + "/" + names[0]);
  ours.replace(ours.find("LABORNUMMER="), 12, "LABORNUMMER=fremd-");
  WriteBytes(claimed, ours);
  {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(app.laborNummern.size(), 6u);
    EXPECT_EQ(LaborNrIndexName(app.laborNummern.back()->GetPath()), lost);
    for (const auto& record : app.laborNummern) EXPECT_NE(record->GetPath(), claimed);
    app.ExitInstance();
  }
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index + lost + "\r\n");
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  EXPECT_EQ(app.laborNummern.size(), 6u);
  app.ExitInstance();
  EXPECT_TRUE(messages_.Empty());
}

// Every file below the folder, with its bytes.
std::map<std::string, std::string> AllFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path().string());
  return files;
}

TEST_F(VeriAppTest, AGoneNameLeavesTheIndexAnUnreadableOneStaysAndTheNumberIsBackAtTheNextStart) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  const std::string file = folder_.LaborNrFolder() + "/" + names[3];
  const std::string away = folder_.dir / "away.labnr";
  // Moved away for a moment, or there but not readable (a folder in its
  // place stands in for a file of another user, which root could read).
  for (bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable" : "gone");
    fs::rename(file, away);
    if (unreadable) fs::create_directory(file);
    {
      MessageCapture messages;
      CVeriApp app;
      ASSERT_TRUE(Open(app, folder_.PlantPath()));
      EXPECT_EQ(app.laborNummern.size(), 5u);
      EXPECT_EQ(IndexNames(folder_.LaborNrIndex()).count(names[3]), unreadable ? 1u : 0u) << "set right at the start";
      app.ExitInstance();
      EXPECT_EQ(IndexNames(folder_.LaborNrIndex()).count(names[3]), unreadable ? 1u : 0u) << "and so left at the exit";
      if (unreadable) {
        EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index) << "kept at its place";
        ASSERT_EQ(messages.Texts().size(), 1u) << "what stands at its name is told";
        EXPECT_NE(messages.Texts()[0].find("\"" + names[3] + "\" (sperrt neue Labornummern) ist ein Ordner"),
                  std::string::npos)
            << messages.Texts()[0];
      } else {
        EXPECT_TRUE(messages.Empty());
      }
    }
    if (unreadable) fs::remove(file);
    fs::rename(away, file);
    MessageCapture messages;
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(app.laborNummern.size(), 6u) << "the number is back";
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(LaborNrIndexName(app.laborNummern[i]->GetPath()), names[i]) << "at its place in the order";
    app.ExitInstance();
    EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index);
    EXPECT_TRUE(messages.Empty());
  }
}

// "Neue Labornummer" never gives a number a second file: the number of a
// listed file that a link or a folder stands in for now is the one an
// earlier start read from it, and stays taken; where nothing remembers it,
// no new number is given until the file can be read again.
TEST_F(VeriAppTest, TheNumberOfAListedFileThatCannotBeReadIsNotGivenAnew) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  const std::string file = folder_.LaborNrFolder() + "/" + names[3];
  const std::string away = folder_.dir / "woanders.labnr";
  const std::string nummer = NumberIn(ReadBytes(file));
  testing_support::TempDir cache;
  auto neu = [](CVeriApp& app, const std::string& number, bool kopie = false) {
    CLaborNrNeuModel model;
    model.nummer = number;
    model.materialText = "0/32 Frostschutz";
    model.kopie = kopie;
    model.material = kopie ? nullptr : std::make_unique<CMaterial>();
    model.sperre = [&app](const std::string& nummer) { return NeueNummerGesperrt(app, nummer); };
    return model.CheckOk(app.laborNrPfade);
  };
  // A start reads every file: their numbers are remembered once the file
  // system's clock has passed them.
  testing_support::SettleFolder(folder_.LaborNrFolder());
  {
    CVeriApp app;
    app.cacheFolder = cache.str();
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    app.ExitInstance();
  }
  struct {
    const char* what;
    std::function<void()> place;
  } cases[] = {
      {"a link to the file moved away", [&] { fs::create_symlink(away, file); }},
      {"a folder", [&] { fs::create_directory(file); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::rename(file, away);
    c.place();
    for (bool remembered : {true, false}) {
      SCOPED_TRACE(remembered ? "remembered" : "nothing remembers it");
      MessageCapture messages;
      CVeriApp app;
      app.cacheFolder = remembered ? cache.str() : std::string();
      ASSERT_TRUE(Open(app, folder_.PlantPath()));
      EXPECT_EQ(app.laborNummern.size(), 5u);
      ASSERT_EQ(messages.Texts().size(), 1u);
      EXPECT_NE(messages.Texts()[0].find("\"" + names[3] + "\"" + (remembered ? " (" + nummer + ")" : "")),
                std::string::npos)
          << messages.Texts()[0];
      if (remembered) {
        // Refused naming the file that holds it.
        const std::string vergeben = InDateiVergeben(nummer, names[3], UnlesbarGrund(file));
        EXPECT_EQ(neu(app, nummer), vergeben);
        EXPECT_EQ(neu(app, nummer, true), vergeben) << "nor as a copy";
        EXPECT_EQ(neu(app, "24-001"), "") << "another number is given";
      } else {
        for (const std::string& number : {nummer, std::string("24-001")})
          EXPECT_EQ(
              neu(app, number)
                  .rfind("Es kann zurzeit keine neue Labornummer vergeben werden: die Datei \"" + names[3] + "\"", 0),
              0u)
              << neu(app, number);
      }
      app.ExitInstance();
      EXPECT_EQ(IndexNames(folder_.LaborNrIndex()).count(names[3]), 1u);
    }
    fs::remove(file);
    fs::rename(away, file);
  }
}

// An index file as a case places it: its bytes, made larger (a sparse file)
// where a size is given, and why its reader does not take it.
struct VerzeichnisFall {
  const char* what;
  std::string bytes;
  std::uintmax_t size;  // 0: as the bytes are
  std::string grund;

  void Place(const std::string& path) const {
    WriteBytes(path, bytes);
    if (size) fs::resize_file(path, size);
  }
};
constexpr std::uintmax_t kVielZuGross = std::uintmax_t{40} << 20;
const std::string kVielZuGrossGrund =
    "ist mit mehr als 41,9 MB zu gro\xDF f\xFCr eine Datei des Datenordners (die Programme lesen solche Dateien bis "
    "33.554.432 Bytes) und wird nicht gelesen";

// An index that was not read (empty, cut, far too large) is told by what it
// is, the folder is scanned and the index written whole again.
TEST_F(VeriAppTest, ADamagedIndexMakesTheStartScanTheFolderAndSaySo) {
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 3, true));
  const VerzeichnisFall cases[] = {
      {"empty", "", 0, "ist leer"},
      {"cut to three bytes", index.substr(0, 3), 0, UnvollstaendigGrund()},
      {"cut inside a name", index.substr(0, index.size() - 5), 0, UnvollstaendigGrund()},
      {"far too large", index, kVielZuGross, kVielZuGrossGrund},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.Place(folder_.LaborNrIndex());
    MessageCapture messages;
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_EQ(app.laborNummern.size(), 6u) << "all found by the scan, only the plant's own";
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(messages.Texts()[0], "Das Verzeichnis der Labornummern des Werks wurde nicht gelesen: die Datei \"" +
                                       folder_.LaborNrIndex() + "\" " + c.grund +
                                       ".\n\nDie Labornummern des Werks wurden im Ordner \"" + folder_.LaborNrFolder() +
                                       "\" gesucht; das Verzeichnis wird neu geschrieben.");
    app.ExitInstance();
    EXPECT_EQ(IndexNames(folder_.LaborNrIndex()).size(), 6u) << "written whole again";
  }
}

// A report index that was not read (far too large, cut) is told by what it
// is, not passed over: the reports are found in the folder, and the index
// is written whole again at once, as the message says.
TEST_F(VeriAppTest, AReportIndexThatWasNotReadIsToldAndTheReportsFoundInTheFolder) {
  // Two reports of the plant and the index that names them.
  WriteBytes(folder_.ZeugnisFolder() + "/#230110080000.zeugn", "NR=12/1-#/23\r\nVERI_ID=230103080000\r\n\r\n");
  WriteBytes(folder_.ZeugnisFolder() + "/#230110080004.zeugn", "NR=12/2-#/23\r\nVERI_ID=230103080000\r\n\r\n");
  const std::string index = folder_.ZeugnisIndex();
  const std::string ganz = "#zeugnisse\r\n#230110080000.zeugn\r\n#230110080004.zeugn\r\n";
  const VerzeichnisFall cases[] = {
      {"far too large", ganz, kVielZuGross, kVielZuGrossGrund},
      {"cut inside a name", ganz.substr(0, ganz.size() - 5), 0, UnvollstaendigGrund()},
  };
  const std::size_t berichte = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.Place(index);
    MessageCapture messages;
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_EQ(app.zeugnisse.size(), berichte) << "all found in the folder";
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(messages.Texts()[0],
              "Das Verzeichnis der Pr\xFC"
              "fberichte des Werks wurde nicht gelesen: die Datei \"" +
                  index + "\" " + c.grund +
                  ".\n\nDie Pr\xFC"
                  "fberichte des Werks wurden im Ordner \"" +
                  folder_.ZeugnisFolder() + "\" gesucht; das Verzeichnis wird neu geschrieben.");
    std::vector<std::string> zeilen = platform::SplitLines(platform::FromCrLf(ReadBytes(index)));
    std::sort(zeilen.begin(), zeilen.end());
    EXPECT_EQ(zeilen, (std::vector<std::string>{"#230110080000.zeugn", "#230110080004.zeugn", "#zeugnisse"}))
        << "written whole again";
    app.ExitInstance();
    MessageCapture again;
    CVeriApp restarted;
    ASSERT_TRUE(Open(restarted, folder_.PlantPath()));
    EXPECT_EQ(restarted.zeugnisse.size(), berichte);
    EXPECT_TRUE(again.Empty()) << "told once";
    restarted.ExitInstance();
  }
}

TEST_F(VeriAppTest, NamesFromFilesThatLeadOutOfTheDataFolderAreNeverFollowed) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  // A lab number of the plant outside the data folder, which an index entry
  // "../../../y.labnr" would lead to.
  fs::copy_file(folder_.LaborNrFolder() + "/" + names[1], folder_.dir / "y.labnr");
  WriteBytes(folder_.LaborNrIndex(), "v0\r\n" + names[0] + "\r\n../../../y.labnr\r\n");
  {
    LogCapture log;
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(app.laborNummern.size(), 6u) << "the index's number and those of the folder";
    EXPECT_EQ(app.laborNummern[0]->GetPath(), folder_.LaborNrFolder() + "/" + names[0]);
    for (const auto& record : app.laborNummern)
      EXPECT_EQ(record->GetPath().rfind(folder_.LaborNrFolder() + "/#", 0), 0u) << record->GetPath();
    app.ExitInstance();
    EXPECT_EQ(log.Notes().size(), 1u);
  }
  EXPECT_EQ(IndexNames(folder_.LaborNrIndex()), std::set<std::string>(names.begin(), names.end()));

  // A plant whose id would put its index and remembered entries elsewhere.
  const std::string plant = folder_.data + "/#daten/#werke/#991231235959.veri";
  WriteBytes(plant, "\r\nID=/../../../x\r\nNAME=Fremd\r\n");
  fs::create_directories(folder_.LaborNrFolder() + "/#");
  const auto before = AllFiles(folder_.dir.str());
  {
    LogCapture log;
    CVeriApp app;
    EXPECT_FALSE(Open(app, plant));
    app.ExitInstance();
    EXPECT_EQ(log.Notes().size(), 1u);
  }
  EXPECT_EQ(AllFiles(folder_.dir.str()), before);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0], "Die Werksdatei \"" + plant +
                                      "\" hat die ung\xFCltige Kennung \"/../../../x\".\n\n"
                                      "Veri kann nicht gestartet werden.");
}

// Stray and damaged files in the shared folder: one row per number; a file
// not shown is told once, by name, in the one message of the start, at every
// start; a damaged file of the index keeps its name there and its number
// cannot be given anew; a file whose number nothing tells keeps every new
// number back.
struct StrayFile {
  const char* name;
  // Prepares the plant's folder (its index's names given); the told file.
  std::function<std::string(const PlantFolder&, const std::vector<std::string>&)> prepare;
  size_t rows;
  bool keptInIndex;
  std::string toldNumber;  // the number named with the file ("" none)
  // Warning: what the file may hold is missing from the list.
  MsgIcon icon = MsgIcon::Warning;

  friend void PrintTo(const StrayFile& c, std::ostream* os) { *os << c.name; }
};

// The file of the index at the place, with a change of its text.
std::string ChangeListed(const PlantFolder& f, const std::vector<std::string>& names, size_t place,
                         const std::function<void(std::string&)>& change) {
  const std::string path = f.LaborNrFolder() + "/" + names[place];
  std::string bytes = ReadBytes(path);
  change(bytes);
  WriteBytes(path, bytes);
  return names[place];
}

class StrayFileTest : public VeriAppTest, public ::testing::WithParamInterface<StrayFile> {};

TEST_P(StrayFileTest, OneRowPerNumberEachFileToldOnceTheIndexKeepsItsDamagedNames) {
  const StrayFile& c = GetParam();
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  const std::string told = c.prepare(folder_, names);
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    MessageCapture messages;
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    std::set<std::string> numbers;
    for (const auto& record : app.laborNummern) numbers.insert(record->GetValue("LABORNUMMER"));
    EXPECT_EQ(app.laborNummern.size(), c.rows);
    EXPECT_EQ(numbers.size(), c.rows) << "no number twice";
    EXPECT_FALSE(numbers.count("")) << "no row without a number";
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string text = messages.Texts()[0];
    EXPECT_EQ(messages.Messages()[0].icon, c.icon);
    const std::string quoted = "\"" + told + "\"";
    ASSERT_NE(text.find(quoted), std::string::npos) << text;
    EXPECT_EQ(text.find(quoted, text.find(quoted) + 1), std::string::npos) << "named once\n" << text;
    if (!c.toldNumber.empty()) {
      EXPECT_NE(text.find(c.toldNumber), std::string::npos) << text;
      EXPECT_TRUE(app.laborNrPfade.count(c.toldNumber)) << "its number is taken";
    }
    for (const auto& [nummer, pfad] : app.laborNrPfade)
      EXPECT_EQ(nummer.size(), 6u) << "\"" << nummer << "\" is no number a file holds whole";
    // A file whose number nothing tells keeps every new number back, and
    // "Neue Labornummer" names it; one whose number is told keeps back that
    // number alone.
    const std::string antwort = NeueNummerAntwort(app, "24-001");
    if (c.toldNumber.empty())
      EXPECT_EQ(antwort.rfind("Es kann zurzeit keine neue Labornummer vergeben werden: die Datei " + quoted + " ", 0),
                0u)
          << antwort;
    else
      EXPECT_EQ(antwort, "");
    app.ExitInstance();
    EXPECT_EQ(IndexNames(folder_.LaborNrIndex()).count(told), c.keptInIndex ? 1u : 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrayFileTest,
                         ::testing::Values(StrayFile{"CopyOfAListedFileUnderAnotherName",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       const std::string copy =
                                                           names[1].substr(0, names[1].size() - 6) + " (Kopie).labnr";
                                                       fs::copy_file(f.LaborNrFolder() + "/" + names[1],
                                                                     f.LaborNrFolder() + "/" + copy);
                                                       return copy;
                                                     },
                                                     6, false, "23-002", MsgIcon::Information},
                                           StrayFile{"FileWithOnlyThePlantId",
                                                     [](const PlantFolder& f, const std::vector<std::string>&) {
                                                       WriteBytes(f.LaborNrFolder() + "/#991231235959.labnr",
                                                                  "VERI_ID=230103080000\r\n");
                                                       return std::string("#991231235959.labnr");
                                                     },
                                                     6, false, ""},
                                           StrayFile{"EmptyListedFile",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 2,
                                                                           [](std::string& b) { b.clear(); });
                                                     },
                                                     5, true, ""},
                                           StrayFile{"JunkInAListedFile",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 3, [](std::string& b) {
                                                         b = std::string("\x00\x01\xFF\xFE", 4) +
                                                             "PK\x03\x04 kein Text\r\n=\r\n";
                                                       });
                                                     },
                                                     5, true, ""},
                                           StrayFile{"PlantFieldMissing",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 4, [](std::string& b) {
                                                         const size_t at = b.find("VERI_ID=");
                                                         b.erase(at, b.find('\n', at) + 1 - at);
                                                       });
                                                     },
                                                     5, true, "23-005"},
                                           StrayFile{"PlantFieldMisspelt",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 5, [](std::string& b) {
                                                         b.replace(b.find("VERI_ID="), 8, "VERI-ID=");
                                                       });
                                                     },
                                                     5, true, "23-006"},
                                           StrayFile{"PlantIdNamingNoPlant",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 0, [](std::string& b) {
                                                         b.replace(b.find("VERI_ID=230103080000"), 20,
                                                                   "VERI_ID=23010308000");
                                                       });
                                                     },
                                                     5, true, "23-001"},
                                           // Cut short (a copy that stopped, a full disk): never shown as
                                           // if it were whole.
                                           StrayFile{"ListedFileCutInsideALine",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 1, [](std::string& b) {
                                                         b.resize(InsideALine(b, b.size() * 6 / 10));
                                                       });
                                                     },
                                                     5, true, "23-002"},
                                           // Its cut line would read "23-0": the number is unknown.
                                           StrayFile{"ListedFileCutInsideItsNumber",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 4, [](std::string& b) {
                                                         b.resize(b.find("LABORNUMMER=23-005") + 16);
                                                       });
                                                     },
                                                     5, true, ""},
                                           StrayFile{"ListedFileCutAfterAWholeLineInsideABlock",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 2, [](std::string& b) {
                                                         b.resize(b.find("\r\n", b.find("MATERIALDEF_START\r\n") + 19) +
                                                                  2);
                                                       });
                                                     },
                                                     5, true, "23-003"},
                                           StrayFile{"ListedFileCutJustBeforeItsLastLineEnd",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       return ChangeListed(f, names, 3, [](std::string& b) {
                                                         b.resize(b.rfind("MATERIALDEF_STOPP") + 17);
                                                       });
                                                     },
                                                     5, true, "23-004"},
                                           StrayFile{"UnlistedFileOfThePlantCutShort",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       std::string b = ReadBytes(f.LaborNrFolder() + "/" + names[0]);
                                                       b.replace(b.find("LABORNUMMER=23-001"), 18,
                                                                 "LABORNUMMER=23-101");
                                                       WriteBytes(f.LaborNrFolder() + "/#991231235959.labnr",
                                                                  b.substr(0, b.size() - 10));
                                                       return std::string("#991231235959.labnr");
                                                     },
                                                     6, false, "23-101"},
                                           // No index names it and its plant field cannot be read: it may be
                                           // the plant's, so it is told (and no number is given while it is
                                           // there).
                                           StrayFile{"UnlistedEmptyFile",
                                                     [](const PlantFolder& f, const std::vector<std::string>&) {
                                                       WriteBytes(f.LaborNrFolder() + "/#991231235959.labnr", "");
                                                       return std::string("#991231235959.labnr");
                                                     },
                                                     6, false, ""},
                                           StrayFile{"UnlistedLink",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       fs::copy_file(f.LaborNrFolder() + "/" + names[1],
                                                                     f.dir / "anderswo.labnr");
                                                       fs::create_symlink(f.dir / "anderswo.labnr",
                                                                          f.LaborNrFolder() + "/#991231235959.labnr");
                                                       return std::string("#991231235959.labnr");
                                                     },
                                                     6, false, ""},
                                           // What stands at a listed name instead of a file: told with
                                           // what it is (its number is known only to what remembers it).
                                           StrayFile{"LinkAtAListedName",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       const std::string file = f.LaborNrFolder() + "/" + names[1];
                                                       fs::rename(file, f.dir / "woanders.labnr");
                                                       fs::create_symlink(f.dir / "woanders.labnr", file);
                                                       return names[1];
                                                     },
                                                     5, true, ""},
                                           StrayFile{"FolderAtAListedName",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       const std::string file = f.LaborNrFolder() + "/" + names[2];
                                                       fs::remove(file);
                                                       fs::create_directory(file);
                                                       return names[2];
                                                     },
                                                     5, true, ""},
                                           StrayFile{"PipeAtAListedName",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       const std::string file = f.LaborNrFolder() + "/" + names[3];
                                                       fs::remove(file);
                                                       EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
                                                       return names[3];
                                                     },
                                                     5, true, ""},
                                           StrayFile{"CreationPlaceholderAtAListedName",
                                                     [](const PlantFolder& f, const std::vector<std::string>& names) {
                                                       const std::string file = f.LaborNrFolder() + "/" + names[4];
                                                       WriteBytes(file, "");
                                                       EXPECT_EQ(chmod(file.c_str(), 0), 0);
                                                       return names[4];
                                                     },
                                                     5, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VeriAppTest, TheIndexIsRewrittenAtTheStartOnlyWhenTheFolderDiffersFromIt) {
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 2, true));
  std::vector<std::string> names, other;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(PlantFolder::kOtherPlantId), other));
  auto identity = [&] {
    std::string bytes;
    platform::FileIdentity id;
    EXPECT_TRUE(platform::ReadFileBytes(folder_.LaborNrIndex(), bytes, id));
    return id;
  };
  {
    const platform::FileIdentity before = identity();
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_EQ(identity(), before) << "nothing to add or take";
    app.ExitInstance();
  }
  // The newest number cut off the index, another plant's file in it: both
  // set right while `veri` runs, before any change or its end.
  std::string index = "v0\r\n";
  for (size_t i = 0; i + 1 < names.size(); ++i) index += names[i] + "\r\n";
  WriteBytes(folder_.LaborNrIndex(), index + other[0] + "\r\n");
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index + names.back() + "\r\n");
  app.ExitInstance();
  EXPECT_TRUE(messages_.Empty());
}

// Every change of the numbers writes the index at once; the end writes it
// only where it does not hold them (a write into the shared folder first
// lists all of its files).
TEST_F(VeriAppTest, TheEndWritesTheIndexOnlyWhereItDoesNotHoldTheNumbers) {
  auto identity = [&] {
    std::string bytes;
    platform::FileIdentity id;
    EXPECT_TRUE(platform::ReadFileBytes(folder_.LaborNrIndex(), bytes, id));
    return id;
  };
  const std::string index = ReadBytes(folder_.LaborNrIndex());
  {
    const platform::FileIdentity before = identity();
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    app.ExitInstance();
    EXPECT_EQ(identity(), before) << "holds the numbers as they are";
  }
  // Cut short, or with LF alone, while `veri` ran: written whole at its end.
  for (const std::string& meanwhile : {index.substr(0, index.size() / 2), platform::FromCrLf(index)}) {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    WriteBytes(folder_.LaborNrIndex(), meanwhile);
    app.ExitInstance();
    EXPECT_EQ(ReadBytes(folder_.LaborNrIndex()), index);
  }
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(VeriAppTest, AForeignFileNoIndexNamesIsRememberedWhileItHoldsTheSameBytes) {
  // Another plant without its index: its files are the plant's to look at.
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 3, false));
  testing_support::TempDir cache;
  std::vector<std::string> names, foreign;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  for (const std::string& name : FileNames(folder_.LaborNrFolder(), ".labnr"))
    if (std::find(names.begin(), names.end(), name) == names.end()) foreign.push_back(name);
  ASSERT_EQ(foreign.size(), 3u);
  // The bytes of a new number of the plant.
  auto ours = [&](size_t i) {
    std::string bytes = ReadBytes(folder_.LaborNrFolder() + "/" + names[i]);
    bytes.replace(bytes.find("LABORNUMMER="), 12, "LABORNUMMER=neu-");
    return bytes;
  };
  auto start = [&] {
    CVeriApp app;
    app.cacheFolder = cache.str();
    EXPECT_TRUE(Open(app, folder_.PlantPath()));
    const size_t rows = app.laborNummern.size();
    app.ExitInstance();
    return rows;
  };
  // Whether the cache holds what the file holds now.
  auto remembered = [&](const std::string& name) {
    CLaborNrCache known(cache.str(), folder_.LaborNrIndex());
    known.Load();
    const auto stamp = testing_support::StampOf(folder_.LaborNrFolder() + "/" + name);
    return stamp && known.Find(name, *stamp) == LaborNrKopf{PlantFolder::kOtherPlantId,
                                                            NumberIn(ReadBytes(folder_.LaborNrFolder() + "/" + name))};
  };
  // Files are remembered once the file system's clock has passed them.
  testing_support::SettleFolder(folder_.LaborNrFolder());
  EXPECT_EQ(start(), 6u);
  for (const std::string& name : foreign) EXPECT_TRUE(remembered(name)) << name;
  // Changed in place, a file holds other bytes: what was read of it no
  // longer counts, it is read again.
  testing_support::WaitPastChangeTime(folder_.LaborNrFolder() + "/" + foreign[0]);
  WriteBytes(folder_.LaborNrFolder() + "/" + foreign[0], ours(0));
  EXPECT_FALSE(remembered(foreign[0]));
  EXPECT_EQ(start(), 7u);
  // A foreign file learnt later does not make the cache forget those it
  // knew.
  ASSERT_TRUE(platform::WriteFileAtomically(folder_.LaborNrFolder() + "/#991231235959.labnr",
                                            ReadBytes(folder_.LaborNrFolder() + "/" + foreign[2])));
  testing_support::SettleFolder(folder_.LaborNrFolder());
  EXPECT_EQ(start(), 7u);
  for (const std::string& name : {foreign[1], foreign[2], std::string("#991231235959.labnr")})
    EXPECT_TRUE(remembered(name)) << name;
  // What was learnt, damaged, is as nothing: every file is read again, and
  // learnt again.
  for (const auto& entry : fs::directory_iterator(cache.str())) WriteBytes(entry.path().string(), "x");
  EXPECT_FALSE(remembered(foreign[1]));
  EXPECT_EQ(start(), 7u);
  EXPECT_TRUE(remembered(foreign[1]));
  // Written anew under its name, a file is another one: read again.
  ASSERT_TRUE(platform::WriteFileAtomically(folder_.LaborNrFolder() + "/" + foreign[1], ours(1)));
  EXPECT_EQ(start(), 8u);
  EXPECT_TRUE(messages_.Empty());
}

// A file no index names that the cache knew as another plant's (the same
// name and inode) was changed in place and cut before its plant field: whose
// it is now nobody can tell, as if the cache had never seen it. The plant
// tells it, and "Neue Labornummer" refuses the number it may hold, or every
// number where even that was cut.
TEST_F(VeriAppTest, AFileTheCacheKnewAsAnotherPlantsIsToldOnceItsPlantFieldIsCut) {
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 1, false));
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  std::string name;
  for (const std::string& file : FileNames(folder_.LaborNrFolder(), ".labnr"))
    if (std::find(names.begin(), names.end(), file) == names.end()) name = file;
  ASSERT_FALSE(name.empty());
  const std::string file = folder_.LaborNrFolder() + "/" + name;
  // A number the plant does not have.
  std::string whole = ReadBytes(file);
  const size_t nummer = whole.find("LABORNUMMER=") + 12;
  whole.replace(nummer, whole.find('\r', nummer) - nummer, "OST-7");
  ASSERT_LT(whole.find("LABORNUMMER="), whole.find("VERI_ID="));
  const std::string keine = "Es kann zurzeit keine neue Labornummer vergeben werden: die Datei \"" + name + "\"";

  struct Case {
    const char* what;
    size_t length;      // the file cut to that many bytes
    std::string shown;  // how the start message names it
    std::string refused, why;
    std::string given;  // a number still given, where one is
  } cases[] = {
      {"cut after its number", whole.find("\r\n", nummer) + 2, "\"" + name + "\" (OST-7) ist unvollst\xE4ndig", "OST-7",
       "Die Labornummer ist bereits vergeben!", "24-100"},
      {"cut before its number", nummer - 12, "\"" + name + "\" (sperrt neue Labornummern) ist unvollst\xE4ndig",
       "24-100", keine, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir cache;
    WriteBytes(file, whole);
    testing_support::SettleFolder(folder_.LaborNrFolder());
    auto open = [&](CVeriApp& app) {
      app.cacheFolder = cache.str();
      return Open(app, folder_.PlantPath());
    };
    {
      MessageCapture nothing;
      CVeriApp app;
      ASSERT_TRUE(open(app));
      app.ExitInstance();
      ASSERT_TRUE(nothing.Empty());
      CLaborNrCache known(cache.str(), folder_.LaborNrIndex());
      known.Load();
      ASSERT_EQ(known.Find(name, *testing_support::StampOf(file)), (LaborNrKopf{PlantFolder::kOtherPlantId, "OST-7"}))
          << "the cache knows it as the other plant's";
    }

    fs::resize_file(file, c.length);
    MessageCapture messages;
    CVeriApp app;
    ASSERT_TRUE(open(app));
    EXPECT_EQ(app.laborNummern.size(), 6u);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
    EXPECT_NE(messages.Texts()[0].find("Ohne lesbare Werkskennung (VERI_ID), also vielleicht eine Labornummer dieses "
                                       "Werks:\n   " +
                                       c.shown + "\n"),
              std::string::npos)
        << messages.Texts()[0];
    auto check = [&](const std::string& neueNummer) { return NeueNummerAntwort(app, neueNummer); };
    EXPECT_EQ(check(c.refused).substr(0, c.why.size()), c.why);
    if (!c.given.empty()) {
      EXPECT_EQ(check(c.given), "");
    }
    app.ExitInstance();
  }
  EXPECT_TRUE(messages_.Empty());
}

// veri takes the file system's present from its plant lock, which it writes
// before it reads the plant. Another user's program writes into the
// lab-number folder in between, so the folder's change time lies after the
// lock's: the present is asked again, and the files settled before are
// remembered all the same.
TEST_F(VeriAppTest, AWriteOfAnotherUserAfterTheLockLeavesTheSettledFilesRemembered) {
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 3, false));
  std::vector<std::string> names, foreign;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  for (const std::string& name : FileNames(folder_.LaborNrFolder(), ".labnr"))
    if (std::find(names.begin(), names.end(), name) == names.end()) foreign.push_back(name);
  ASSERT_EQ(foreign.size(), 3u);
  testing_support::TempDir cache;
  testing_support::SettleFolder(folder_.LaborNrFolder());

  CVeriApp app;
  app.InitPathsFrom(folder_.install);
  app.cacheFolder = cache.str();
  ASSERT_TRUE(app.LockPlant(folder_.PlantPath()));
  testing_support::WaitPastChangeTime(folder_.LockPath());
  ASSERT_TRUE(platform::WriteFileAtomically(folder_.LaborNrFolder() + "/#991231235959.labnr",
                                            ReadBytes(folder_.LaborNrFolder() + "/" + foreign[0])));
  ASSERT_GT(*platform::FolderChangeTime(folder_.LaborNrFolder()), testing_support::StampOf(folder_.LockPath())->ctimeNs)
      << "the folder changed after the lock was written";
  ASSERT_TRUE(app.LoadPlant(folder_.PlantPath()));
  EXPECT_EQ(app.laborNummern.size(), 6u);
  app.ExitInstance();

  CLaborNrCache known(cache.str(), folder_.LaborNrIndex());
  known.Load();
  for (const std::string& name : foreign) {
    const std::string file = folder_.LaborNrFolder() + "/" + name;
    EXPECT_EQ(known.Find(name, *testing_support::StampOf(file)),
              (LaborNrKopf{PlantFolder::kOtherPlantId, NumberIn(ReadBytes(file))}))
        << name;
  }
  EXPECT_TRUE(messages_.Empty());
}

// veri reads its cache while another program cuts the cache file short,
// writes it again or replaces it (the user's other computer on a home
// folder on a network share): every start lists the plant's numbers,
// whatever the file holds at each moment, and nothing faults.
TEST_F(VeriAppTest, ACacheFileCutOrReplacedWhileVeriReadsItChangesNothingOfTheList) {
  // Another plant without its index, of thousands of files the cache
  // remembers.
  ASSERT_TRUE(folder_.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 1, false));
  ASSERT_TRUE(folder_.AddCopies(PlantFolder::kOtherPlantId, 8000));
  testing_support::SettleFolder(folder_.LaborNrFolder());
  testing_support::TempDir cache;
  auto start = [&] {
    CVeriApp app;
    app.cacheFolder = cache.str();
    EXPECT_TRUE(Open(app, folder_.PlantPath()));
    std::set<std::string> numbers;
    for (const auto& record : app.laborNummern) numbers.insert(record->GetValue("LABORNUMMER"));
    app.ExitInstance();
    return numbers;
  };
  const std::set<std::string> numbers = start();
  ASSERT_EQ(numbers.size(), 6u);
  const std::string path = CLaborNrCache(cache.str(), folder_.LaborNrIndex()).Path();
  const std::string whole = ReadBytes(path);
  ASSERT_GT(whole.size(), 4 * CacheStuecke::kStueck) << "learnt at the first start";

  {
    const testing_support::FileCutter other(path, whole);
    for (int run = 0; run < 8; ++run) EXPECT_EQ(start(), numbers) << run;
  }
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(VeriAppTest, ManyNumbersLoadInTheOrderOfTheIndex) {
  PlantFolder many;
  ASSERT_TRUE(many.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 100, true));
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(many.LaborNrIndex(), names));
  std::reverse(names.begin(), names.end());
  std::string index = "v0\r\n";
  for (const auto& name : names) index += name + "\r\n";
  WriteBytes(many.LaborNrIndex(), index);
  CVeriApp app;
  app.InitPathsFrom(many.install);
  ASSERT_TRUE(app.OpenPlant(many.PlantPath()));
  ASSERT_EQ(app.laborNummern.size(), 100u);
  EXPECT_EQ(app.laborNrPfade.size(), 100u);
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(LaborNrIndexName(app.laborNummern[i]->GetPath()), names[i]);
    EXPECT_EQ(app.laborNrPfade[app.laborNummern[i]->GetValue("LABORNUMMER")], app.laborNummern[i]->GetPath());
  }
  app.ExitInstance();
  EXPECT_EQ(ReadBytes(many.LaborNrIndex()), index);
}

// The first file of a number is the number's, in the index's order, then
// the files no index names by their names; a second file of the number is
// not shown, told with the file the number is shown from, and holds the
// number. Among a hundred numbers in an order that sorts no way.
TEST_F(VeriAppTest, ASecondFileOfANumberIsToldWithTheFileItIsShownFrom) {
  PlantFolder many;
  ASSERT_TRUE(many.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 100, true));
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(many.LaborNrIndex(), names));
  std::rotate(names.begin(), names.begin() + 37, names.end());
  std::string index = "v0\r\n";
  for (const auto& name : names) index += name + "\r\n";
  WriteBytes(many.LaborNrIndex(), index);
  const std::string folder = many.LaborNrFolder();
  for (const auto& [copy, of] : {std::pair{"#991231235958.labnr", 0}, std::pair{"#991231235959.labnr", 77}})
    WriteBytes(folder + "/" + copy, ReadBytes(folder + "/" + names[of]));
  CVeriApp app;
  app.InitPathsFrom(many.install);
  ASSERT_TRUE(app.OpenPlant(many.PlantPath()));
  ASSERT_EQ(app.laborNummern.size(), 100u);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(LaborNrIndexName(app.laborNummern[i]->GetPath()), names[i]);
  const std::string nummer0 = app.laborNummern[0]->GetValue("LABORNUMMER");
  const std::string nummer77 = app.laborNummern[77]->GetValue("LABORNUMMER");
  EXPECT_EQ(app.laborNrPfade[nummer0], folder + "/" + names[0]);
  EXPECT_EQ(app.laborNrGehalten.count(nummer77), 1u) << "the second file holds the number too";
  app.ExitInstance();
  ASSERT_EQ(messages_.Messages().size(), 1u);
  const std::string text = platform::Cp1252ToUtf8(messages_.Texts()[0]);
  EXPECT_NE(text.find("Zweite Datei einer Labornummer, die schon eine andere Datei enthält:\n"
                      "   \"#991231235958.labnr\": " +
                      nummer0 + ", angezeigt aus \"" + names[0] +
                      "\"\n"
                      "   \"#991231235959.labnr\": " +
                      nummer77 + ", angezeigt aus \"" + names[77] + "\"\n"),
            std::string::npos)
      << text;
}

TEST_F(VeriAppTest, NumbersAddedAndDeletedKeepTheIndexInStep) {
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  const std::string path = app.laborNummern[1]->GetPath();
  const std::string number = app.laborNummern[1]->GetValue("LABORNUMMER");
  auto copy = std::make_unique<CLaborNr>(*app.laborNummern[1]);

  EXPECT_EQ(app.DeleteLaborNr(app.laborNummern[1].get()), LaborNrLoeschung::Geloescht);
  EXPECT_EQ(app.laborNummern.size(), 5u);
  EXPECT_FALSE(app.laborNrPfade.count(number));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(path + ".DELETED"));
  EXPECT_FALSE(IndexNames(folder_.LaborNrIndex()).count(LaborNrIndexName(path)));

  copy->SetPath(folder_.LaborNrFolder() + "/#991231235959.labnr");
  copy->SetValue("LABORNUMMER", "99-1");
  ASSERT_TRUE(copy->Save());
  EXPECT_TRUE(app.AddLaborNr(std::move(copy)));
  EXPECT_EQ(app.laborNrPfade["99-1"], folder_.LaborNrFolder() + "/#991231235959.labnr");
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names.back(), "#991231235959.labnr");
  app.ExitInstance();
}

TEST_F(VeriAppTest, ReportsComeThroughTheIndexElseFromTheFolderOfOwnReports) {
  auto write = [&](const std::string& name, const std::string& text) {
    WriteBytes(folder_.ZeugnisFolder() + "/" + name, text);
  };
  write("#230110080000.zeugn", "NR=12/1-#/23\r\nVERI_ID=230103080000\r\nTYP=1  \r\n;NR=kommentar\r\n\r\n");
  write("#230110080001.zeugn", "VERI_ID=230201090000\r\nNR=fremd\r\n\r\n");
  write("#230110080002.zeugn", "NR=ohne Werk\r\n");
  write("#230110080003.zeugn.DELETED", "VERI_ID=230103080000\r\nNR=geloescht\r\n");
  write("#230110080004.zeugn", "NR=12/2-#/23\r\nVERI_ID=230103080000\r\n\r\n");
  {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(app.zeugnisse.size(), 2u);
    std::set<std::string> numbers;
    for (const auto& item : app.zeugnisse) numbers.insert(item->GetValue("NR"));
    EXPECT_EQ(numbers, (std::set<std::string>{"12/1-#/23", "12/2-#/23"}));
    EXPECT_FALSE(fs::exists(folder_.ZeugnisIndex())) << "a scan writes no index";
    ASSERT_TRUE(app.SaveZeugnisIndex());
    std::string index = ReadBytes(folder_.ZeugnisIndex());
    EXPECT_EQ(index.rfind("#zeugnisse\r\n", 0), 0u);
    EXPECT_EQ(index.size(), std::string("#zeugnisse\r\n#230110080000.zeugn\r\n#230110080004.zeugn\r\n").size());
    app.ExitInstance();
  }
  {
    WriteBytes(folder_.ZeugnisIndex(), "#zeugnisse\r\n#230110080004.zeugn\r\n#230110080001.zeugn\r\n#fehlt.zeugn\r\n");
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(app.zeugnisse.size(), 2u) << "the index's report, then the plant's report it lacks";
    EXPECT_EQ(app.zeugnisse[0]->GetValue("NR"), "12/2-#/23");
    EXPECT_EQ(app.zeugnisse[0]->path, folder_.ZeugnisFolder() + "/#230110080004.zeugn");
    EXPECT_EQ(app.zeugnisse[1]->path, folder_.ZeugnisFolder() + "/#230110080000.zeugn");
    EXPECT_TRUE(app.RemoveZeugnis(app.zeugnisse[0].get()));
    EXPECT_EQ(app.zeugnisse.size(), 1u);
    EXPECT_EQ(ReadBytes(folder_.ZeugnisIndex()), "#zeugnisse\r\n#230110080000.zeugn\r\n#fehlt.zeugn\r\n")
        << "another plant's report goes; one that is not there now stays";
    app.ExitInstance();
  }
  {
    WriteBytes(folder_.ZeugnisIndex(), "#zeugnisse \r\n");
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_EQ(app.zeugnisse.size(), 2u) << "a first line other than \"#zeugnisse\" means a scan";
    app.ExitInstance();
  }
}

// What stands at a listed report's name instead of its file is told with
// the name and what it is; the name stays in the report index. A report
// moved away for a moment is kept without a word.
TEST_F(VeriAppTest, WhatCannotBeReadAtAListedReportsNameIsToldAndKept) {
  const std::string folder = folder_.ZeugnisFolder();
  const std::string report = "NR=12/1-#/23\r\nVERI_ID=230103080000\r\n\r\n\r\n";
  WriteBytes(folder_.dir / "woanders.zeugn", report);
  const std::vector<std::string> names = {"#230110080000.zeugn", "#230110080001.zeugn", "#230110080002.zeugn",
                                          "#230110080003.zeugn", "#230110080004.zeugn"};
  fs::create_symlink(folder_.dir / "woanders.zeugn", folder + "/" + names[0]);
  fs::create_directory(folder + "/" + names[1]);
  ASSERT_EQ(mkfifo((folder + "/" + names[2]).c_str(), 0600), 0);
  WriteBytes(folder + "/" + names[4], report);
  std::string index = "#zeugnisse\r\n";
  for (const std::string& name : names) index += name + "\r\n";
  WriteBytes(folder_.ZeugnisIndex(), index);
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  ASSERT_EQ(app.zeugnisse.size(), 1u);
  EXPECT_EQ(app.zeugnisse[0]->path, folder + "/" + names[4]);
  ASSERT_TRUE(app.SaveZeugnisIndex());
  app.ExitInstance();
  EXPECT_EQ(ReadBytes(folder_.ZeugnisIndex()), "#zeugnisse\r\n" + names[4] + "\r\n" + names[0] + "\r\n" + names[1] +
                                                   "\r\n" + names[2] + "\r\n" + names[3] + "\r\n");
  ASSERT_EQ(messages_.Texts().size(), 1u);
  const std::string text = messages_.Texts()[0];
  EXPECT_EQ(text.rfind("Diese Dateien im Ordner der Pr\xFC"
                       "fberichte werden nicht angezeigt:",
                       0),
            0u)
      << text;
  for (const std::string& told :
       {"\"" + names[0] + "\" ist eine Verkn\xFC" + "pfung", "\"" + names[1] + "\" ist ein Ordner",
        "\"" + names[2] + "\" ist keine gew\xF6hnliche Datei"})
    EXPECT_NE(text.find(told), std::string::npos) << told << "\n" << text;
  EXPECT_EQ(text.find(names[3]), std::string::npos) << "gone for a moment: not told";
}

TEST_F(VeriAppTest, AMissingCatalogueIsToldAndThePlantOpensAllTheSame) {
  fs::remove(folder_.install + "/#systemdaten/#vorschriften");
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  EXPECT_TRUE(app.vorschriften.empty());
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Messages()[0].text.find("#vorschriften"), std::string::npos);
  EXPECT_EQ(app.laborNummern.size(), 6u);
  app.ExitInstance();
}

TEST_F(VeriAppTest, TheLockIsReleasedEvenWithoutAnOrderlyExit) {
  {
    CVeriApp app;
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    EXPECT_TRUE(fs::exists(folder_.LockPath()));
  }
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
}

TEST_F(VeriAppTest, AnIndexThatCannotBeWrittenIsTold) {
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  fs::remove(folder_.LaborNrIndex());
  fs::create_directory(folder_.LaborNrIndex());  // the index cannot be replaced
  app.ExitInstance();
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(
      messages_.Messages()[0].text.rfind("Das Verzeichnis der Labornummern konnte nicht geschrieben werden:\n", 0), 0u);
  EXPECT_FALSE(fs::exists(folder_.LockPath()));
}

}  // namespace

namespace {

// The start's message on the lab-number files it does not show: each named
// with why, what that means for the plant's list of lab numbers and its new
// numbers, and what to do with each kind; with the warning icon, since
// numbers are missing from the list.
TEST_F(VeriAppTest, TheStartMessageNamesWhatTheListLacksAndWhatToDo) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  // 23-002 cut at the line end before its material, 23-003 moved away and
  // a link left in its place, an empty file no index names.
  const std::string cut = folder_.LaborNrFolder() + "/" + names[1];
  const std::string bytes = ReadBytes(cut);
  WriteBytes(cut, bytes.substr(0, bytes.find("MATERIALDEF_START")));
  const std::string link = folder_.LaborNrFolder() + "/" + names[2];
  fs::rename(link, folder_.dir / "woanders.labnr");
  fs::create_symlink(folder_.dir / "woanders.labnr", link);
  WriteBytes(folder_.LaborNrFolder() + "/#991231235959.labnr", "");
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  app.ExitInstance();
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::Warning);
  EXPECT_EQ(
      platform::Cp1252ToUtf8(messages_.Texts()[0]),
      "Diese Dateien im Ordner der Labornummern werden nicht angezeigt:\n"
      "\n"
      "Unvollständig (das Ende der Datei fehlt; sie wurde wohl beim Speichern oder Kopieren abgeschnitten):\n"
      "   \"" +
          names[1] +
          "\" (23-002)\n"
          "\n"
          "Nicht lesbar:\n"
          "   \"" +
          names[2] +
          "\" (sperrt neue Labornummern) ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei; sie "
          "wird weder gelesen noch verändert\n"
          "\n"
          "Ohne lesbare Werkskennung (VERI_ID), also vielleicht eine Labornummer dieses Werks:\n"
          "   \"#991231235959.labnr\" (sperrt neue Labornummern) ist unvollständig\n"
          "\n"
          "Ordner: \"" +
          folder_.LaborNrFolder() +
          "\"\n"
          "\n"
          "Die Labornummern dieser Dateien fehlen in der Liste der Labornummern des Werks und werden nicht neu "
          "vergeben. Sobald eine Datei wieder vollständig und lesbar ist, wird ihre Labornummer wieder angezeigt.\n"
          "\n"
          "Solange die Dateien, die neue Labornummern sperren, nicht entfernt oder wiederhergestellt sind, kann "
          "keine neue Labornummer vergeben werden: ob und welche Labornummern sie enthielten, ist unbekannt, und "
          "keine Labornummer soll doppelt vergeben werden.\n"
          "\n"
          "Bitte stellen Sie eine unvollständige oder beschädigte Datei aus einer Sicherung wieder her.\n"
          "Bitte entfernen Sie eine Datei, die keine Labornummer enthält (eine leere Datei, ein anderer Text, eine "
          "Pipe, ein Ordner, eine Verknüpfung ins Leere); war sie eine Labornummer, stellen Sie sie aus einer "
          "Sicherung wieder her.\n"
          "Bitte ersetzen Sie eine Verknüpfung durch die Datei selbst, auf die sie zeigt (die Programme lesen keine "
          "Datei durch eine Verknüpfung).");
}

}  // namespace

namespace {

// Whatever stands at a lab-number file's name that no index names, and
// whose plant nobody can tell, is told alike in the start's message: named
// so that the user finds it (a name that is no UTF-8 with its bytes), with
// what it is, that it keeps new numbers back until it is removed or
// restored, and that what holds no lab number is to be removed.
// "Neue Labornummer" asks the folder again: once removed in the open veri,
// it keeps nothing back.
struct Streuner {
  const char* what;
  std::string name;
  std::function<void(const std::string& path)> place;
  std::string shown;  // how the message names it
  std::string grund;
  std::string rat;  // what it advises
};

// Every kind of stray at a name "#...<extension>": `fremd` is how a text that
// is no record of the kind is told, `entfernen` the advice for what holds no
// record; `nirgends` the path a dangling link points at.
std::vector<Streuner> JedeArt(const std::string& extension, const std::string& fremd, const std::string& entfernen,
                              const std::string& nirgends) {
  const std::string name = "#991231235959" + extension;
  return {
      {"an empty file", name, [](const std::string& p) { WriteBytes(p, ""); }, name, "ist unvollst\xE4ndig", entfernen},
      {"another text", name, [](const std::string& p) { WriteBytes(p, "hallo welt\r\n"); }, name, fremd, entfernen},
      {"a pipe", name, [](const std::string& p) { EXPECT_EQ(mkfifo(p.c_str(), 0600), 0); }, name,
       "ist keine gew\xF6hnliche Datei (eine Pipe, ein Socket oder ein Ger\xE4t)", entfernen},
      {"a link that leads nowhere", name, [nirgends](const std::string& p) { fs::create_symlink(nirgends, p); }, name,
       "ist eine Verkn\xFCpfung (ein symbolischer Link), die ins Leere zeigt; sie wird weder gelesen noch "
       "ver\xE4ndert",
       entfernen},
      {"a folder", name, [](const std::string& p) { fs::create_directory(p); }, name, "ist ein Ordner, keine Datei",
       entfernen},
      {"a name that is no UTF-8", "#99\xFF\xFE" + extension, [](const std::string& p) { WriteBytes(p, ""); },
       "#99\\xFF\\xFE" + extension, "ist unvollst\xE4ndig", entfernen},
      {"a file of 40 MB of nothing", name,
       [](const std::string& p) {
         WriteBytes(p, "");
         fs::resize_file(p, std::uintmax_t{40} << 20);
       },
       name,
       "ist mit mehr als 41,9 MB zu gro\xDF f\xFCr eine Datei des Datenordners (die Programme lesen solche Dateien bis "
       "33.554.432 Bytes) und wird nicht gelesen",
       "Bitte entfernen Sie eine viel zu gro\xDF"
       "e Datei"},
  };
}

TEST_F(VeriAppTest, EveryKindOfStrayIsToldAlikeAndKeepsNewNumbersBackUntilItIsRemoved) {
  const std::vector<Streuner> streuner =
      JedeArt(".labnr", "enth\xE4lt keine Labornummer, sondern einen anderen Text",
              "Bitte entfernen Sie eine Datei, die keine Labornummer enth\xE4lt", folder_.dir / "nirgends.labnr");
  for (const Streuner& s : streuner) {
    SCOPED_TRACE(s.what);
    const std::string path = folder_.LaborNrFolder() + "/" + s.name;
    s.place(path);
    MessageCapture messages;
    CVeriApp app;
    const std::string text = OpenedWithOneWarning(app, messages);
    EXPECT_EQ(app.laborNummern.size(), 6u);
    EXPECT_NE(text.find("Ohne lesbare Werkskennung (VERI_ID), also vielleicht eine Labornummer dieses Werks:\n   \"" +
                        s.shown + "\" (sperrt neue Labornummern) " + s.grund + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Solange die Datei, die neue Labornummern sperrt, nicht entfernt oder wiederhergestellt "
                        "ist, kann keine neue Labornummer vergeben werden"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(s.rat), std::string::npos) << text;
    for (const char* falsch : {"Bitte stellen Sie eine unvollst\xE4ndige", "Bitte ersetzen Sie eine Verkn\xFCpfung"})
      EXPECT_EQ(text.find(falsch), std::string::npos) << text;
    // Refused while it stands there, given once it is removed.
    EXPECT_EQ(NeueNummerAntwort(app, "24-001")
                  .rfind("Es kann zurzeit keine neue Labornummer vergeben werden: die Datei \"" + s.shown + "\" ", 0),
              0u);
    fs::remove(path);
    EXPECT_EQ(NeueNummerAntwort(app, "24-001"), "");
    app.ExitInstance();
  }
}

// A listed file that cannot be read is told with the number it held where
// the cache can tell it, also when the start that read it found every file
// too fresh to be told by its stamp (files written a moment before, a file
// server's clock that stands still): only its number is wanted.
TEST_F(VeriAppTest, AnUnreadableListedFileIsToldWithTheNumberItHeldWhenLastRead) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  const std::string file = folder_.LaborNrFolder() + "/" + names[2];
  const std::string away = folder_.dir / "woanders.labnr";
  const std::string nummer = NumberIn(ReadBytes(file));
  testing_support::TempDir cache;
  {
    const testing_support::FileServerClock steht(
        [](long long, long long second) { return [second](long long) { return second; }; });
    CVeriApp app;
    app.cacheFolder = cache.str();
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    app.ExitInstance();
  }
  fs::rename(file, away);
  struct {
    const char* what;
    std::function<void()> place;
    std::string grund;
  } cases[] = {
      {"a link", [&] { fs::create_symlink(away, file); }, "ist eine Verkn\xFCpfung"},
      {"a folder", [&] { fs::create_directory(file); }, "ist ein Ordner, keine Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.place();
    MessageCapture messages;
    CVeriApp app;
    app.cacheFolder = cache.str();
    ASSERT_TRUE(Open(app, folder_.PlantPath()));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("\"" + names[2] + "\" (" + nummer + ") " + c.grund), std::string::npos)
        << messages.Texts()[0];
    EXPECT_EQ(NeueNummerAntwort(app, nummer), InDateiVergeben(nummer, names[2], UnlesbarGrund(file)));
    app.ExitInstance();
    fs::remove(file);
  }
}

}  // namespace

namespace {

// Whatever stands at a report's name that no index names, and whose plant
// nobody can tell, is told alike in the start's message, with the plant's
// report index and without one (the folder is read whole then): named so
// that the user finds it, with what it is, and that what holds no report is
// to be removed; never with the advice for a cut report or a link.
TEST_F(VeriAppTest, EveryKindOfStrayAtAReportsNameIsToldAlike) {
  const std::vector<Streuner> streuner = JedeArt(".zeugn",
                                                 "enth\xE4lt keinen Pr\xFC"
                                                 "fbericht, sondern einen anderen Text",
                                                 "Bitte entfernen Sie eine Datei, die keinen Pr\xFC"
                                                 "fbericht enth\xE4lt",
                                                 folder_.dir / "nirgends.zeugn");
  const std::string report = "NR=12/1-#/23\r\nVERI_ID=" + std::string(PlantFolder::kPlantId) + "\r\n\r\n";
  WriteBytes(folder_.ZeugnisFolder() + "/#230110080000.zeugn", report);
  for (const bool index : {true, false}) {
    for (const Streuner& s : streuner) {
      SCOPED_TRACE(std::string(s.what) + (index ? ", with the report index" : ", without it"));
      if (index)
        WriteBytes(folder_.ZeugnisIndex(), "#zeugnisse\r\n#230110080000.zeugn\r\n");
      else
        fs::remove(folder_.ZeugnisIndex());
      const std::string path = folder_.ZeugnisFolder() + "/" + s.name;
      s.place(path);
      MessageCapture messages;
      CVeriApp app;
      const std::string text = OpenedWithOneWarning(app, messages);
      EXPECT_EQ(app.zeugnisse.size(), 1u);
      EXPECT_NE(text.find("Ohne lesbare Werkskennung (VERI_ID), also vielleicht ein Pr\xFC"
                          "fbericht dieses Werks:\n   \"" +
                          s.shown + "\" " + s.grund + "\n"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find(s.rat), std::string::npos) << text;
      for (const char* falsch : {"Bitte stellen Sie eine unvollst\xE4ndige", "Bitte ersetzen Sie eine Verkn\xFCpfung",
                                 "sperrt", "Labornummern"})
        EXPECT_EQ(text.find(falsch), std::string::npos) << text;
      app.ExitInstance();
      EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << "left as it is";
      fs::remove(path);
    }
  }
}

}  // namespace

namespace {

// A second file of a shown number (a copy no index names) is told at the
// start and not shown. Once the shown number is deleted, "Neue Labornummer"
// refuses the number naming that file as what it is now: the number's file
// from the next start on, which then shows it.
TEST_F(VeriAppTest, ANumbersOtherFileIsNamedForWhatItIsOnceTheShownOneIsDeleted) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
  const std::string shown = folder_.LaborNrFolder() + "/" + names[1];
  const std::string nummer = NumberIn(ReadBytes(shown));
  const std::string zweite = "#991231235959.labnr";
  WriteBytes(folder_.LaborNrFolder() + "/" + zweite, ReadBytes(shown));
  MessageCapture messages;
  CVeriApp app;
  ASSERT_TRUE(Open(app, folder_.PlantPath()));
  ASSERT_EQ(messages.Texts().size(), 1u) << "the second file is told at the start";
  EXPECT_EQ(NeueNummerAntwort(app, nummer), "Die Labornummer ist bereits vergeben!") << "shown";
  const auto record = std::find_if(app.laborNummern.begin(), app.laborNummern.end(),
                                   [&](const auto& r) { return r->GetPath() == shown; });
  ASSERT_NE(record, app.laborNummern.end());
  ASSERT_EQ(app.DeleteLaborNr(record->get()), LaborNrLoeschung::Geloescht);
  EXPECT_EQ(NeueNummerAntwort(app, nummer),
            InDateiVergeben(nummer, zweite,
                            "hatte beim Start dieselbe Labornummer wie eine angezeigte Datei und wird erst nach "
                            "einem Neustart von Veri angezeigt"));
  app.ExitInstance();

  CVeriApp restarted;
  ASSERT_TRUE(Open(restarted, folder_.PlantPath()));
  EXPECT_EQ(restarted.laborNrPfade.at(nummer), folder_.LaborNrFolder() + "/" + zweite);
  restarted.ExitInstance();
}

}  // namespace
