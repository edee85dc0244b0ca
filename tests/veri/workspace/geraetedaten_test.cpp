/*
 * Device records are taken from raw text through to the saved file. The first tests cover the pure
 * functions that parse bracketed text, write and read the file, sanitize a field and derive the
 * form letter. The next ones load a record into the cylinder model, apply form defaults, round the
 * numbers and build the record again. The fixture at the end ties both together: a list loads a
 * file in a temporary data folder, each change is checked by reading that file back from disk, and
 * messages are captured so that a test can count them.
 */
#include "veri/workspace/geraetedaten.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/sicherungskopie.h"
#include "common/unlesbare_datei.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A complete record: the designation stands at index 1, the numbers at 2 to 8 and 10, and the form
// at index 14. The empty fields between have to stay, since the values are found by position.
constexpr const char* kZ1 = "999|Z1|100|120|300|2500|3|25|20||2300||||0";

// The sample holds six non-record or odd lines around two good ones: the bare record, the line
// with text before its bracket and the empty pair "[]" give nothing, and " Rest" behind the
// closing bracket is dropped.
TEST(Geraetedaten, OnlyBracketedLinesAndEmptyLinesGiveRecords) {
  const std::string text =
      std::string("\r\n[") + kZ1 + "]\r\n" + kZ1 + "\r\n x[999|ohne]\r\n[]\r\n[999|Z2|||||||||||||1] Rest\r\n\r\n";
  auto records = ParseGeraeteRecords(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], kZ1);
  EXPECT_EQ(records[1], "999|Z2|||||||||||||1");
  // An opening bracket whose line ends before the closing one gives no record either.
  EXPECT_TRUE(ParseGeraeteRecords("[ohne Ende\n").empty());
}

TEST(Geraetedaten, TheFileIsWrittenThroughTheTildeCopyWithEmptyLinesAround) {
  TempDir dir;
  const std::string path = ProctorGeraeteDateiPath(dir.str());
  // Writing does not create the folder: with a missing one the save fails, as the last test here
  // shows.
  std::filesystem::create_directories(dir.path() / "#daten");
  ASSERT_TRUE(WriteGeraeteDatei(path, {"999|a", "999|b"}));
  EXPECT_EQ(ReadBytes(path), "\r\n[999|a]\r\n[999|b]\r\n\r\n");
  EXPECT_EQ(ReadBytes(path + "~"), ReadBytes(path)) << "the copy stays";

  std::vector<std::string> records;
  ASSERT_TRUE(ReadGeraeteDatei(path, records));
  EXPECT_EQ(records, (std::vector<std::string>{"999|a", "999|b"}));
  // A missing file is reported as false here, while the list's Load below takes it as an empty
  // list.
  EXPECT_FALSE(ReadGeraeteDatei(dir / "fehlt.db", records));
}

// Brackets would end a record and a bar would end a field, so they become round brackets and
// semicolons; "@" is dropped. Thus "a[b]c|d@e" is stored as "a(b)c;de", and blanks and tabs at
// both ends go.
TEST(Geraetedaten, FieldTextsCannotBreakTheRecord) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {{"a[b]c|d@e", "a(b)c;de"}, {"  Zylinder 1 \t", "Zylinder 1"}, {"@@", ""}, {"[[|]]", "((;))"}};
  for (const auto& c : cases) EXPECT_EQ(SanitizeRecordField(c.typed), c.stored) << c.typed;
}

TEST(Geraetedaten, ALineBreakInAFieldCannotBreakTheFile) {
  // A designation pasted with a line break: the file keeps one record a line,
  // so the cylinder is read back (and not lost with the rest of its line).
  EXPECT_EQ(SanitizeRecordField("Zylinder 1\r\nWerk\nNord\r"), "Zylinder 1 Werk Nord");
  CGD_ProctorZylModel model;
  model.LoadRecord(kZ1);
  // The break is put straight into the model, past any filter of an input control, so BuildRecord
  // is the step that has to turn it into a blank.
  model.fields[0] = "Zylinder\n1";
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "#daten");
  const std::string path = ProctorGeraeteDateiPath(dir.str());
  ASSERT_TRUE(WriteGeraeteDatei(path, {model.BuildRecord(), kZ1}));
  std::vector<std::string> records;
  ASSERT_TRUE(ReadGeraeteDatei(path, records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(GetField(records[0], '|', 1), "Zylinder 1");
  // The second record proves that the first one still ends where its own line ends.
  EXPECT_EQ(records[1], kZ1);
}

TEST(Geraetedaten, DetailTextsAreTheFormLetterAndTheCylinderData) {
  auto texts = GeraeteDetailTexts(kZ1);
  // The order differs from the record's: after the letter come fields 2 and 3, then field 10
  // (2300), then 4 to 8 and last the empty field 9. The texts are passed on as stored, without
  // rounding.
  EXPECT_EQ(texts, (std::array<std::string, 10>{"A", "100", "120", "2300", "300", "2500", "3", "25", "20", ""}));
  // An empty form counts as 0 and gives A. Values outside 0 to 2, here 7 and -1, fall to C.
  for (auto [form, letter] : {std::pair{"0", "A"}, {"1", "B"}, {"2", "C"}, {"7", "C"}, {"-1", "C"}, {"", "A"}})
    EXPECT_EQ(ProctorFormLetterOf(std::string("999|x|||||||||||||") + form), letter) << form;
}

// A record that ends after its first bar has no form and no values, so it is filled with the
// values of form A, shown with the decimals of each field.
TEST(ProctorZylModel, ANewCylinderOpensAsFormAAndTakesTheStandardValuesOfAChosenForm) {
  CGD_ProctorZylModel model;
  model.LoadRecord("999|");
  EXPECT_EQ(model.formIndex, 0);
  EXPECT_EQ(model.fields,
            (std::array<std::string, 10>{"", "100.0", "120.0", "300.0", "2500", "3", "25", "20.0", "", ""}));

  model.fields[9] = "5400";
  model.fields[8] = "5";
  // Changing the form overwrites fields 1 to 7 and clears field 8, so the "5" is lost. The
  // designation in field 0 and the 5400 in field 9 belong to the cylinder and stay.
  model.ApplyFormDefaults(2);
  EXPECT_EQ(model.fields, (std::array<std::string, 10>{"", "250", "200", "600", "15000", "3", "22", "63", "", "5400"}));
  model.ApplyFormDefaults(1);
  EXPECT_EQ(model.fields[7], "31.5");
}

TEST(ProctorZylModel, NumbersAreRoundedAndTheDesignationStaysAsTyped) {
  CGD_ProctorZylModel model;
  // Decimal commas are read and come out as points. The number of decimals depends on the field:
  // 120,44 becomes 120.4 and 31,55 becomes 31.6, while 2500,4 becomes 2500 and 2300,5 goes up to
  // 2301.
  model.LoadRecord("999| Z 1.25 |100|120,44|300|2500,4|3|25|31,55|4,04|2300,5||||1");
  EXPECT_EQ(model.formIndex, 1) << "a stored form keeps its values";
  EXPECT_EQ(model.fields, (std::array<std::string, 10>{" Z 1.25 ", "100.0", "120.4", "300.0", "2500", "3", "25", "31.6",
                                                       "4.0", "2301"}));
  model.fields[0] = "a[b]c|d@e";
  model.fields[3] = "";
  // Rounding has to skip empty text, otherwise a value nobody entered would appear as zero.
  model.RoundFields();
  EXPECT_EQ(model.fields[3], "") << "an empty field stays empty";
  // The built record starts with 999 again and puts three empty fields between the tenth value and
  // the form, which keeps the form at index 14.
  EXPECT_EQ(model.BuildRecord(), "999|a(b)c;de|100.0|120.4||2500|3|25|31.6|4.0|2301||||1");
}

// A list over a file in a fresh data folder.
class GeraeteListeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "#daten");
    liste_.path = ProctorGeraeteDateiPath(dir_.str());
    // A save that fails should not hold up the tests with long pauses.
    liste_.retryPause = std::chrono::milliseconds(1);
  }
  // Records are written without the list and then loaded, so the list starts from what is on disk.
  // A failed ASSERT leaves this helper, not the test that called it.
  void WriteFile(const std::vector<std::string>& records) {
    ASSERT_TRUE(WriteGeraeteDatei(liste_.path, records));
    ASSERT_TRUE(liste_.Load());
  }
  // Reads with a fresh vector instead of looking at the list's own records. EXPECT is used because
  // ASSERT cannot stand in a function that returns a value.
  std::vector<std::string> FileRecords() {
    std::vector<std::string> records;
    EXPECT_TRUE(ReadGeraeteDatei(liste_.path, records));
    return records;
  }

  TempDir dir_;
  CGeraeteListe liste_;
  MessageCapture messages_;
};

TEST_F(GeraeteListeTest, AMissingFileIsAnEmptyListThatTheFirstCylinderCreates) {
  EXPECT_TRUE(liste_.Load());
  EXPECT_TRUE(liste_.records.empty());
  // The index -1 means no selection; the return value is the row of the new record, 0 in an empty
  // list.
  EXPECT_EQ(liste_.Insert(-1, "999|Z1"), 0);
  EXPECT_EQ(FileRecords(), std::vector<std::string>{"999|Z1"});
}

TEST_F(GeraeteListeTest, AnUnreadableFileCannotBeLoaded) {
  // A folder at the file's name exists but cannot be read as a file, which must not pass for an
  // empty list that a later save would write out.
  std::filesystem::create_directories(liste_.path);
  EXPECT_FALSE(liste_.Load());
  EXPECT_TRUE(messages_.Empty()) << "the dialog tells the user";
}

TEST_F(GeraeteListeTest, AFileWhoseStatusCannotBeReadIsUnreadableNotAnError) {
  // A link that leads to itself: neither missing nor readable.
  std::filesystem::create_symlink(liste_.path, liste_.path);
  // Asking for the status of such a link fails with an error; Load has to turn that into false
  // rather than let an exception out.
  EXPECT_FALSE(liste_.Load());
  EXPECT_TRUE(messages_.Empty());
}

// A link placed at the file's copy "~" (to a file of the user's outside the
// folder) is neither read nor replaced: the file is written from the list,
// without its copy, and the user is told. A link at the file's own name is
// not read either: the list cannot be loaded, which says why.
TEST_F(GeraeteListeTest, ALinkAtTheFileOrItsCopyIsNeverReadAndTold) {
  const std::string outside = dir_ / "home/privat";
  WriteBytes(outside, "[999|geheim]\r\n");
  WriteFile({"999|A"});
  // WriteFile has left a real copy here, and a link cannot be created while that name is taken.
  std::filesystem::remove(liste_.path + "~");
  std::filesystem::create_symlink(outside, liste_.path + "~");
  EXPECT_EQ(liste_.Insert(-1, "999|B"), 1);
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{"999|A", "999|B"}));
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{KopieBelassenText(liste_.path)});
  EXPECT_TRUE(std::filesystem::is_symlink(liste_.path + "~"));

  std::filesystem::remove(liste_.path);
  std::filesystem::create_symlink(outside, liste_.path);
  EXPECT_FALSE(liste_.Load());
  EXPECT_EQ(VerknuepfungHinweis(liste_.path), "\n\n" + VerknuepfungText(liste_.path))
      << "the dialog's message says why";
  // Unchanged bytes show that neither the insert nor the failed load wrote through one of the
  // links.
  EXPECT_EQ(ReadBytes(outside), "[999|geheim]\r\n");
}

TEST_F(GeraeteListeTest, EveryChangeIsWrittenAtOnce) {
  WriteFile({"999|A", "999|B"});
  // Inserting at a row puts the new record before it, and -1 appends. Duplicate(2) returns 2 with
  // both equal records at 2 and 3. Index 7 lies beyond the five rows and gives -1 without a
  // message.
  EXPECT_EQ(liste_.Insert(1, "999|neu"), 1);
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{"999|A", "999|neu", "999|B"}));
  EXPECT_EQ(liste_.Insert(-1, "999|Ende"), 3) << "without a selection at the end";
  liste_.Replace(0, "999|A2");
  EXPECT_EQ(liste_.Duplicate(2), 2);
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{"999|A2", "999|neu", "999|B", "999|B", "999|Ende"}));
  EXPECT_EQ(liste_.Duplicate(7), -1);
  EXPECT_TRUE(messages_.Empty());
}

// The expected row keeps its index while at least two rows followed the deleted one; otherwise it
// is the row before. With 4 rows, deleting 1 selects 1; with 3 rows, deleting 1 selects 0;
// deleting row 0 of 2 gives -1.
TEST_F(GeraeteListeTest, AfterDeletingTheRowBeforeOrAfterIsSelected) {
  struct Case {
    int rows, deleted, selected;
  } cases[] = {{3, 1, 0}, {2, 0, -1}, {3, 2, 1}, {4, 0, 0}, {4, 1, 1}, {1, 0, -1}};
  for (const auto& c : cases) {
    std::vector<std::string> records;
    for (int i = 0; i < c.rows; ++i) records.push_back("999|" + std::to_string(i));
    WriteFile(records);
    EXPECT_EQ(liste_.Remove(c.deleted), c.selected) << c.rows << " rows, deleted " << c.deleted;
    records.erase(records.begin() + c.deleted);
    EXPECT_EQ(FileRecords(), records);
  }
}

TEST_F(GeraeteListeTest, RowTextsFollowTheKind) {
  EXPECT_EQ(liste_.RowTexts(kZ1), (std::vector<std::string>{"Z1", "A"}));
  liste_.kind = kGeraeteFusstext;
  liste_.headers = "Text|Schrift";
  // The byte B5 is shown as "/", and the escape ends before "m" because that is no hex digit. The
  // last field picks the font name.
  EXPECT_EQ(liste_.RowTexts("999|10 \xB5m|0"), (std::vector<std::string>{"10 /m", "Arial"}));
  EXPECT_EQ(liste_.RowTexts("999|x|1"), (std::vector<std::string>{"x", "Courier"}));
  liste_.kind = kGeraeteVorschriften;
  liste_.headers = "Name|Text|Vorgabe";
  EXPECT_EQ(liste_.RowTexts("999|TL|Gestein|1"), (std::vector<std::string>{"TL", "Gestein", "Vorgabe"}));
  EXPECT_EQ(liste_.Title(), "Vorschriftenbezeichnungen");
}

// Setting one default has to clear the flag of the others. Duplicating A gives a copy with 0;
// making row 1 the default then leaves B at the end with 0. That last record has also lost its
// fifth field "x", so records are rebuilt from four fields.
TEST_F(GeraeteListeTest, OnlyOneSpecificationNameIsTheDefault) {
  liste_.kind = kGeraeteVorschriften;
  WriteFile({"999|A|a|1", "999|B|b|0|x"});
  EXPECT_EQ(liste_.Duplicate(0), 0);
  EXPECT_EQ(liste_.records[0], "999|A|a|0") << "a copy is never the default";
  liste_.Replace(1, "999|B|b|1");
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{"999|A|a|0", "999|B|b|1", "999|B|b|0"}));
}

TEST_F(GeraeteListeTest, AFailedSaveIsReportedAndTheListKeepsTheChange) {
  WriteFile({"999|A"});
  // The file's name is taken by a folder: every copy over it fails.
  std::filesystem::remove(liste_.path);
  std::filesystem::create_directory(liste_.path);
  // Insert still returns the new row although the save failed: the record counts as added and
  // stays unsaved until a later save succeeds.
  EXPECT_EQ(liste_.Insert(-1, "999|B"), 1);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(messages_.Messages()[0].text.find("konnte nicht gespeichert werden"), std::string::npos);
  EXPECT_NE(messages_.Messages()[0].text.find("gd_proctor.db"), std::string::npos);
  EXPECT_EQ(messages_.Messages()[0].icon, MsgIcon::Error);
  EXPECT_EQ(liste_.records, (std::vector<std::string>{"999|A", "999|B"}));

  // Once the file can be written again, the next change writes everything.
  std::filesystem::remove(liste_.path);
  liste_.Insert(-1, "999|C");
  EXPECT_EQ(FileRecords(), (std::vector<std::string>{"999|A", "999|B", "999|C"}));
  EXPECT_EQ(messages_.Messages().size(), 1u);
}

// Here the folder itself is missing, so the save fails already at the copy "~", and one message is
// shown for it.
TEST_F(GeraeteListeTest, AFolderThatCannotTakeTheCopyIsReportedToo) {
  liste_.path = dir_ / "fehlt/gd_proctor.db";
  EXPECT_FALSE(liste_.Save());
  EXPECT_EQ(messages_.Messages().size(), 1u);
}

}  // namespace
