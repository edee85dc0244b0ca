/*
 * Runs the plant list on real files in temporary folders and checks three results together: the
 * rows, the bytes and names on disk, and the messages given to the user. A plant's state lies in
 * its file name: ".veri" is current, ".veri.archiv" archived, ".veri.DELETED" deleted, so changing
 * the state is a rename. The fixture's tests write files, load one view with Fill, then act on
 * rows by index, where row 0 is the newest file. Because an index refers to the view loaded last,
 * a test that changes view calls Fill again first. The tests without the fixture cover the data
 * folder check, the columns and sort keys of one row, and the command line that starts veri.
 */
#include "werke/werke_liste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <regex>

#include "common/case_folding.h"
#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "tests/support/as_user.h"
#include "tests/support/temp_dir.h"
#include "werke/werke_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A data folder with "#daten/#werke" and "#lock"; the clock gives the ids queued.
class WerkeListeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Werke());
    fs::create_directories(dir_ / "#lock");
    // Hands out the queued ids in order but never removes the last one, so the clock can be asked
    // any number of times. With the default queue of one id it gives 240315093000 on every call.
    liste_.clock = [this] {
      if (ids_.size() > 1) {
        std::string id = ids_.front();
        ids_.pop_front();
        return id;
      }
      return ids_.front();
    };
  }

  std::string Werke() const { return dir_ / "#daten/#werke"; }
  std::string Plant(const std::string& name) const { return Werke() + "/" + name; }
  void AddPlant(const std::string& fileName, const std::string& text) { WriteBytes(Plant(fileName), text); }

  // Column 1 holds the plant name. The names come in row order, so comparing them also checks the
  // sorting.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < liste_.Count(); ++i) names.push_back(liste_.Row(i).texts[1]);
    return names;
  }
  // A directory iterator gives no fixed order, so the names are sorted before they are compared
  // with a literal list.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(Werke())) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
  }

  // Members are built in this order: dir_ must come before liste_, which takes its path. The clock
  // set in SetUp reads ids_, which exists by then.
  TempDir dir_;
  CWerkeListe liste_{dir_.str()};
  std::deque<std::string> ids_{"240315093000"};
  MessageCapture messages_;
};

TEST(WerkeAppTest, CreatesTheMissingFoldersAndLeavesWhatIsThere) {
  TempDir dir;
  // A plain file sits where a data folder would go. Creating the folders must neither replace it
  // nor report it, and the other folders must still appear.
  WriteBytes(dir / "#daten/#zeugnisse", "eine Datei");
  WriteBytes(dir / "#daten/#werke/#240101120000.veri", "\r\nID=240101120000\r\n");
  CWerkeApp app;
  app.dataPath = dir.str();
  MessageCapture messages;
  ASSERT_TRUE(app.CheckDataFolder());
  app.CreateDataFolders();
  for (const char* folder : {"#daten", "#daten/#werke", "#daten/#materialien", "#daten/#labornummern", "#lock"})
    EXPECT_TRUE(fs::is_directory(dir / folder)) << folder;
  EXPECT_EQ(ReadBytes(dir / "#daten/#zeugnisse"), "eine Datei");
  EXPECT_EQ(ReadBytes(dir / "#daten/#werke/#240101120000.veri"), "\r\nID=240101120000\r\n");
  EXPECT_TRUE(messages.Empty());
}

TEST(WerkeAppTest, AMissingDataFolderIsToldAndNotCreated) {
  TempDir dir;
  CWerkeApp app;
  app.dataPath = dir / "fehlt";
  MessageCapture messages;
  EXPECT_FALSE(app.CheckDataFolder());
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{"Der Pfad \"" + app.dataPath + "\" existiert nicht oder ist nicht erreichbar!" +
                                     DatenordnerHinweis(app.installPath)});
  // The check itself must not create the path; otherwise a mistyped data path would turn into a
  // new, empty data folder.
  EXPECT_FALSE(fs::exists(app.dataPath));
}

TEST(WerkeAppTest, ADataPathThatIsAFileIsToldAsAFile) {
  TempDir dir;
  CWerkeApp app;
  app.dataPath = dir / "daten";
  // The path exists here, so a test for existence alone would not notice the mistake. It gets a
  // text of its own, different from that of a missing path.
  WriteBytes(app.dataPath, "eine Datei");
  MessageCapture messages;
  EXPECT_FALSE(app.CheckDataFolder());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Der Pfad \"" + app.dataPath +
                                                       "\" ist eine Datei, kein Ordner!\n\nAls Datenordner muss "
                                                       "dort ein Ordner stehen." +
                                                       DatenordnerHinweis(app.installPath)});
  EXPECT_EQ(ReadBytes(app.dataPath), "eine Datei");
}

TEST_F(WerkeListeTest, ANewPlantIsOneFileWithItsIdAndNameAtTheTop) {
  AddPlant("#240101120000.veri", "ID=240101120000\r\nNAME=Altes Werk\r\n");
  liste_.Fill(WerkeAnsicht::Normal);
  ASSERT_TRUE(liste_.NeuesVeri("Kieswerk Nord"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"#240101120000.veri", "#240315093000.veri"}));
  // The file begins with an empty line, then ID, then NAME. The bytes are compared whole, so the
  // line ends and the order count too.
  EXPECT_EQ(ReadBytes(Plant("#240315093000.veri")), "\r\nID=240315093000\r\nNAME=Kieswerk Nord\r\n");
  ASSERT_EQ(liste_.Count(), 2);
  // The new plant is put into the loaded list without another Fill. It lands in row 0 because its
  // id 240315093000 is newer than 240101120000.
  EXPECT_EQ(liste_.Row(0).record->id, "240315093000");
  EXPECT_EQ(liste_.Row(0).texts[1], "Kieswerk Nord");
  EXPECT_EQ(liste_.Row(0).texts[6], "#240315093000.veri");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerkeListeTest, ANewPlantWithTheRealClockGetsATwelveDigitId) {
  // A list of its own, since the fixture's liste_ has its clock replaced. The id is unknown
  // beforehand, so it is taken from the file name and then looked for in the content.
  CWerkeListe liste(dir_.str());
  liste.Fill(WerkeAnsicht::Normal);
  ASSERT_TRUE(liste.NeuesVeri("Kieswerk Nord"));
  ASSERT_EQ(Files().size(), 1u);
  std::smatch match;
  const std::string file = Files()[0];
  ASSERT_TRUE(std::regex_match(file, match, std::regex("#(\\d{12})\\.veri")));
  EXPECT_EQ(ReadBytes(Plant(file)), "\r\nID=" + match[1].str() + "\r\nNAME=Kieswerk Nord\r\n");
}

TEST_F(WerkeListeTest, ATimeStampInUseWaitsForTheNextOne) {
  // Taken by a plant in any of the three views: its files carry the id.
  for (const std::string taken : {"#240315093000.veri", "#240315093000.veri.archiv", "#240315093000.veri.DELETED"}) {
    TempDir dir;
    fs::create_directories(dir / "#daten/#werke");
    WriteBytes(dir / ("#daten/#werke/" + taken), "ID=240315093000\r\n");
    CWerkeListe liste(dir.str());
    // The first two answers are both taken, so one retry is not enough: 240315093000 is refused
    // twice and 240315093001 is used.
    std::deque<std::string> ids{"240315093000", "240315093000", "240315093001"};
    liste.clock = [&] {
      std::string id = ids.front();
      if (ids.size() > 1) ids.pop_front();
      return id;
    };
    // The normal view does not list the archived or the deleted file. In those two cases the list
    // is empty, so the clash can only be found among the files, not among the rows.
    liste.Fill(WerkeAnsicht::Normal);
    ASSERT_TRUE(liste.NeuesVeri("Kieswerk Süd"_cp)) << taken;
    EXPECT_EQ(liste.Row(0).record->path, dir / "#daten/#werke/#240315093001.veri") << taken;
    EXPECT_EQ(ReadBytes(dir / ("#daten/#werke/" + taken)), "ID=240315093000\r\n");
  }
}

TEST_F(WerkeListeTest, ANewPlantNeedsANameOnOneLine) {
  liste_.Fill(WerkeAnsicht::Normal);
  // Spaces and line ends alone count as no name. Each of the three attempts gives the same message
  // and leaves no file behind.
  for (const char* name : {"", "   ", "\r\n"}) {
    EXPECT_FALSE(liste_.NeuesVeri(name));
  }
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>(3, WerkNameFehltText()));
  EXPECT_TRUE(Files().empty());

  // CR and LF each become a space and the outer spaces go, which gives "Kies  ID=1" with two
  // spaces. If the line break were kept, "ID=1" would become a line of its own and compete with
  // the real id.
  ASSERT_TRUE(liste_.NeuesVeri(" Kies\r\nID=1 "));
  EXPECT_EQ(ReadBytes(Plant("#240315093000.veri")), "\r\nID=240315093000\r\nNAME=Kies  ID=1\r\n");
  EXPECT_EQ(liste_.Row(0).record->id, "240315093000");
}

TEST_F(WerkeListeTest, APlantFileThatCannotBeCreatedIsTold) {
  // The whole plants' folder is gone. Fill says nothing about that, as the single message expected
  // below comes from NeuesVeri; a folder that exists but cannot be listed is reported by Fill.
  fs::remove_all(dir_ / "#daten");
  liste_.Fill(WerkeAnsicht::Normal);
  EXPECT_FALSE(liste_.NeuesVeri("Kieswerk Nord"));
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Die Datei \"" + Plant("#240315093000.veri") +
                                                        "\" konnte nicht angelegt werden.\n"
                                                        "Das neue Werk wurde nicht gespeichert."});
  EXPECT_EQ(liste_.Count(), 0);
}

TEST_F(WerkeListeTest, EachViewListsItsOwnFilesNewestFirst) {
  // Written in the order A, C, B, so neither the order of writing nor its reverse gives the
  // expected C, B, A. The order comes from the ids in the file names, highest first.
  AddPlant("#240101120000.veri", "NAME=A\r\n");
  AddPlant("#240301120000.veri", "NAME=C\r\n");
  AddPlant("#240201120000.veri", "NAME=B\r\n");
  AddPlant("#230101120000.veri.archiv", "NAME=Archiv\r\n");
  AddPlant("#230201120000.veri.DELETED", "NAME=Weg\r\n");
  AddPlant("#240101120000.verizeugn", "#zeugnisse\r\n");
  AddPlant("notizen.txt", "NAME=Notiz\r\n");
  fs::create_directories(Plant("#999999999999.veri"));  // a folder is no plant

  liste_.Fill(WerkeAnsicht::Normal);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "A"}));
  liste_.Fill(WerkeAnsicht::Archiviert);
  EXPECT_EQ(Names(), std::vector<std::string>{"Archiv"});
  liste_.Fill(WerkeAnsicht::Geloescht);
  EXPECT_EQ(Names(), std::vector<std::string>{"Weg"});
  // The views form a ring: after the deleted plants comes the normal view again.
  EXPECT_EQ(CWerkeListe::NextAnsicht(WerkeAnsicht::Geloescht), WerkeAnsicht::Normal);
}

// A plant file that cannot be read is never left out without a word: a link
// at its name (never read through) is told as the other programs tell links,
// a pipe or a file without permission with what it is. The others are listed.
TEST_F(WerkeListeTest, APlantFileThatCannotBeReadIsToldWhereItIsLeftOut) {
  AddPlant("#240101120000.veri", "NAME=A\r\n");
  WriteBytes(dir_ / "anderswo.veri", "NAME=Anderswo\r\n");
  // One link leads to a readable plant and the next one to nothing. Both get the same text, so it
  // does not depend on whether the target exists.
  fs::create_symlink(dir_ / "anderswo.veri", Plant("#240201120000.veri"));
  fs::create_symlink(dir_ / "nirgends.veri", Plant("#240301120000.veri"));
  // An ordinary blocking open of a pipe without a writer waits for one. Fill therefore has to
  // learn the kind of file before it reads, or this test would hang.
  ASSERT_EQ(mkfifo(Plant("#240401120000.veri").c_str(), 0600), 0);

  liste_.Fill(WerkeAnsicht::Normal);
  EXPECT_EQ(Names(), std::vector<std::string>{"A"});
  // Three files are left out but one message names them all, so a folder with many such files does
  // not bring up one box after another.
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::Warning);
  // Newest file first, as the list.
  EXPECT_EQ(messages_.Texts()[0],
            "Nicht alle Werke konnten gelesen werden:\n\nDie Werksdatei \"" + Plant("#240401120000.veri") +
                "\" ist keine gew\xF6hnliche Datei (eine Pipe, ein Socket oder ein Ger\xE4t).\n\n" +
                VerknuepfungText(Plant("#240301120000.veri")) + "\n\n" + VerknuepfungText(Plant("#240201120000.veri")) +
                "\n");
  EXPECT_EQ(fs::read_symlink(Plant("#240201120000.veri")), dir_ / "anderswo.veri") << "left as it is";
}

// The plants' folder where the lab's users may enter and write but not
// list it (owner root, the users' group with -wx: modes 0731 and 1733): such
// a user's plant list is empty, and told so, never as if there were none.
TEST_F(WerkeListeTest, AFolderThatCannotBeListedIsToldNeverTakenAsEmpty) {
  // Root is needed to change the owner and to switch user. Root itself also passes over the read
  // permission, so the case cannot be seen without another user.
  if (::geteuid() != 0) GTEST_SKIP() << "needs another user: only root may run a test as another user";
  constexpr uid_t kNutzer = 65534;
  // The other user needs to pass through the folders above. Without search permission there, the
  // lookup would fail before it reached the plants' folder, and another case would be tested.
  for (const std::string& folder : {dir_.str(), dir_ / "#daten"}) ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  AddPlant("#240101120000.veri", "ID=240101120000\r\nNAME=A\r\n");
  // 0731 gives the group -wx and others --x; 01733 gives both -wx and adds the sticky bit. The
  // read bit is missing for the user either way, whether the group or the others' bits apply.
  for (mode_t mode : {mode_t{0731}, mode_t{01733}}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    ASSERT_EQ(::chown(Werke().c_str(), 0, kNutzer), 0);
    ASSERT_EQ(::chmod(Werke().c_str(), mode), 0);
    // The checks answer with a number instead of EXPECT macros: 10 for rows in the list, 11 for a
    // wrong text, 12 for a wrong icon, 0 when all hold. The code in a failure tells which one
    // broke.
    const int code = testing_support::ExitCodeAs(kNutzer, [&] {
      MessageCapture messages;
      CWerkeListe liste(dir_.str());
      liste.Fill(WerkeAnsicht::Normal);
      if (liste.Count() != 0) return 10;
      if (messages.Texts() != std::vector<std::string>{WerkeOrdnerUngelesenText(Werke())}) return 11;
      if (messages.Messages()[0].icon != MsgIcon::Warning) return 12;
      return 0;
    });
    EXPECT_EQ(code, 0);
  }
  ASSERT_EQ(::chmod(Werke().c_str(), 0755), 0);
  EXPECT_EQ(WerkeOrdnerUngelesenText("/d/#daten/#werke"),
            "Der Ordner der Werke \"/d/#daten/#werke\" kann nicht aufgelistet werden (es fehlt das Recht, ihn zu "
            "lesen). Die Werksdateien darin werden nicht gefunden: die Liste der Werke bleibt leer.\n\nBitte lassen "
            "Sie den Benutzern des Labors vom Systembetreuer das Recht geben, den Ordner zu lesen, und starten Sie die "
            "Werkeverwaltung danach neu.");
}

TEST(WerkeZeileTest, ColumnsFromTheClientAddressLine) {
  WerkeZeile row;
  row.record = std::make_unique<CVeriDatei>();
  row.record->path = "/daten/#daten/#werke/#240101120000.veri";
  // The address line is split at "|": number, name, street, postcode, town and one more field.
  // Number and name fill columns 4 and 2, postcode and town are joined in column 3, and the street
  // and the last field are not shown. "{{CR}}" within a field becomes a space.
  row.record->values = {{"NAME", "Kieswerk Nord"},
                        {"AUFTRAGGEBERADRESSE", "12|Muster{{CR}}Bau|Hauptstr. 1|12345|Ort|240101120000"},
                        {"PETROGR_TYP", "Kies"}};
  UpdateWerkeZeile(row);
  EXPECT_EQ(row.texts, (std::array<std::string, 7>{"", "Kieswerk Nord", "Muster Bau", "12345 Ort", "12", "Kies",
                                                   "#240101120000.veri"}));
  // The keys are what sorting compares: upper case text, and the client number padded to six
  // digits. "12" becomes "000012", so comparing text gives the order of the numbers.
  EXPECT_EQ(row.keys, (std::array<std::string, 7>{"", "KIESWERK NORD", "MUSTER BAU", "12345 ORT", "000012", "KIES",
                                                  "#240101120000.VERI"}));

  // A refresh that finds no client keeps the previous one; a short line
  // leaves its missing fields empty.
  row.record->values.erase("AUFTRAGGEBERADRESSE");
  UpdateWerkeZeile(row);
  EXPECT_EQ(row.texts[2], "Muster Bau");
  row.record->values["AUFTRAGGEBERADRESSE"] = "7|Kurz";
  UpdateWerkeZeile(row);
  EXPECT_EQ(row.texts[2], "Kurz");
  // Column 3 puts a space between postcode and town even when both are missing, so it is a single
  // space and not empty.
  EXPECT_EQ(row.texts[3], " ");
  EXPECT_EQ(row.texts[4], "7");
}

TEST_F(WerkeListeTest, ColumnClicksSortAscendingThenDescending) {
  // Inside this test the name hides the fixture's Plant(); AddPlant still reaches that one.
  struct Plant {
    const char* file;
    std::string name;
    const char* number;
  };
  // The keys for the client number are 000010, 000009, 000000 and 000100. Without the padding,
  // "10" and "100" would both sort before "9".
  for (const Plant& plant : {Plant{"#1.veri", "abc", "10"}, Plant{"#2.veri", "ABD", "9"},
                             Plant{"#3.veri", "Äpfel"_cp, "x"}, Plant{"#4.veri", "Zement", "100"}})
    AddPlant(plant.file, "NAME=" + plant.name + "\r\nAUFTRAGGEBERADRESSE=" + plant.number + "|Kunde\r\n");
  liste_.Fill(WerkeAnsicht::Normal);

  liste_.OnColumnClick(1);
  // Case does not count, so "abc" comes before "ABD". "Äpfel" comes last because Ä is byte 0xC4 in
  // Windows-1252, above Z at 0x5A; the order is by byte, not by dictionary.
  EXPECT_EQ(Names(), (std::vector<std::string>{"abc", "ABD", "Zement", "Äpfel"_cp}));
  liste_.OnColumnClick(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Äpfel"_cp, "Zement", "ABD", "abc"}));
  // Client numbers by value; a number that is none counts as 0.
  liste_.OnColumnClick(4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Äpfel"_cp, "ABD", "abc", "Zement"}));
  liste_.OnColumnClick(4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zement", "abc", "ABD", "Äpfel"_cp}));
  // Column 0 is empty in every row: the order stays.
  liste_.OnColumnClick(0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zement", "abc", "ABD", "Äpfel"_cp}));
}

TEST(WerkeSortKeyTest, UmlautsFoldLikeOtherLetters) {
  // The distance between small and capital letters varies: ä 0xE4 to Ä 0xC4 is 0x20, but œ 0x9C
  // goes to Œ 0x8C and ÿ 0xFF to Ÿ 0x9F. Taking 0x20 from ÿ would give ß, which has no capital in
  // Windows-1252 and stays.
  EXPECT_EQ(ToUpperCp1252("äöüß éœÿ"_cp), "ÄÖÜß ÉŒŸ"_cp);
  EXPECT_EQ(CompareNoCaseCp1252("ÄPFEL"_cp, "äpfel"_cp), 0);
  EXPECT_LT(CompareNoCaseCp1252("ABC", "abd"), 0);
  EXPECT_LT(CompareNoCaseCp1252("AB", "ABC"), 0);
}

// A plant file as `veri` writes it, with Windows-1252 text and odd lines.
const std::string kPlantBytes =
    "ID=240101120000\r\nNAME=Kieswerk M\xFC"
    "hle\r\nPETROGR_TYP=Kalkstein\r\n;Kommentar\r\nX=a=b \t\r\n\r\n\r\n";

// The sample has a comment line, a second "=", trailing blanks and empty lines at the end. Such
// details are easily lost when a file is written anew from its parsed values, so the bytes are
// compared after each round trip.
TEST_F(WerkeListeTest, ArchiveThenRestoreGivesBackTheSameFile) {
  AddPlant("#240101120000.veri", kPlantBytes);
  liste_.Fill(WerkeAnsicht::Normal);
  ASSERT_EQ(liste_.Archivieren({0}), 1);
  EXPECT_EQ(liste_.Count(), 0);
  EXPECT_EQ(Files(), std::vector<std::string>{"#240101120000.veri.archiv"});

  // After archiving, the list still holds the normal view, now empty. The archived view has to be
  // loaded before row 0 means the archived plant.
  liste_.Fill(WerkeAnsicht::Archiviert);
  ASSERT_EQ(liste_.Count(), 1);
  EXPECT_EQ(liste_.Row(0).texts[1], "Kieswerk M\xFChle");
  ASSERT_EQ(liste_.Dearchivieren({0}), 1);
  EXPECT_EQ(Files(), std::vector<std::string>{"#240101120000.veri"});
  EXPECT_EQ(ReadBytes(Plant("#240101120000.veri")), kPlantBytes);

  liste_.Fill(WerkeAnsicht::Normal);
  ASSERT_EQ(liste_.Loeschen({0}), 1);
  EXPECT_EQ(Files(), std::vector<std::string>{"#240101120000.veri.DELETED"});
  liste_.Fill(WerkeAnsicht::Geloescht);
  // Dearchivieren also brings back deleted plants: it removes whichever ending the file has,
  // ".archiv" or ".DELETED".
  ASSERT_EQ(liste_.Dearchivieren({0}), 1);
  EXPECT_EQ(ReadBytes(Plant("#240101120000.veri")), kPlantBytes);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerkeListeTest, ATakenNameIsNeverReplaced) {
  struct Case {
    WerkeAnsicht ansicht;
    const char* file;
    const char* taken;
    std::string verb;
  };
  // On POSIX systems a rename silently replaces an existing target. Each case therefore has a
  // different plant under the target name, and both files must keep their content.
  for (const Case& c : {Case{WerkeAnsicht::Archiviert, "#1.veri.archiv", "#1.veri", "wiederhergestellt"},
                        Case{WerkeAnsicht::Geloescht, "#1.veri.DELETED", "#1.veri", "wiederhergestellt"},
                        Case{WerkeAnsicht::Normal, "#1.veri", "#1.veri.archiv", "archiviert"},
                        Case{WerkeAnsicht::Normal, "#1.veri", "#1.veri.DELETED", "gelöscht"_cp}}) {
    fs::remove_all(Werke());
    fs::create_directories(Werke());
    AddPlant(c.file, "NAME=Kieswerk Nord\r\n");
    AddPlant(c.taken, "NAME=Anderes Werk\r\n");
    // A new capture for each case, so that exactly one message is expected each time and none
    // carries over.
    MessageCapture messages;
    liste_.Fill(c.ansicht);
    // The view and the target name choose the action: outside the normal view it is a restore;
    // within it, a target ending in "archiv" means archiving and the other one deleting.
    int done = c.ansicht != WerkeAnsicht::Normal          ? liste_.Dearchivieren({0})
               : std::string(c.taken).ends_with("archiv") ? liste_.Archivieren({0})
                                                          : liste_.Loeschen({0});
    EXPECT_EQ(done, 0) << c.file;
    EXPECT_EQ(liste_.Count(), 1) << c.file;
    EXPECT_EQ(ReadBytes(Plant(c.file)), "NAME=Kieswerk Nord\r\n");
    EXPECT_EQ(ReadBytes(Plant(c.taken)), "NAME=Anderes Werk\r\n");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Das Werk \"Kieswerk Nord\" kann nicht " + c.verb + " werden:\nDie Datei \"" +
                                       Plant(c.taken) + "\" existiert bereits."});
  }
}

TEST_F(WerkeListeTest, APlantOpenInVeriStaysWhereItIs) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  // The lock file bears the full name of the plant file plus ".lck". Its entries are written as
  // key===value~~~, and the message takes the computer and the user name from them.
  WriteBytes(dir_ / "#lock/#1.veri.lck",
             "computername===LABOR-PC~~~username===meier~~~computer_user===LABOR-PC_meier~~~\r\n");
  liste_.Fill(WerkeAnsicht::Normal);
  EXPECT_EQ(liste_.Archivieren({0}), 0);
  EXPECT_EQ(liste_.Loeschen({0}), 0);
  EXPECT_EQ(Files(), std::vector<std::string>{"#1.veri"});
  EXPECT_EQ(liste_.Count(), 1);
  const std::string who = "\n\nComputername:   LABOR-PC\nBenutzername:   meier";
  EXPECT_EQ(messages_.Texts(),
            (std::vector<std::string>{
                "Das Werk \"Kieswerk Nord\" ist z.Z. in Veri geöffnet und kann nicht archiviert werden."_cp + who,
                "Das Werk \"Kieswerk Nord\" ist z.Z. in Veri geöffnet und kann nicht gelöscht werden."_cp + who}));
}

// A damaged or hostile plant file: every column and the message naming the
// plant show no more than a line shows; the record keeps the whole values.
TEST_F(WerkeListeTest, HugeFieldsAreShownAndToldCutAndKeptWhole) {
  const std::string huge(3'000'000, 'x');
  // The cut text has kMaxShownChars characters in all: one less of "x", then 0x85, the ellipsis in
  // Windows-1252.
  const std::string cut = std::string(kMaxShownChars - 1, 'x') + "\x85";
  const std::string text = "NAME=" + huge + "\r\nAUFTRAGGEBERADRESSE=" + huge + "|" + huge + "|Weg 1|" + huge +
                           "|Landshut|\r\nPETROGR_TYP=" + huge + "\r\n";
  AddPlant("#1.veri", text);
  WriteBytes(dir_ / "#lock/#1.veri.lck", "computername===" + huge + "~~~username===meier~~~\r\n");
  liste_.Fill(WerkeAnsicht::Normal);
  ASSERT_EQ(liste_.Count(), 1);
  const WerkeZeile& row = liste_.Row(0);
  struct Case {
    int column;
    std::string shown;
  };
  // Column 3 joins postcode and town before it is cut, so "Landshut" falls away behind the long
  // postcode. Only the equality is tested and the size printed, as EXPECT_EQ would write millions
  // of characters on failure.
  for (const Case& c : {Case{1, cut}, Case{2, cut}, Case{3, cut}, Case{4, cut}, Case{5, cut}, Case{6, "#1.veri"}})
    EXPECT_TRUE(row.texts[c.column] == c.shown) << c.column << ": " << row.texts[c.column].size();
  EXPECT_EQ(row.record->GetValue("NAME").size(), huge.size());

  EXPECT_EQ(liste_.Archivieren({0}), 0);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Das Werk \"" + cut +
                                                        "\" ist z.Z. in Veri geöffnet und kann nicht archiviert "
                                                        "werden.\n\nComputername:   "_cp +
                                                        cut + "\nBenutzername:   meier"});
  EXPECT_TRUE(ReadBytes(Plant("#1.veri")) == text);
}

TEST_F(WerkeListeTest, SeveralPlantsAreRestoredAtOnceAndAFailureKeepsItsRow) {
  AddPlant("#1.veri.archiv", "NAME=Eins\r\n");
  AddPlant("#2.veri.archiv", "NAME=Zwei\r\n");
  AddPlant("#3.veri.archiv", "NAME=Drei\r\n");
  AddPlant("#2.veri", "NAME=Zwei neu\r\n");
  liste_.Fill(WerkeAnsicht::Archiviert);
  ASSERT_EQ(Names(), (std::vector<std::string>{"Drei", "Zwei", "Eins"}));
  // The indexes mean the rows as they were before the call, and their order must not matter.
  // Removing rows one by one in the order 2, 0, 1 would leave a single row after two steps, and
  // index 1 would then be past the end. Only the two successes are counted.
  EXPECT_EQ(liste_.Dearchivieren({2, 0, 1}), 2);
  EXPECT_EQ(Names(), std::vector<std::string>{"Zwei"});
  EXPECT_EQ(Files(), (std::vector<std::string>{"#1.veri", "#2.veri", "#2.veri.archiv", "#3.veri"}));
  EXPECT_EQ(messages_.Texts().size(), 1u);
}

TEST_F(WerkeListeTest, AFailedRenameIsToldAndTheRowStays) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  liste_.Fill(WerkeAnsicht::Normal);
  // The row is loaded before the file goes, so the list is out of date when the rename is tried.
  fs::remove(Plant("#1.veri"));  // gone meanwhile, through another computer
  EXPECT_EQ(liste_.Archivieren({0}), 0);
  EXPECT_EQ(liste_.Count(), 1);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Das Werk \"Kieswerk Nord\" konnte nicht archiviert werden:\n"
                                                        "Die Datei \"" +
                                                        Plant("#1.veri") + "\" ließ sich nicht umbenennen."_cp});
}

TEST_F(WerkeListeTest, TheStartedPlantIsReadAgainOnce) {
  AddPlant("#1.veri", "NAME=Eins\r\n");
  AddPlant("#2.veri", "NAME=Zwei\r\n");
  liste_.Fill(WerkeAnsicht::Normal);
  // -1 means that there is nothing to read again, here because no plant has been started yet.
  EXPECT_EQ(liste_.RefreshStarted(), -1);
  // Row 1 is "#1.veri", as "#2.veri" is newer and stands in row 0.
  liste_.RememberStarted(1);
  AddPlant("#1.veri", "NAME=Eins neu\r\nAUFTRAGGEBERADRESSE=5|Kunde\r\nPETROGR_TYP=Kies\r\n");
  EXPECT_EQ(liste_.RefreshStarted(), 1);
  EXPECT_EQ(liste_.Row(1).texts[1], "Eins neu");
  EXPECT_EQ(liste_.Row(1).texts[2], "Kunde");
  EXPECT_EQ(liste_.Row(1).keys[4], "000005");
  // The refresh forgets the plant once it has been read, so a second call does not read the file
  // again.
  EXPECT_EQ(liste_.RefreshStarted(), -1);

  // A row that went is not looked for.
  liste_.RememberStarted(0);
  liste_.Archivieren({0});
  // Archiving takes the row out of the list, so the remembered plant has to be dropped with it;
  // otherwise it would refer to a row that no longer exists.
  EXPECT_EQ(liste_.LastStarted(), nullptr);
}

TEST(VeriStartTest, TheProgramOfTheInstallationWithThePlantFileAsOneArgument) {
  // The folder name "Werk Nord" contains a space. Passing the path as its own list element keeps
  // it in one piece without quotes.
  EXPECT_EQ(VeriStartArguments("/opt/gravimo", "/daten/Werk Nord/#daten/#werke/#1.veri"),
            (std::vector<std::string>{"/opt/gravimo/veri", "/daten/Werk Nord/#daten/#werke/#1.veri"}));
}

}  // namespace
