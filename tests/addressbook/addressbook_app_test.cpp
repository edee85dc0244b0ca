/*
 * Runs the start of the address book against a temporary data folder and checks what comes out of
 * it: the result of OpenRegister, the message texts captured meanwhile, and the bytes of register,
 * copy ("~") and lock file. A test lays out the files and queues the user's answers first, since
 * OpenRegister reads the files and asks its questions within the one call. Tests that go on after
 * a successful start change and save records through the app's doc, and where the end of the run
 * matters they call ExitInstance before looking at the files again. Tables of cases build a new
 * app and a new MessageCapture per start, so records and messages of one start do not reach the
 * next.
 */
#include "addressbook/addressbook_app.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/system_info.h"
#include "tests/support/as_user.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A whole register with one record: both markers stand and the lines end in CR LF, so a start that
// reads it has nothing to tell.
const std::string kRegister =
    "START\r\n[1|Tiefbau Huber GmbH|Industriestr. 12|84034|Landshut|202301050815N]\r\nSTOPP\r\n";
// Fields are written key===value and ended by ~~~; the third joins the other two values with an
// underscore. The start refused by this lock names LABOR-PC and meier in its message.
const std::string kForeignLock = "computername===LABOR-PC~~~username===meier~~~computer_user===LABOR-PC_meier~~~\r\n";

// SetUp makes "#lock" but not "#daten": a test that writes neither register nor copy starts
// without that folder, while WriteBytes brings it into being for the others.
class AddressbookAppTest : public testing::Test {
 protected:
  void SetUp() override {
    app_.dataPath = dir_.str();
    fs::create_directories(dir_ / "#lock");
  }
  std::string Register() const { return dir_ / "#daten/#auftraggeberadressen"; }
  std::string Lock() const { return dir_ / "#lock/adressverwaltung.lck"; }

  // Declared before the app and the capture, so it is destroyed after them, and both still have
  // their folder object while they are torn down.
  TempDir dir_;
  CAddressbookApp app_;
  MessageCapture messages_;
};

TEST_F(AddressbookAppTest, OpensTheRegisterLockedAndReleasesTheLockAtTheEnd) {
  WriteBytes(Register(), kRegister);
  // ASSERT, not EXPECT: the lines below index the first record, which is there only after a
  // successful start.
  ASSERT_TRUE(app_.OpenRegister());
  EXPECT_TRUE(messages_.Empty());
  EXPECT_EQ(app_.LockPath(), Lock());
  EXPECT_TRUE(fs::exists(Lock()));
  ASSERT_EQ(app_.doc.GetAdressen().size(), 1u);
  EXPECT_EQ(app_.doc.GetAdressen()[0]->GetName(), "Tiefbau Huber GmbH");
  // The lock is looked at on both sides of this call, so the test shows that it is held for the
  // whole run and goes with ExitInstance, not earlier.
  app_.ExitInstance();
  EXPECT_FALSE(fs::exists(Lock()));
}

TEST_F(AddressbookAppTest, ALostRegisterIsRestoredFromItsCopySilently) {
  // Lost means here a register of zero bytes, not a missing one; the restore has to replace the
  // empty file with the bytes of the copy.
  WriteBytes(Register(), "");
  WriteBytes(Register() + "~", kRegister);
  ASSERT_TRUE(app_.OpenRegister());
  EXPECT_TRUE(messages_.Empty());
  EXPECT_EQ(ReadBytes(Register()), kRegister);
  EXPECT_EQ(app_.doc.GetAdressen().size(), 1u);
}

// Without its data folder the start names the data folder, not the lock's
// folder, and makes nothing.
TEST_F(AddressbookAppTest, AMissingDataFolderIsToldAsSuch) {
  app_.dataPath = dir_ / "fehlt";
  app_.installPath = dir_ / "install";
  EXPECT_FALSE(app_.OpenRegister());
  // The hint is built with the same function the program has, so this pins that it follows the
  // sentence about the folder, not how the hint is worded.
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Der Datenordner \"" + app_.dataPath +
                                                        "\" existiert nicht oder ist nicht erreichbar!" +
                                                        DatenordnerHinweis(app_.installPath)});
  EXPECT_FALSE(fs::exists(app_.dataPath));
}

// What stands at the register's or its copy's name is told as what it is,
// with its owner where it stands in the way; the installation's command
// that makes an empty register is offered only where both names are free,
// as only there it makes one.
TEST_F(AddressbookAppTest, AFolderAtTheRegistersNameIsToldAsSuch) {
  const std::string install = dir_ / "install";
  // The last case expects this path in the command it is offered. The NoRegisterNorCopy start
  // further down also has both names free but sets no installPath, and its message offers no
  // command.
  WriteBytes(install + "/datenordner", "");
  const std::string fehlt = "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!\n\n"_cp;
  // One _cp after adjacent literals covers them all, as the compiler joins them first. This ending
  // belongs to the four cases where something stands in the way; the two with nothing but empty or
  // free names end in their own advice.
  const std::string ende =
      "\n\nWas dort steht, liest und ersetzt die Adressverwaltung nicht. Bitte lassen Sie es vom Eigentümer oder vom "
      "Systembetreuer entfernen oder lesbar machen; eine verlorene Adressliste stellen Sie aus einer Datensicherung "
      "wieder her."_cp;
  // The test process puts the entries there itself, so their owner is its effective user; asking
  // for the name at run time lets the test run under any account.
  const std::string eigentuemer = "; Eigentümer ist der Benutzer \""_cp + platform::UserNameOf(::geteuid()) + "\"";
  const std::string ordner = "ist ein Ordner, keine Datei"_cp + eigentuemer;
  struct Case {
    const char* what;
    // The underscore at the end is needed because "register" is a reserved word in C++.
    const char* register_;  // "-" nothing, "/" a folder, "|" a pipe, "0" a placeholder, else the bytes
    const char* copy;
    std::string message;  // after "FEHLER: ...", with <r> for the register's path
  };
  const Case cases[] = {
      {"a folder at the register's name", "/", "-",
       "Die Adressliste \"<r>\" " + ordner + ".\nIhre Sicherungskopie \"<r>~\" fehlt." + ende},
      {"a folder at the copy's name", "-", "/",
       "Die Adressliste \"<r>\" fehlt.\nIhre Sicherungskopie \"<r>~\" " + ordner + "." + ende},
      {"a pipe at the copy's name", "", "|",
       "Die Adressliste \"<r>\" ist leer.\nIhre Sicherungskopie \"<r>~\" ist keine gewöhnliche Datei (eine Pipe, "
       "ein Socket oder ein Gerät)"_cp +
           eigentuemer + "." + ende},
      {"a creation's placeholder at the register's name", "0", "-",
       "Die Adressliste \"<r>\" ist ein leerer Platzhalter ohne Zugriffsrechte, den ein abgebrochenes Anlegen "
       "hinterlassen hat"_cp +
           eigentuemer + ".\nIhre Sicherungskopie \"<r>~\" fehlt." + ende},
      {"an empty register: the command would refuse it", "", "-",
       "Die Adressliste \"<r>\" und ihre Sicherungskopie \"<r>~\" fehlen oder sind leer. Bitte stellen Sie die "
       "Adressliste aus einer Datensicherung wieder her."},
      {"both names free", "-", "-",
       "Die Adressliste \"<r>\" und ihre Sicherungskopie \"<r>~\" fehlen oder sind leer.\n\nEin Datenordner, der "
       "noch keine Adressen hatte, bekommt eine leere Adressliste mit dem Befehl\n  \"" +
           install + "/datenordner\" adressliste \"" + dir_.str() +
           "\"\nSonst stellen Sie die Adressliste aus einer Datensicherung wieder her."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder, so both names are cleared first. remove_all copes with a file, a
    // pipe, a folder and with nothing there.
    for (const std::string& at : {Register(), Register() + "~"}) fs::remove_all(at);
    // Needed even where WriteBytes is not called: mkfifo makes no parent folder, and the case with
    // both names free is about missing files, not a missing "#daten".
    fs::create_directories(dir_ / "#daten");
    for (const auto& [at, what] : {std::pair{Register(), c.register_}, std::pair{Register() + "~", c.copy}}) {
      // Taken into a string so that the comparisons below compare text and not pointers.
      const std::string was = what;
      if (was == "/") {
        fs::create_directories(at);
      } else if (was == "|") {
        // Nobody opens the other end, so a start that simply opened the pipe for reading would
        // wait forever instead of telling what it is.
        ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
      } else if (was == "0") {
        WriteBytes(at, "");
        // Replaces the whole mode by 0200, after the file is written. Mode bits do not stop root
        // from reading, and the test is not skipped for root, so the mode itself has to give the
        // placeholder away.
        fs::permissions(at, fs::perms::owner_write);
      } else if (was != "-") {
        // An empty string comes here too and makes a file of zero bytes; "-" alone leaves the name
        // free.
        WriteBytes(at, was);
      }
    }
    CAddressbookApp app;
    app.dataPath = dir_.str();
    app.installPath = install;
    MessageCapture messages;
    EXPECT_FALSE(app.OpenRegister());
    std::string expected = fehlt + c.message;
    // Replaces until no marker is left, so "<r>~" becomes the path of the copy. It ends because
    // the path put in holds no "<r>" itself.
    for (size_t at; (at = expected.find("<r>")) != std::string::npos;) expected.replace(at, 3, Register());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{expected});
    // The refused start has to leave no lock, and the next case opens the same data folder.
    EXPECT_FALSE(fs::exists(Lock()));
  }
}

// A copy another user's file mode keeps from this user is told with its
// owner; one this user may read but cannot restore the register from (a
// folder it may not write into) is told as there, with what to look at.
TEST_F(AddressbookAppTest, ACopyThatCannotBeReadIsToldWithItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs two user ids: only root may run a test as two other users";
  // Two different ids, neither of them root: the first owns the copy, the second runs the start,
  // so the mode of the copy decides whether it can be read.
  constexpr uid_t kPlacer = 65533, kStarter = 65534;
  const std::string install = dir_ / "install";
  WriteBytes(install + "/datenordner", "");
  // Others may pass through and list but not write. Without the passage kStarter would not reach
  // the copy at all, and the test would see a different refusal.
  ASSERT_EQ(::chmod(dir_.str().c_str(), 0755), 0);
  WriteBytes(Register() + "~", kRegister);
  // Comes after WriteBytes, which makes this folder. With no write permission for others, a
  // readable copy still cannot be turned into a register.
  ASSERT_EQ(::chmod((dir_ / "#daten").c_str(), 0755), 0);
  ASSERT_EQ(::chown((Register() + "~").c_str(), kPlacer, kPlacer), 0);
  // Starts with two line breaks because the hint is made to be appended to the message that the
  // file could not be opened.
  const std::string vorne =
      "\n\nDie Adressliste \"" + Register() + "\" fehlt.\nIhre Sicherungskopie \"" + Register() + "~\" ";
  struct Case {
    mode_t mode;
    std::string told;
  };
  // 0600 keeps the copy from everyone but its owner, so the owner is named; 0644 lets kStarter
  // read it, so the folder that cannot be written is named instead.
  for (const Case& c :
       {Case{0600, vorne +
                       "kann nicht gelesen werden (keine Leseberechtigung oder ein Lesefehler); Eigentümer ist der "
                       "Benutzer \""_cp +
                       platform::UserNameOf(kPlacer) +
                       "\".\n\nWas dort steht, liest und ersetzt die Adressverwaltung nicht. Bitte lassen Sie es vom "
                       "Eigentümer oder vom Systembetreuer entfernen oder lesbar machen; eine verlorene Adressliste "
                       "stellen Sie aus einer Datensicherung wieder her."_cp},
        Case{0644, vorne +
                       "ist vorhanden.\n\nAus der Sicherungskopie konnte die Adressliste nicht geschrieben werden; "
                       "bitte prüfen Sie, ob der Ordner \""_cp +
                       dir_.str() + "/#daten\" beschreibbar ist."}}) {
    ASSERT_EQ(::chmod((Register() + "~").c_str(), c.mode), 0);
    // The result comes back as a number: 1 if the register was reported as there although it could
    // not be restored, 2 if the hint differs, 0 if both are right.
    EXPECT_EQ(testing_support::ExitCodeAs(kStarter,
                                          [&] {
                                            if (EnsureDatenFile(dir_.str(), "#auftraggeberadressen")) return 1;
                                            return AdresslisteHinweis(install, dir_.str()) == c.told ? 0 : 2;
                                          }),
              0)
        << c.told;
  }
  // Checked after both modes: a refused restore leaves no register behind, not even an empty one.
  EXPECT_FALSE(fs::exists(Register()));
}

// What stops the start: the message, and the lock file afterwards.
struct StartRefusal {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits; the
  // free text of the other tables goes to SCOPED_TRACE instead.
  const char* name;
  // An empty string is a register that exists with zero bytes, which is a case of its own beside
  // "-".
  std::string registerBytes;  // "-": no register
  std::string lockBytes;      // "-": no lock file; "nofolder": no "#lock"
  std::string message;
  std::string lockAfter;  // "-": none
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would clash.
class AddressbookStartRefusal : public AddressbookAppTest, public testing::WithParamInterface<StartRefusal> {};

TEST_P(AddressbookStartRefusal, IsToldAndLeavesNoLockOfItsOwn) {
  const StartRefusal& c = GetParam();
  if (c.registerBytes != "-") WriteBytes(Register(), c.registerBytes);
  // Works because the folder is still empty: fs::remove does not delete a folder that holds
  // anything.
  if (c.lockBytes == "nofolder") fs::remove(dir_ / "#lock");
  if (c.lockBytes != "-" && c.lockBytes != "nofolder") WriteBytes(Lock(), c.lockBytes);
  // Read before the start to compare with afterwards. A missing register reads as an empty string
  // here, so the case without one compares two empty strings.
  const std::string before = ReadBytes(Register());

  EXPECT_FALSE(app_.OpenRegister());
  std::string message = c.message;
  for (size_t at; (at = message.find("<data>")) != std::string::npos;) message.replace(at, 6, dir_.str());
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{message});
  // A foreign lock has to survive byte for byte, as the other computer still relies on it; in the
  // other cases no lock may remain.
  if (c.lockAfter == "-")
    EXPECT_FALSE(fs::exists(Lock()));
  else
    EXPECT_EQ(ReadBytes(Lock()), c.lockAfter);
  EXPECT_EQ(ReadBytes(Register()), before) << "the register is left as it is";
  EXPECT_FALSE(fs::exists(Register() + "~"));
}

// The lambda at the end names the runs, for example
// Cases/AddressbookStartRefusal.IsToldAndLeavesNoLockOfItsOwn/AnotherComputer. "<data>" stands in
// the texts because the temporary folder is known only when the test runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressbookStartRefusal,
    testing::Values(
        StartRefusal{"AnotherComputer", kRegister, kForeignLock,
                     "Die Adressverwaltung läuft bereits auf einem anderen Rechner!\n\n"
                     "Computername:   LABOR-PC\nBenutzername:   meier\n"_cp,
                     kForeignLock},
        StartRefusal{
            "NoLockFolder", kRegister, "nofolder",
            "Der Ordner für die Sperrdateien \"<data>/#lock\" existiert nicht oder ist nicht erreichbar!\n\nDie Werkeverwaltung (werke) legt ihn bei ihrem Start an."_cp,
            "-"},
        StartRefusal{"NoRegisterNorCopy", "-", "-",
                     "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!\n\nDie Adressliste "
                     "\"<data>/#daten/#auftraggeberadressen\" und ihre Sicherungskopie "
                     "\"<data>/#daten/#auftraggeberadressen~\" fehlen oder sind leer. Bitte stellen Sie die "
                     "Adressliste aus einer Datensicherung wieder her."_cp,
                     "-"},
        StartRefusal{"EmptyRegisterNoCopy", "", "-",
                     "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!\n\nDie Adressliste "
                     "\"<data>/#daten/#auftraggeberadressen\" und ihre Sicherungskopie "
                     "\"<data>/#daten/#auftraggeberadressen~\" fehlen oder sind leer. Bitte stellen Sie die "
                     "Adressliste aus einer Datensicherung wieder her."_cp,
                     "-"},
        StartRefusal{"NoRegisterInTheFile", "Adressen\r\n[1|A]\r\n", "-",
                     "FEHLER:\nDie Datei \"<data>/#daten/#auftraggeberadressen\" enthält keine Adressliste (die Zeile "
                     "\"START\" fehlt)!\nSie wird nicht verändert."_cp,
                     "-"}),
    [](const testing::TestParamInfo<StartRefusal>& info) { return std::string(info.param.name); });

TEST_F(AddressbookAppTest, AnEmptyLockIsOfferedForTakeOver) {
  WriteBytes(Register(), kRegister);
  WriteBytes(Lock(), "");
  // Queued before the start, as the question is asked and answered inside OpenRegister.
  messages_.QueueAnswer(MsgAnswer::No);
  EXPECT_FALSE(app_.OpenRegister());
  EXPECT_EQ(ReadBytes(Lock()), "") << "left as it was";
  // The same app starts again after the refusal, so a "Nein" must leave it able to open. The
  // capture keeps the first text, hence two texts below and the second one examined.
  messages_.QueueAnswer(MsgAnswer::Yes);
  EXPECT_TRUE(app_.OpenRegister());
  ASSERT_EQ(messages_.Texts().size(), 2u);
  EXPECT_NE(messages_.Texts()[1].find("ist leer oder beschädigt"_cp), std::string::npos) << messages_.Texts()[1];
  // The lock was empty before, so this field shows that the take-over wrote the program's own
  // entry into it.
  EXPECT_NE(ReadBytes(Lock()).find("computer_user==="), std::string::npos);
}

// The files "#auftraggeberadressen-<time stamp>.alt" beside the register.
std::vector<fs::path> KeptFiles(const fs::path& folder) {
  std::vector<fs::path> kept;
  // directory_iterator throws on a folder that does not exist; a missing folder simply counts as
  // nothing kept.
  if (!fs::is_directory(folder)) return kept;
  // The order of the entries is unspecified, so callers check that there is exactly one before
  // they use the first.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("#auftraggeberadressen-") && entry.path().extension() == ".alt")
      kept.push_back(entry.path());
  return kept;
}

// A register damaged outside the program (cut off, or shorter than its copy)
// is told at the start; its records come from the register or, when the
// user says so, from the longer copy. The file whose records are not taken
// is kept whole under a name the user is told, and register and copy are
// written at once, so the copy is again the backup of the last write.
TEST_F(AddressbookAppTest, ADamagedRegisterIsToldAndTheFileNotTakenIsKept) {
  const std::string records = "[1|A]\r\n[2|B]\r\n[3|C]\r\n";
  const std::string copy = "START\r\n" + records + "STOPP\r\n";
  struct Case {
    const char* what;
    std::string registerBytes;
    std::string copyBytes;  // "-": none
    MsgAnswer answer;       // Cancel: no question expected
    std::string message;    // the start of the message; empty: none
    size_t records;         // read at the start
    const char* kept;       // the file kept under its own name: "register", "copy", "-" none
  };
  // A last line that was cut off still counts as a record: "[1|A]" and "[2|" make 2 against 3 in
  // the copy, so the question comes. With 2 against 1 the damage is told with an Ok button and
  // nothing is asked. A whole register with 1 record beside a copy of 3 that lacks its STOPP stays
  // silent, as a damaged copy is not offered.
  const Case cases[] = {
      {"cut off, shorter than its copy, register read", "START\r\n[1|A]\r\n[2|", copy, MsgAnswer::No,
       "Die Adressliste \"<register>\" ist unvollständig: ihre letzte Zeile \"STOPP\" fehlt"_cp, 2, "copy"},
      {"cut off, shorter than its copy, copy read", "START\r\n[1|A]\r\n", copy, MsgAnswer::Yes,
       "Die Adressliste \"<register>\" ist unvollständig"_cp, 3, "register"},
      {"whole, shorter than its copy", "START\r\n[1|A]\r\nSTOPP\r\n", copy, MsgAnswer::No,
       "Die Adressliste \"<register>\" enthält nur 1 Adressen, ihre Sicherungskopie aber 3."_cp, 1, "copy"},
      {"cut off, no copy", "START\r\n[1|A]\r\n[2|B]\r\n", "-", MsgAnswer::Cancel,
       "Die Adressliste \"<register>\" ist unvollständig"_cp, 2, "-"},
      {"cut off, its copy no longer", "START\r\n[1|A]\r\n[2|B]\r\n", "START\r\n[1|A]\r\nSTOPP\r\n", MsgAnswer::Cancel,
       "Die Adressliste \"<register>\" ist unvollständig"_cp, 2, "-"},
      {"whole, its copy cut off", "START\r\n[1|A]\r\nSTOPP\r\n", "START\r\n" + records, MsgAnswer::Cancel, "", 1, "-"},
      {"whole, its copy shorter", copy, "START\r\n[1|A]\r\nSTOPP\r\n", MsgAnswer::Cancel, "", 3, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Files kept by the case before would otherwise be counted in this one.
    for (const fs::path& kept : KeptFiles(dir_ / "#daten")) fs::remove(kept);
    WriteBytes(Register(), c.registerBytes);
    // Removes the copy the case before left, so that "-" really means no copy.
    fs::remove(Register() + "~");
    if (c.copyBytes != "-") WriteBytes(Register() + "~", c.copyBytes);
    CAddressbookApp app;
    app.dataPath = dir_.str();
    MessageCapture messages;
    // Cancel is never queued; in this table it marks the cases in which no question may come.
    if (c.answer != MsgAnswer::Cancel) messages.QueueAnswer(c.answer);
    ASSERT_TRUE(app.OpenRegister());
    EXPECT_EQ(app.doc.GetAdressen().size(), c.records);

    const std::vector<fs::path> kept = KeptFiles(dir_ / "#daten");
    if (c.message.empty()) {
      // The text after << is evaluated only when the expectation fails, that is when there is a
      // message to index.
      EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
    } else {
      // An answered question is followed by a second message naming the kept file; without a
      // question there is just the one about the damage.
      ASSERT_EQ(messages.Messages().size(), c.answer == MsgAnswer::Cancel ? 1u : 2u);
      std::string expected = c.message;
      expected.replace(expected.find("<register>"), 10, Register());
      // rfind from position 0 can match only at the very start, so this tests for a prefix; the
      // rest of the message is left open.
      EXPECT_EQ(messages.Texts()[0].rfind(expected, 0), 0u) << messages.Texts()[0];
      EXPECT_EQ(messages.Messages()[0].buttons, c.answer == MsgAnswer::Cancel ? MsgButtons::Ok : MsgButtons::YesNo);
    }
    if (std::string(c.kept) == "-") {
      EXPECT_TRUE(kept.empty());
      EXPECT_EQ(ReadBytes(Register()), c.registerBytes) << "told only, not written";
    } else {
      ASSERT_EQ(kept.size(), 1u);
      // "copy" means the records came from the register, so the copy's old bytes lie in the kept
      // file, and the other way round for "register".
      EXPECT_EQ(ReadBytes(kept[0]), std::string(c.kept) == "copy" ? c.copyBytes : c.registerBytes);
      EXPECT_NE(messages.Texts()[1].find("\"" + kept[0].string() + "\""), std::string::npos) << messages.Texts()[1];
      // Compared before anything is changed or saved below, so the writing has to come from the
      // answer itself.
      EXPECT_EQ(ReadBytes(Register() + "~"), ReadBytes(Register())) << "written at once";
    }

    // Goes on as a user would: after a save even a register that was cut off ends in STOPP again,
    // with the new record right before it.
    app.doc.AddAdresse("[9|Neu]");
    ASSERT_TRUE(IsSaved(app.doc.SaveAdressen()));
    const std::string written = ReadBytes(Register());
    EXPECT_NE(written.find("[9|Neu]\r\nSTOPP\r\n"), std::string::npos) << written;
    EXPECT_EQ(ReadBytes(Register() + "~"), written) << "the backup of the last write";
    // Ends the run so that its lock is released before the next case opens the same folder.
    app.ExitInstance();
  }
}

// Two sessions on a register shorter than its copy: the first answers the
// question and the user works on; the second start asks nothing (it would be
// answered "Ja") and shows what the first left, and the records not taken
// lie whole in the kept file.
TEST_F(AddressbookAppTest, WhatIsTypedAfterTheAnswerOutlivesTheNextStart) {
  std::string register7, copy12;
  for (int nr = 1; nr <= 12; ++nr) {
    const std::string line = "[" + std::to_string(nr) + "|Kunde " + std::to_string(nr) + "]\r\n";
    // Numbers 1 to 7 go into both files, 8 to 12 into the copy alone. The markers are put around
    // the lines only after the loop.
    if (nr <= 7) register7 += line;
    copy12 += line;
  }
  register7 = "START\r\n" + register7 + "STOPP\r\n";
  copy12 = "START\r\n" + copy12 + "STOPP\r\n";
  struct Case {
    const char* what;
    std::string registerBytes;
    MsgAnswer answer;
    std::function<void(CAddressbookDoc&)> work;  // what the user does after the answer
    std::string after;                           // the numbers and names the second start reads
    bool keptIsCopy;                             // else the old register is kept
  };
  // Returns a reference into the document for ChangeAdresse and DeleteAdresse. A number that is
  // not found throws, which gtest reports as a failure of the test.
  const auto find = [](CAddressbookDoc& doc, const std::string& nr) -> CAdresse& {
    for (const auto& a : doc.GetAdressen())
      if (a->GetNr() == nr) return *a;
    throw std::runtime_error("no record " + nr);
  };
  const Case cases[] = {
      {"Nein, then a client added", register7, MsgAnswer::No,
       [](CAddressbookDoc& doc) { doc.AddAdresse("[13|Kunde 13]"); },
       "1 Kunde 1,2 Kunde 2,3 Kunde 3,4 Kunde 4,5 Kunde 5,6 Kunde 6,7 Kunde 7,13 Kunde 13,", true},
      {"Nein, then a client deleted", register7, MsgAnswer::No,
       [&](CAddressbookDoc& doc) { doc.DeleteAdresse(find(doc, "3")); },
       "1 Kunde 1,2 Kunde 2,4 Kunde 4,5 Kunde 5,6 Kunde 6,7 Kunde 7,", true},
      {"Ja, then a client changed and one added", register7, MsgAnswer::Yes,
       [&](CAddressbookDoc& doc) {
         // A changed record keeps its place and an added one goes to the end: the expected list
         // has "10 Kunde 10 neu" between 9 and 11, and 13 last.
         doc.ChangeAdresse(find(doc, "10"), "[10|Kunde 10 neu]");
         doc.AddAdresse("[13|Kunde 13]");
       },
       "1 Kunde 1,2 Kunde 2,3 Kunde 3,4 Kunde 4,5 Kunde 5,6 Kunde 6,7 Kunde 7,8 Kunde 8,9 Kunde 9,10 Kunde 10 neu,"
       "11 Kunde 11,12 Kunde 12,13 Kunde 13,",
       false},
      // As an earlier version left it after "Nein" and a new client: the
      // client typed then lies only in the register.
      {"Ja on a register with a client the copy lacks", "START\r\n[1|Kunde 1]\r\n[13|Kunde 13]\r\nSTOPP\r\n",
       MsgAnswer::Yes, [](CAddressbookDoc&) {},
       "1 Kunde 1,2 Kunde 2,3 Kunde 3,4 Kunde 4,5 Kunde 5,6 Kunde 6,7 Kunde 7,8 Kunde 8,9 Kunde 9,10 Kunde 10,"
       "11 Kunde 11,12 Kunde 12,",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder per case, not the fixture's, so that the one kept file counted at the end can come
    // only from this case.
    TempDir dir;
    fs::create_directories(dir / "#lock");
    const std::string path = dir / "#daten/#auftraggeberadressen";
    WriteBytes(path, c.registerBytes);
    WriteBytes(path + "~", copy12);
    // Counted over both sessions. After the first answer register and copy are written alike, so
    // adding to the 7 records gives 8 in both, and the second start finds no copy that holds more.
    int questions = 0;
    for (int session = 1; session <= 2; ++session) {
      CAddressbookApp app;
      app.dataPath = dir.str();
      MessageCapture messages;
      // The "Ja" queued for the second session is a trap: were the question asked again, it would
      // be counted and could bring the copy's records back over the user's work.
      messages.QueueAnswer(session == 1 ? c.answer : MsgAnswer::Yes);
      ASSERT_TRUE(app.OpenRegister());
      for (const Message& m : messages.Messages()) questions += m.buttons == MsgButtons::YesNo;
      if (session == 1) {
        c.work(app.doc);
        // Has to succeed also in the case whose work changes nothing.
        ASSERT_TRUE(SaveAdressenOrTell(app.doc));
        continue;
      }
      std::string read;
      for (const auto& a : app.doc.GetAdressen()) read += a->GetNr() + " " + a->GetName() + ",";
      EXPECT_EQ(read, c.after);
      EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
    }
    EXPECT_EQ(questions, 1) << "the question comes once";
    const std::vector<fs::path> kept = KeptFiles(dir / "#daten");
    // One file after two sessions: the second start kept nothing further.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), c.keptIsCopy ? copy12 : c.registerBytes);
    EXPECT_EQ(ReadBytes(path + "~"), ReadBytes(path)) << "the copy is the backup of the last write";
  }
}

// The question of a damaged register whose copy holds more, left
// unanswered (the program ends while it asks): neither answer is acted on.
// Register and copy stay byte for byte, nothing is kept aside, and the end
// of the run writes nothing.
TEST_F(AddressbookAppTest, AnUnansweredQuestionOnTheCopyLeavesBothFilesAsTheyAre) {
  const std::string cut = "START\r\n[1|Kunde 1]\r\n";
  const std::string copy = "START\r\n[1|Kunde 1]\r\n[2|Kunde 2]\r\n[3|Kunde 3]\r\nSTOPP\r\n";
  WriteBytes(Register(), cut);
  WriteBytes(Register() + "~", copy);
  messages_.QueueAnswer(MsgAnswer::Unanswered);
  // The start still succeeds without an answer; what must not happen is that either file is taken
  // or written.
  ASSERT_TRUE(app_.OpenRegister());
  ASSERT_EQ(messages_.Messages().size(), 1u) << "asked, nothing told after it";
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNo);
  EXPECT_FALSE(app_.doc.IsModified());
  // Nothing counts as changed, so a save finds nothing to write and the missing STOPP is not added
  // in passing.
  EXPECT_EQ(app_.doc.SaveAdressen(), SpeicherStatus::Unveraendert);
  // Called before the files are compared, so that anything written at the end of the run would
  // show.
  app_.ExitInstance();
  EXPECT_EQ(ReadBytes(Register()), cut);
  EXPECT_EQ(ReadBytes(Register() + "~"), copy);
  EXPECT_TRUE(KeptFiles(dir_ / "#daten").empty());
}

// The arguments have the form of __DATE__ and __TIME__, where a day below 10 is padded with a
// space. The weekday is not in them and has to be worked out: 7 March 2023 gives Tue, and the leap
// day 29 February 2024 gives Thu.
TEST(AddressbookDebugText, TheBuildTimeWithItsWeekday) {
  EXPECT_EQ(AddressbookDebugText("Mar  7 2023", "18:12:36"), "VERSION:\tTue Mar  7 18:12:36 2023\r\n");
  EXPECT_EQ(AddressbookDebugText("Feb 29 2024", "09:00:00"), "VERSION:\tThu Feb 29 09:00:00 2024\r\n");
}

}  // namespace
