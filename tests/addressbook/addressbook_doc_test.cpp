#include "addressbook/addressbook_doc.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "addressbook/adress_register.h"
#include "common/messages.h"
#include "common/sicherungskopie.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/system_info.h"
#include "tests/support/as_user.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A register as an installation may hold it: text around the markers, an
// empty line, a line without brackets, white space inside the fields.
const std::string kRecords =
    "[3|Tiefbau Huber GmbH|Industriestra\xDF"
    "e 12|84034|Landshut|202301050815N]\r\n"
    "[ 7 |Betonwerk Rottal{{CR}}Niederlassung Eggenfelden |Pfarrkirchener Str. 40|84307|Eggenfelden|"
    "202301091410C]\r\n"
    "\r\n"
    "ohne Klammern\r\n"
    "[12|Asphalt Isartal|Am Kieswerk 3|84137|Vilsbiburg|202301050822N]\r\n";
const std::string kRegister = "Adressen der Korvelt GmbH\r\nSTART\r\n" + kRecords + "STOPP\r\n[99|nach dem Ende]\r\n";

class AddressbookDocTest : public testing::Test {
 protected:
  std::string Path() const { return dir_ / "#daten/#auftraggeberadressen"; }
  RegisterStatus Open(const std::string& bytes) {
    WriteBytes(Path(), bytes);
    return doc_.OnNewDocument(dir_.str());
  }
  CAdresse& Record(const std::string& nr) {
    for (const auto& a : doc_.GetAdressen())
      if (a->GetNr() == nr) return *a;
    throw std::runtime_error("no record " + nr);
  }

  TempDir dir_;
  CAddressbookDoc doc_;
};

TEST_F(AddressbookDocTest, ReadsEveryLineBetweenTheMarkersAndWritesItBackUnchanged) {
  ASSERT_EQ(Open(kRegister), RegisterStatus::Gelesen);
  EXPECT_FALSE(doc_.IsReadOnly());
  ASSERT_EQ(doc_.GetAdressen().size(), 5u);
  EXPECT_EQ(doc_.GetAdressen()[1]->GetNr(), "7");
  EXPECT_EQ(doc_.GetAdressen()[1]->GetName(), "Betonwerk Rottal{{CR}}Niederlassung Eggenfelden");
  EXPECT_EQ(doc_.GetAdressen()[2]->GetLine(), "");
  EXPECT_EQ(doc_.GetAdressen()[3]->GetNr(), "");

  // Nothing changed: nothing written, the text around the markers stays.
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Unveraendert);
  EXPECT_EQ(ReadBytes(Path()), kRegister);
  EXPECT_FALSE(fs::exists(Path() + "~"));

  // A change writes the register: the records as they were read (white space
  // and all), the new one at the end; the text around the markers is gone.
  doc_.AddAdresse("[13|Neu|||]");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Gespeichert);
  EXPECT_FALSE(doc_.IsModified());
  const std::string written = "START\r\n" + kRecords + "[13|Neu|||]\r\nSTOPP\r\n";
  EXPECT_EQ(ReadBytes(Path()), written);
  EXPECT_EQ(ReadBytes(Path() + "~"), written) << "the copy is the backup of the last write";
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Unveraendert);

  // A deleted record stays listed (flagged) until the end and leaves the file
  // at the next write.
  doc_.DeleteAdresse(Record("7"));
  EXPECT_EQ(doc_.GetAdressen().size(), 6u);
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Gespeichert);
  CAddressbookDoc again;
  ASSERT_EQ(again.OnNewDocument(dir_.str()), RegisterStatus::Gelesen);
  ASSERT_EQ(again.GetAdressen().size(), 5u);
  EXPECT_EQ(again.GetAdressen()[1]->GetLine(), "");
  EXPECT_EQ(ReadBytes(Path() + "~"), ReadBytes(Path()));
}

TEST_F(AddressbookDocTest, NumberProposalAndNumberCheck) {
  ASSERT_EQ(Open("START\r\n[3|a]\r\n[ 7 |b]\r\n[12|c]\r\n[007|d]\r\n[x|e]\r\nSTOPP\r\n"), RegisterStatus::Gelesen);
  EXPECT_EQ(doc_.NeueNummer(), "13");
  EXPECT_FALSE(doc_.IsNrFrei("7")) << "\" 7 \" holds it";
  EXPECT_FALSE(doc_.IsNrFrei(" 12\t"));
  EXPECT_FALSE(doc_.IsNrFrei("007"));
  EXPECT_TRUE(doc_.IsNrFrei("07")) << "numbers compare as text";
  EXPECT_TRUE(doc_.IsNrFrei("8"));
  EXPECT_TRUE(doc_.IsNrFrei("")) << "no record has an empty number";

  doc_.DeleteAdresse(Record("12"));
  EXPECT_EQ(doc_.NeueNummer(), "8") << "a deleted record no longer counts";
  EXPECT_TRUE(doc_.IsNrFrei("12"));

  doc_.AddAdresse("[|leer]");
  EXPECT_FALSE(doc_.IsNrFrei(" "));

  ASSERT_EQ(Open("START\r\nSTOPP\r\n"), RegisterStatus::Gelesen);
  EXPECT_EQ(doc_.NeueNummer(), "1");
  ASSERT_EQ(Open("START\r\n[2147483647|gross]\r\n[-5|negativ]\r\nSTOPP\r\n"), RegisterStatus::Gelesen);
  EXPECT_EQ(doc_.NeueNummer(), "2147483648");
}

// A register that was not read is never written: no "START/STOPP" over a
// file the program does not understand, nothing created where none was.
TEST_F(AddressbookDocTest, ARegisterNotReadIsNeverWritten) {
  struct Case {
    const char* what;
    bool exists;
    std::string bytes;
    RegisterStatus status;
  };
  const Case cases[] = {
      {"missing", false, "", RegisterStatus::NichtLesbar},
      {"no START line", true, "[1|Huber]\r\n[2|Maier]\r\nSTOPP\r\n", RegisterStatus::KeinRegister},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_ / "#daten");
    if (c.exists) WriteBytes(Path(), c.bytes);
    ASSERT_EQ(doc_.OnNewDocument(dir_.str()), c.status) << c.what;
    EXPECT_TRUE(doc_.IsReadOnly()) << c.what;
    EXPECT_FALSE(RegisterFehlerText(c.status, Path()).empty()) << c.what;
    doc_.AddAdresse("[5|neu]");
    EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::NurLesen) << c.what;
    EXPECT_EQ(fs::exists(Path()), c.exists) << c.what;
    EXPECT_EQ(ReadBytes(Path()), c.bytes) << c.what;
    EXPECT_FALSE(fs::exists(Path() + "~")) << c.what;
  }
  EXPECT_EQ(RegisterFehlerText(RegisterStatus::KeinRegister, "/d/#daten/#auftraggeberadressen"),
            "FEHLER:\nDie Datei \"/d/#daten/#auftraggeberadressen\" enthält keine Adressliste "
            "(die Zeile \"START\" fehlt)!\nSie wird nicht verändert."_cp);
}

TEST_F(AddressbookDocTest, AFailedWriteIsReportedAndTheChangeStaysUnsaved) {
  ASSERT_EQ(Open(kRegister), RegisterStatus::Gelesen);
  doc_.AddAdresse("[13|Neu]");

  // The copy cannot be written: the register is as it was.
  fs::create_directories(Path() + "~");
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::KopieNichtGeschrieben);
  EXPECT_FALSE(IsSaved(SpeicherStatus::KopieNichtGeschrieben));
  EXPECT_EQ(ReadBytes(Path()), kRegister);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_NE(SpeicherFehlerText(SpeicherStatus::KopieNichtGeschrieben, Path()).find("nicht gespeichert"),
            std::string::npos);
  fs::remove(Path() + "~");

  // The register cannot be replaced: the copy holds the new state.
  fs::remove(Path());
  fs::create_directories(Path());
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::NichtErsetzt);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_NE(ReadBytes(Path() + "~").find("[13|Neu]"), std::string::npos);
  EXPECT_NE(SpeicherFehlerText(SpeicherStatus::NichtErsetzt, Path()).find("~"), std::string::npos);

  // Once the way is free the next save writes the change.
  fs::remove(Path());
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::Gespeichert);
  EXPECT_NE(ReadBytes(Path()).find("[13|Neu]"), std::string::npos);
  EXPECT_TRUE(IsSaved(SpeicherStatus::Unveraendert));
}

// The register is written up to the size its readers take (the next start,
// veri's client choice, the report generator) and not beyond: a register one
// byte larger is refused with its size, before anything is written; the
// register and its copy stay byte for byte as they were, the change unsaved
// until it fits.
TEST_F(AddressbookDocTest, ARegisterLargerThanItsReadersTakeIsNotWrittenNorItsCopy) {
  ASSERT_EQ(Open(kRegister), RegisterStatus::Gelesen);
  CAdresse& neu = doc_.AddAdresse("[13|]");
  ASSERT_EQ(doc_.SaveAdressen(), SpeicherStatus::Gespeichert);
  const std::string liste = ReadBytes(Path()), kopie = ReadBytes(Path() + "~");
  const std::size_t grenze = platform::kSharedDataFile.largest;

  doc_.ChangeAdresse(neu, "[13|" + std::string(grenze - liste.size() + 1, 'x') + "]");
  {
    MessageCapture messages;
    EXPECT_FALSE(SaveAdressenOrTell(doc_));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "FEHLER:\nDie Adressen wurden nicht gespeichert: die Adressliste \"" + Path() +
                                    "\" w\xE4re mit mehr als 33,5 MB gr\xF6\xDF"
                                    "er, als die Programme sie lesen.\nSie und ihre Sicherungskopie bleiben, wie sie "
                                    "waren.\n\nBitte l\xF6schen Sie nicht mehr gebrauchte Adressen oder k\xFCrzen Sie "
                                    "lange Angaben."});
  }
  EXPECT_EQ(doc_.ZuGrossGroesse(), grenze + 1);
  EXPECT_FALSE(IsSaved(SpeicherStatus::ZuGross));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(ReadBytes(Path()), liste) << "the register as it was";
  EXPECT_EQ(ReadBytes(Path() + "~"), kopie) << "its copy as it was";

  doc_.ChangeAdresse(neu, "[13|" + std::string(grenze - liste.size(), 'x') + "]");
  ASSERT_EQ(doc_.SaveAdressen(), SpeicherStatus::Gespeichert) << "as large as its readers take";
  EXPECT_EQ(fs::file_size(Path()), grenze);
  EXPECT_FALSE(doc_.IsModified());
}

// A link (to a file of the user's outside the shared folder, "@outside")
// at either name is never read: nothing of that file reaches the register.
TEST(EnsureDatenFile, RestoresAnEmptyOrMissingRegisterFromANonEmptyCopy) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: missing
    const char* copy;
    bool ok;
    const char* after;  // the file afterwards; nullptr: missing
  };
  const Case cases[] = {
      {"register there", "START\r\n", "alt", true, "START\r\n"},
      {"register missing", nullptr, "START\r\n[1|a]\r\n", true, "START\r\n[1|a]\r\n"},
      {"register empty", "", "START\r\n", true, "START\r\n"},
      {"both missing", nullptr, nullptr, false, nullptr},
      {"copy empty", nullptr, "", false, nullptr},
      {"both empty", "", "", false, ""},
      {"register empty, copy a link", "", "@outside", false, ""},
      {"register missing, copy a link", nullptr, "@outside", false, nullptr},
      {"register a link", "@outside", "START\r\n", false, "@outside"},
  };
  const std::string secret = "START\r\n[1|geheim]\r\nSTOPP\r\n";
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir / "#daten/#auftraggeberadressen", outside = dir / "home/privat";
    WriteBytes(outside, secret);
    fs::create_directories(dir / "#daten");
    auto place = [&](const char* what, const std::string& at) {
      if (what && std::string(what) == "@outside")
        fs::create_symlink(outside, at);
      else if (what)
        WriteBytes(at, what);
    };
    place(c.file, path);
    place(c.copy, path + "~");
    EXPECT_EQ(EnsureDatenFile(dir.str(), "#auftraggeberadressen"), c.ok) << c.what;
    EXPECT_EQ(fs::exists(fs::symlink_status(path)), c.after != nullptr) << c.what;
    if (c.after && std::string(c.after) == "@outside") {
      EXPECT_TRUE(fs::is_symlink(path)) << c.what;
    } else if (c.after) {
      EXPECT_EQ(ReadBytes(path), c.after) << c.what;
    }
    EXPECT_EQ(ReadBytes(outside), secret) << c.what;
    const bool linked = (c.file && std::string(c.file) == "@outside") || (c.copy && std::string(c.copy) == "@outside");
    EXPECT_EQ(AdressenFehlenText(path) == AdressenFehlenText(), !linked) << c.what << ": the link is told";
  }
  EXPECT_EQ(AdressenFehlenText(), "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!"_cp);
}

// An empty register is made where only a creation that stopped (its
// placeholder, beside its temporary file) holds the register's name or its
// copy's, once that creation is gone: the name is judged again before it
// counts as taken. One that may still run keeps the name.
TEST(CreateLeeresRegister, ANameOnlyAStoppedCreationHoldsIsFreedFirst) {
  struct Case {
    const char* what;
    std::string computer;  // of the temporary file beside the placeholder
    LeeresRegister made;
  };
  for (const std::string copy : {"", "~"}) {
    for (const Case& c : {Case{"this computer's creation, gone", platform::ComputerName(), LeeresRegister::Angelegt},
                          Case{"another computer's creation, a moment ago", "otherpc", LeeresRegister::Vorhanden}}) {
      SCOPED_TRACE(std::string(c.what) + (copy.empty() ? ", the register" : ", its copy"));
      TempDir dir;
      const std::string path = AuftraggeberadressenPfad(dir.str()), blocked = path + copy;
      fs::create_directories(dir / "#daten");
      const int placeholder = open(blocked.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
      ASSERT_GE(placeholder, 0);
      close(placeholder);
      WriteBytes(dir / ("#daten/.#auftraggeberadressen" + copy + ".gravimo-tmp." + c.computer + ".q8x0d2k4m1za"), "");
      EXPECT_EQ(CreateLeeresRegister(dir.str()), c.made);
      if (c.made == LeeresRegister::Angelegt) {
        EXPECT_EQ(ReadBytes(path), ReadBytes(path + "~"));
        EXPECT_NE(ReadBytes(path), "");
      }
    }
  }
}

// What another user put at the copy's name, which this user may not
// replace (a folder; a pipe in a folder where only a file's owner removes
// it), stops the save: the message says what stands there and whose it is.
TEST_F(AddressbookDocTest, WhatAnotherUserPutsAtTheCopysNameIsToldWithTheSaveItStops) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two user ids: only root may run a test as two other users";
  constexpr uid_t kPlacer = 65533, kSaver = 65534;
  struct Case {
    const char* what;
    bool pipe;
    std::string standsThere;
  };
  for (const Case& c : {Case{"a folder", false, "ein Ordner"},
                        Case{"a pipe", true, "keine Datei, sondern eine Pipe, ein Socket oder ein Gerät"_cp}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Path() + "~");
    ASSERT_EQ(Open(kRegister), RegisterStatus::Gelesen);
    doc_.AddAdresse("[13|Neu]");
    chmod(dir_.str().c_str(), 0755);
    chmod((dir_ / "#daten").c_str(), 01777);
    ASSERT_EQ(chown(Path().c_str(), kSaver, kSaver), 0);
    const std::string copy = Path() + "~";
    ASSERT_EQ(testing_support::ExitCodeAs(
                  kPlacer, [&] { return c.pipe ? mkfifo(copy.c_str(), 0666) : mkdir(copy.c_str(), 0777); }),
              0);
    const std::string expected =
        "FEHLER:\nDie Datei \""_cp + copy + "\" konnte nicht geschrieben werden!\nAn ihrer Stelle steht "_cp +
        c.standsThere + " des Benutzers \"" + platform::UserNameOf(kPlacer) +
        "\"; bitte lassen Sie diesen Eintrag entfernen.\nDie Adressen wurden nicht gespeichert."_cp;
    EXPECT_EQ(testing_support::ExitCodeAs(kSaver,
                                          [&] {
                                            const SpeicherStatus status = doc_.SaveAdressen();
                                            if (status != SpeicherStatus::KopieNichtGeschrieben) return 1;
                                            return SpeicherFehlerText(status, Path()) == expected ? 0 : 2;
                                          }),
              0)
        << expected;
    EXPECT_EQ(ReadBytes(Path()), kRegister) << "nothing was written";
  }
}

// A link at the copy's name is left alone: the register is written without
// its copy, and the save says so.
TEST_F(AddressbookDocTest, ALinkAtTheCopysNameIsLeftAloneAndTold) {
  const std::string outside = dir_ / "home/privat";
  WriteBytes(outside, "privat\r\n");
  ASSERT_EQ(Open(kRegister), RegisterStatus::Gelesen);
  fs::create_symlink(outside, Path() + "~");
  doc_.AddAdresse("[13|Neu]");
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::KopieBelassen);
  EXPECT_TRUE(IsSaved(SpeicherStatus::KopieBelassen));
  EXPECT_NE(ReadBytes(Path()).find("[13|Neu]"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(Path() + "~"));
  EXPECT_EQ(ReadBytes(outside), "privat\r\n");
  EXPECT_EQ(SpeicherFehlerText(SpeicherStatus::KopieBelassen, Path()), KopieBelassenText(Path()));
}

// A copy far larger than any register at the copy's name (a sparse file of
// 40 MiB; what it holds is not known) is left alone as a link is: the
// register is written without it, and the save names its size.
TEST_F(AddressbookDocTest, ACopyFarTooLargeIsLeftAloneAndTold) {
  constexpr std::uintmax_t kGross = std::uintmax_t{40} << 20;
  ASSERT_EQ(Open(kRegister), RegisterStatus::Gelesen);
  WriteBytes(Path() + "~", kRegister);
  fs::resize_file(Path() + "~", kGross);
  doc_.AddAdresse("[13|Neu]");
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::KopieBelassen);
  EXPECT_NE(ReadBytes(Path()).find("[13|Neu]"), std::string::npos);
  EXPECT_EQ(fs::file_size(Path() + "~"), kGross) << "left as it is";
  EXPECT_EQ(
      SpeicherFehlerText(SpeicherStatus::KopieBelassen, Path()),
      "Die Sicherungskopie \""_cp + Path() +
          "~\" ist mit mehr als 41,9 MB zu gro\xDF f\xFCr eine Datei des Datenordners (die Programme lesen solche "
          "Dateien bis 33.554.432 Bytes) und wird nicht gelesen.\nSie wird nicht ver\xE4ndert; bitte lassen Sie sie "
          "entfernen.\n\nDie Datei \"" +
          Path() + "\" wurde ohne diese Sicherungskopie gespeichert.");
}

// A link at the copy's name and a register that cannot be replaced (another
// user's in a sticky folder, a folder in its place): nothing is saved, and
// the message names the link instead of pointing at a copy that holds
// nothing new.
TEST_F(AddressbookDocTest, ASaveThatFailsBesideALinkAtTheCopysNameTellsTheLink) {
  const std::string outside = dir_ / "home/privat";
  WriteBytes(outside, "privat\r\n");
  ASSERT_EQ(Open(kRegister), RegisterStatus::Gelesen);
  fs::create_symlink(outside, Path() + "~");
  doc_.AddAdresse("[13|Neu]");
  fs::remove(Path());
  fs::create_directories(Path());
  EXPECT_EQ(doc_.SaveAdressen(), SpeicherStatus::NichtErsetztOhneKopie);
  EXPECT_FALSE(IsSaved(SpeicherStatus::NichtErsetztOhneKopie));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(ReadBytes(outside), "privat\r\n");
  EXPECT_EQ(SpeicherFehlerText(SpeicherStatus::NichtErsetztOhneKopie, Path()),
            "FEHLER:\nDie Datei \""_cp + Path() +
                "\" konnte nicht geschrieben werden!\nDie Adressen wurden nicht gespeichert.\n\n"_cp +
                VerknuepfungText(Path() + "~"));
}

// While the copy with more records is kept for the question of the next
// start, a save does not write it: where the register then cannot be
// replaced, nothing holds the change, and the message does not say the copy
// does.
TEST_F(AddressbookDocTest, ASaveThatFailsWhileTheCopyIsKeptSaysNothingHoldsTheChange) {
  TempDir dir;
  CAddressbookDoc doc;
  const std::string path = dir / "#daten/#auftraggeberadressen", copy = "START\r\n[1|A]\r\n[2|B]\r\nSTOPP\r\n";
  WriteBytes(path, "START\r\n[1|A]\r\nSTOPP\r\n");
  WriteBytes(path + "~", copy);
  ASSERT_EQ(doc.OnNewDocument(dir.str()), RegisterStatus::Gelesen);
  ASSERT_TRUE(doc.KopieBleibt());
  doc.AddAdresse("[13|Neu]");
  fs::remove(path);
  fs::create_directories(path);
  EXPECT_EQ(doc.SaveAdressen(), SpeicherStatus::NichtErsetztKopieAlt);
  EXPECT_FALSE(IsSaved(SpeicherStatus::NichtErsetztKopieAlt));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(ReadBytes(path + "~"), copy);
  EXPECT_EQ(SpeicherFehlerText(SpeicherStatus::NichtErsetztKopieAlt, path),
            "FEHLER:\nDie Datei \"" + path +
                "\" konnte nicht geschrieben werden!\nDie Adressen wurden nicht gespeichert; die Kopie \"" + path +
                "~\" blieb, wie sie war.");
}

// The file whose records are not taken is kept under a name of this second;
// a name taken there already (by anything: another user may place a folder)
// is passed by at once, not by waiting for the next second.
TEST_F(AddressbookDocTest, TheFileNotTakenIsKeptAtOnceBesideNamesTakenAlready) {
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder at the name" : "a file at the name");
    TempDir dir;
    CAddressbookDoc doc;
    WriteBytes(dir / "#daten/#auftraggeberadressen", "START\r\n[1|A]\r\nSTOPP\r\n");
    WriteBytes(dir / "#daten/#auftraggeberadressen~", "START\r\n[1|A]\r\n[2|B]\r\nSTOPP\r\n");
    ASSERT_EQ(doc.OnNewDocument(dir.str()), RegisterStatus::Gelesen);
    ASSERT_TRUE(doc.KopieBleibt());
    platform::SetClock([] { return std::time_t{1700000000}; });
    const std::string taken = dir / ("#daten/#auftraggeberadressen-" + GetTimestampName() + ".alt");
    if (folder)
      fs::create_directories(taken);
    else
      WriteBytes(taken, "vorher");

    const std::string kept = doc.AnswerKopieFrage(false);
    EXPECT_EQ(platform::Now(), std::time_t{1700000000}) << "no second waited for";
    platform::SetClock(nullptr);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.rfind(taken.substr(0, taken.size() - 4) + "-", 0), 0u) << kept;
    EXPECT_TRUE(kept.ends_with(".alt")) << kept;
    EXPECT_EQ(ReadBytes(kept), "START\r\n[1|A]\r\n[2|B]\r\nSTOPP\r\n");
  }
}

}  // namespace
