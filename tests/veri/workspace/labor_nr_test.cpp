/*
 * Exercises the lab number record end to end: building it, writing and reading its file, and
 * deriving statuses, requirements and evaluations from it. Small helpers supply a catalogue, a
 * material and a record; the tests change these, then compare exact bytes, parse the text into a
 * second record or ask the record questions. A record's specifications come from the catalogue
 * entries its material marks as relevant, so a material must be set before it can be saved or
 * asked what it requires. Formatted text ends its lines with LF, the file on disk with CRLF, and
 * tests use a temporary directory where files matter.
 */
#include "veri/workspace/labor_nr.h"

#include <gtest/gtest.h>

#include <utility>

#include "common/messages.h"
#include "common/record_string.h"
#include "platform/file_io.h"
#include "tests/support/temp_dir.h"
#include "veri/workspace/labor_nr_aendern.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The plant id that the record carries as VERI_ID. A load succeeds only when the id passed to it
// equals the one in the file, so tests that read a record back pass this same string.
const std::string kWerk = "230517101500";

// The strings are given by position as ID, NAT_BEZ, EURO_BEZ, ANWENDUNGSBEREICH and
// FEINANTEILE_KEIN_SOLLIST_VERGLEICH, the order the layout test shows in the file. An empty last
// field is still written as a line, and the reader depends on that line being there.
VORSCHRIFT Vorschrift(const std::string& id, const std::string& nat, const std::string& fein = "") {
  return VORSCHRIFT{id, nat, "DIN EN 13242", "ToB", fein};
}

// The order of these entries matters: a record lists its specifications in catalogue order,
// whatever order the material names them in.
VorschriftListe Katalog() {
  return {Vorschrift("0001", "TL Gestein-StB 04"), Vorschrift("0002", "TL SoB-StB 20"),
          Vorschrift("0003", "TL Pflaster-StB 06")};
}

std::unique_ptr<CMaterial> Material() {
  auto material = std::make_unique<CMaterial>();
  material->SetValue("BEZEICHNUNG", "Kies 0/32");
  material->SetValue("VERI_ID", kWerk);
  material->SetValue("KL_D", "0");
  material->SetValue("GR_D", "32");
  material->SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/32 Frostschutz");
  // 0002 is entered before 0001, yet the record lists 0001 first, because the catalogue decides
  // the order.
  material->SetAnforderung("0002", "RELEVANT", "1");
  material->SetAnforderung("0002", "LA_SPLITT", "|0|LA<t>40<n>|LE_40||[@@@@LA<t>40<n>@LE_40]");
  material->SetAnforderung("0002", "UNTERK_KL_D", "LE_15");
  // The first field is the switch of the intermediate sieve: with 1 an evaluation of it survives
  // saving, with 0 it is dropped.
  material->SetAnforderung("0002", "ZWSIEB_A0", "1|2|||SP|20-55|1");
  material->SetAnforderung("0001", "RELEVANT", "1");
  material->SetAnforderung("0001", "FROST", "|0|F<t>4<n>|LE_4||");
  // 0003 is known to the material but not relevant, so a record built from this material has two
  // specifications although the catalogue has three.
  material->SetAnforderung("0003", "RELEVANT", "0");
  return material;
}

// A record as a new lab number has it after its material was chosen.
CLaborNr Record() {
  CLaborNr record;
  record.SetMaterial(Material(), Katalog());
  record.SetValue("LABORNUMMER", "23-001");
  record.SetValue("VERI_ID", kWerk);
  record.SetValue("PROBENAHME_DATUM", "20230517");
  record.SetValue("PROBENAHME_JAHR", "23");
  // Fills two values at once: the full text, and in MATERIALBEZEICHNUNG_NUR_ZUSATZ the part after
  // the grain size, here "Frostschutz".
  record.SetMaterialBezeichnung("0/32 Frostschutz");
  // A leading [1] marks a result as entered, a leading [0] as not entered. The status is a value
  // of its own, stored under the same key with the suffix _ROT_GRUEN_STATUS.
  record.SetValue("PC_LA_SPLITT", "[1][18.2]");
  record.SetValue("PC_LA_SPLITT_ROT_GRUEN_STATUS", "1");
  // An empty value is not written to the file. After loading, the key is simply absent, and
  // GetValue returns an empty string for it just the same.
  record.SetValue("LEER", "");
  return record;
}

TEST(LaborNr, TheFileHasItsExactLayout) {
  TempDir dir;
  CLaborNr record;
  // The material marks nothing as relevant at the moment it is handed over, so the specification
  // list is filled by hand below.
  record.SetMaterial(std::make_unique<CMaterial>(), {Vorschrift("0001", "TL")});
  record.GetMaterial()->SetValue("BEZEICHNUNG", "Sand");
  record.GetMaterial()->SetAnforderung("0001", "RELEVANT", "1");
  record.GetVorschriften() = {Vorschrift("0001", "TL")};
  record.SetValue("LABORNUMMER", "23-001");
  record.SetValue("X", "");
  record.SetPath(dir / "#230601080000.labnr");
  ASSERT_TRUE(record.Save());
  // The adjacent literals form one string: values first, then the specifications, then the
  // material. The runs of empty lines belong to the layout, so a changed separator fails here. X
  // does not appear because its value is empty.
  EXPECT_EQ(ReadBytes(dir / "#230601080000.labnr"),
            "LABORNUMMER=23-001\r\n"
            "\r\n\r\n"
            "\r\nVORSCHRIFTEN_START"
            "\r\n"
            "\r\nVORSCHRIFT_START\r\nID=0001\r\nNAT_BEZ=TL\r\nEURO_BEZ=DIN EN 13242\r\nANWENDUNGSBEREICH=ToB\r\n"
            "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=\r\nVORSCHRIFT_STOPP\r\n"
            "\r\nVORSCHRIFTEN_STOPP"
            "\r\n\r\n\r\n\r\n"
            "\r\nMATERIALDEF_START"
            "\r\nBEZEICHNUNG=Sand\r\n\r\n\r\nVORSCHRIFT_START\r\nID=0001\r\nRELEVANT=1\r\nVORSCHRIFT_STOPP\r\n\r\n"
            "\r\nMATERIALDEF_STOPP"
            "\r\n\r\n");

  // FormatText returns the text before line ends are converted, which is why this check looks for
  // LF while the one above expects CRLF.
  record.GetVorschriften().clear();
  EXPECT_NE(record.FormatText().find("\nVORSCHRIFTEN_START\n\nVORSCHRIFTEN_STOPP\n"), std::string::npos)
      << "no specifications: one empty line between the markers";
}

TEST(LaborNr, ASavedFileLoadsBackAndSavesByteIdentical) {
  TempDir dir;
  CLaborNr record = Record();
  record.SetPath(dir / "a.labnr");
  ASSERT_TRUE(record.Save());
  std::string first = ReadBytes(dir / "a.labnr");

  CLaborNr loaded;
  // The catalogue passed here is empty, so the specifications compared below can only have come
  // from the file's own block.
  ASSERT_TRUE(loaded.Load(dir / "a.labnr", kWerk, {}));
  EXPECT_EQ(loaded.GetPath(), dir / "a.labnr");
  EXPECT_EQ(loaded.GetVorschriften(), record.GetVorschriften());
  ASSERT_NE(loaded.GetMaterial(), nullptr);
  EXPECT_EQ(loaded.GetMaterial()->GetValues(), record.GetMaterial()->GetValues());
  EXPECT_EQ(loaded.GetMaterial()->GetBloecke(), record.GetMaterial()->GetBloecke());
  EXPECT_EQ(loaded.GetMaterial()->GetPath(), "") << "a material read from a lab number has no file";
  EXPECT_EQ(loaded.GetValue("LEER"), "");
  EXPECT_EQ(loaded.GetValue("MATERIALBEZEICHNUNG_NUR_ZUSATZ"), "Frostschutz");

  loaded.SetPath(dir / "b.labnr");
  ASSERT_TRUE(loaded.Save());
  // Comparing the bytes of a second save catches what the comparisons above could miss, such as a
  // changed order of values or a lost empty line.
  EXPECT_EQ(ReadBytes(dir / "b.labnr"), first);
}

TEST(LaborNr, ALineBreakPastedIntoAValueNeverBreaksTheFile) {
  // The sampling point is a single-line edit that takes a pasted line break
  // as it is; the rest of the text must neither be lost nor become a key
  // (here one that would hand the number to another plant).
  TempDir dir;
  CLaborNr record = Record();
  // A CRLF pair turns into a single {{CR}} mark, not two. The line after this one has a lone LF
  // and a lone CR, which become one mark each.
  record.SetValue("PROBENAHME_STELLE", "Halde 3\r\nVERI_ID=999999999999");
  // Written as it is, the middle part would stand on a line of its own and open a material block
  // among the values.
  record.SetValue("DEKLARATION", "RC 0/45\nMATERIALDEF_START\rX");
  record.SetPath(dir / "a.labnr");
  ASSERT_TRUE(record.Save());
  const std::string file = ReadBytes(dir / "a.labnr");
  // The line ends on both sides of the searched text prove that the whole value sits on one line,
  // with the pasted VERI_ID inside it.
  EXPECT_NE(file.find("\r\nPROBENAHME_STELLE=Halde 3{{CR}}VERI_ID=999999999999\r\n"), std::string::npos);
  EXPECT_NE(file.find("DEKLARATION=RC 0/45{{CR}}MATERIALDEF_START{{CR}}X\r\n"), std::string::npos);

  CLaborNr loaded;
  ASSERT_TRUE(loaded.Load(dir / "a.labnr", kWerk, {})) << "the number still belongs to its plant";
  // The reader leaves the mark in place and does not turn it back into a line break, so a loaded
  // value differs from the one first entered.
  EXPECT_EQ(loaded.GetValue("PROBENAHME_STELLE"), "Halde 3{{CR}}VERI_ID=999999999999");
  EXPECT_EQ(loaded.GetValue("DEKLARATION"), "RC 0/45{{CR}}MATERIALDEF_START{{CR}}X");
  ASSERT_NE(loaded.GetMaterial(), nullptr);
  EXPECT_EQ(loaded.GetMaterial()->GetValues(), record.GetMaterial()->GetValues());
}

TEST(LaborNr, AFileOfAnotherPlantIsRefused) {
  TempDir dir;
  CLaborNr record = Record();
  record.SetPath(dir / "a.labnr");
  ASSERT_TRUE(record.Save());
  CLaborNr other;
  // The two ids differ in their last digit only, so the comparison has to cover the whole id.
  EXPECT_FALSE(other.Load(dir / "a.labnr", "230517101501", Katalog()));
  EXPECT_EQ(other.GetMaterial(), nullptr) << "no material is built for a refused file";
  EXPECT_FALSE(other.Save()) << "a refused record cannot overwrite the file";

  CLaborNr commented;
  // A leading semicolon makes the line a comment, so this text has no VERI_ID at all and does not
  // match a plant with a real id.
  EXPECT_FALSE(commented.ParseText(";VERI_ID=" + kWerk + "\nLABORNUMMER=1\n", kWerk, {}));
  CLaborNr emptyPlant;
  EXPECT_TRUE(emptyPlant.ParseText(";VERI_ID=" + kWerk + "\nLABORNUMMER=1\n", "", {}))
      << "a file without VERI_ID belongs to the plant with the empty id";
  CLaborNr missing;
  // Loading fails, but the record still takes over the path it was asked to load.
  EXPECT_FALSE(missing.Load(dir / "fehlt.labnr", kWerk, {}));
  EXPECT_EQ(missing.GetPath(), dir / "fehlt.labnr");
}

TEST(LaborNr, TheSamplingYearIsFilledWhenMissing) {
  struct Case {
    const char* lines;
    const char* jahr;
  } cases[] = {
      {"PROBENAHME_DATUM=20230517\n", "23"},
      {"", "??"},
      {"PROBENAHME_DATUM=20230517\nPROBENAHME_JAHR=22\n", "22"},
      {"PROBENAHME_DATUM=20230517\nPROBENAHME_JAHR=\n", "23"},
      {"PROBENAHME_DATUM=202\n", "2"},
      {"PROBENAHME_DATUM=20\n", ""},
      {"PROBENAHME_DATUM=078  x\n", "8"},
  };
  for (const auto& c : cases) {
    CLaborNr record;
    ASSERT_TRUE(record.ParseText("VERI_ID=1\n" + std::string(c.lines), "1", {})) << c.lines;
    EXPECT_EQ(record.GetValue("PROBENAHME_JAHR"), c.jahr) << c.lines;
  }
}

TEST(LaborNr, ReaderRules) {
  CLaborNr record;
  // One text covers several rules: trailing blanks are cut, a line without an equals sign is
  // skipped, only the first equals sign splits key from value, and comments are skipped inside
  // blocks too. The CRs at the line ends do not end up in the values.
  ASSERT_TRUE(
      record.ParseText("VERI_ID=1\r\n"
                       "A=alt\r\nA=neu  \t\r\nA=\r\nohne Gleichheitszeichen\r\n;B=kommentar\r\nC=x=y\r\n"
                       "VORSCHRIFTEN_START\r\n"
                       "VORSCHRIFT_START\r\nID=0002\r\n;ID=0009\r\nNAT_BEZ=TL SoB\r\n"
                       "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=1\r\nVORSCHRIFT_STOPP\r\n"
                       "VORSCHRIFTEN_STOPP\r\n"
                       "D=nach den Vorschriften\r\n"
                       "MATERIALDEF_START\r\nBEZEICHNUNG=Sand\r\n;KL_D=9\r\n\r\nKL_D=0\r\nMATERIALDEF_STOPP\r\n",
                       "1", Katalog()));
  EXPECT_EQ(record.GetValue("A"), "neu") << "a later line replaces, an empty value changes nothing";
  EXPECT_EQ(record.GetValue("B"), "");
  EXPECT_EQ(record.GetValue("C"), "x=y");
  // A value that merely mentions specifications does not open a block.
  EXPECT_EQ(record.GetValue("D"), "nach den Vorschriften");
  EXPECT_EQ(record.GetValue("ID"), "") << "block lines are not values";
  // The block contains its FEINANTEILE line, so it is taken as stored. A rebuild from the
  // catalogue would have left the list empty, as this material marks nothing as relevant.
  ASSERT_EQ(record.GetVorschriften().size(), 1u);
  EXPECT_EQ(record.GetVorschriften()[0].ID, "0002");
  EXPECT_EQ(record.GetVorschriften()[0].FEINANTEILE_KEIN_SOLLIST_VERGLEICH, "1");
  EXPECT_EQ(record.GetMaterial()->GetValue("BEZEICHNUNG"), "Sand");
  EXPECT_EQ(record.GetMaterial()->GetValue("KL_D"), "0");
}

TEST(LaborNr, OldSpecificationBlocksAreRebuiltFromTheCatalogue) {
  CLaborNr record = Record();
  std::string text = record.FormatText();
  // A specification block without this line counts as old. Removing it from the formatted text,
  // which still has LF line ends, produces such a file.
  ReplaceAll(text, "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=\n", "");
  CLaborNr old;
  VorschriftListe katalog = Katalog();
  // The changed name shows where the result comes from: the file still holds the former name, so
  // only a rebuild from the catalogue can return this one.
  katalog[0].NAT_BEZ = "TL Gestein-StB 04 Fassung 2018";
  ASSERT_TRUE(old.ParseText(text, kWerk, katalog));
  ASSERT_EQ(old.GetVorschriften().size(), 2u);
  EXPECT_EQ(old.GetVorschriften()[0], katalog[0]) << "catalogue order, relevant ones only";
  EXPECT_EQ(old.GetVorschriften()[1], katalog[1]);

  // A text with no specification block at all is treated like an old one: the material's RELEVANT
  // entry picks 0003 from the catalogue.
  CLaborNr none;
  ASSERT_TRUE(
      none.ParseText("VERI_ID=1\nMATERIALDEF_START\nVORSCHRIFT_START\nID=0003\nRELEVANT=1\n"
                     "VORSCHRIFT_STOPP\nMATERIALDEF_STOPP\n",
                     "1", katalog));
  ASSERT_EQ(none.GetVorschriften().size(), 1u);
  EXPECT_EQ(none.GetVorschriften()[0].ID, "0003");
}

TEST(LaborNr, ARecordWithoutMaterialIsNeverSavedAndSaysWhy) {
  TempDir dir;
  // Existing content lets the test see that a refused save leaves the file untouched instead of
  // emptying it first.
  WriteBytes(dir / "a.labnr", "alt");
  CLaborNr record;
  record.SetPath(dir / "a.labnr");
  record.SetValue("LABORNUMMER", "23-007");
  // With a material that has no such requirement, pruning would remove this key. Without a
  // material there is nothing to judge by, so PruneEvaluations leaves it alone.
  record.SetValue("0002#ZWSIEB_A0", "x");
  EXPECT_FALSE(record.Save());
  EXPECT_FALSE(record.StoreResult("PC_FROST", "[1][2.0]", "", "1"));
  EXPECT_EQ(ReadBytes(dir / "a.labnr"), "alt");
  EXPECT_NE(record.SaveErrorText().find("23-007"), std::string::npos);
  EXPECT_NE(record.SaveErrorText().find("kein Material"), std::string::npos);
  EXPECT_EQ(record.FormatText(), "");
  EXPECT_FALSE(record.IsRequired(15));
  EXPECT_FALSE(record.IsRequired(46));
  EXPECT_EQ(record.GetAllStatusDigits(), "");
  EXPECT_EQ(record.GetGesteinskoernungAusdruck(), "");
  record.PruneEvaluations();
  EXPECT_EQ(record.GetValue("0002#ZWSIEB_A0"), "x");
  // A null material is refused with false.
  EXPECT_FALSE(record.SetMaterial(nullptr, Katalog()));
  EXPECT_EQ(record.GetMaterial(), nullptr);
}

// The one way dialogs change a lab number: the change goes to the file and
// the record together, or to neither, and a failure is told.
TEST(LaborNr, AChangeIsSavedWholeOrNotAtAll) {
  TempDir dir;
  CLaborNr record = Record();
  record.SetPath(dir / "a.labnr");
  // The change only edits the record it is given; SaveLaborNrChange does the saving and decides
  // whether the edit stays.
  auto change = [](CLaborNr& r) { r.SetResult("PC_FROST", "[1][2.0]", "", "1"); };
  std::string fehler;
  ASSERT_TRUE(SaveLaborNrChange(record, change, &fehler));
  EXPECT_EQ(record.GetValue("PC_FROST"), "[1][2.0]");
  EXPECT_NE(ReadBytes(dir / "a.labnr").find("PC_FROST_ROT_GRUEN_STATUS=1\r\n"), std::string::npos);
  EXPECT_TRUE(fehler.empty());

  // A failed write: the record stays as it was, the message goes to the
  // caller when asked for, else to the user.
  record.SetPath(dir / "kein/ordner/a.labnr");
  auto second = [](CLaborNr& r) { r.SetValue("PC_FROST", "[1][3.0]"); };
  EXPECT_FALSE(SaveLaborNrChange(record, second, &fehler));
  EXPECT_NE(fehler.find("konnte nicht gespeichert werden"), std::string::npos) << fehler;
  EXPECT_EQ(record.GetValue("PC_FROST"), "[1][2.0]");
  // The capture starts only now, after the call that returned its error through the pointer. The
  // next call passes no pointer, so its error must arrive here as exactly one message with the
  // same text.
  MessageCapture messages;
  EXPECT_FALSE(SaveLaborNrChange(record, second));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, fehler);
  EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);
  EXPECT_EQ(record.GetValue("PC_FROST"), "[1][2.0]");
}

TEST(LaborNr, AFailedWriteIsReportedAndKeepsTheOldFile) {
  TempDir dir;
  CLaborNr record = Record();
  record.SetPath(dir / "kein/ordner/a.labnr");
  EXPECT_FALSE(record.Save());
  // StoreResult changes the record first and does not undo that when the write fails.
  // SaveLaborNrChange, in contrast, puts the old value back.
  EXPECT_FALSE(record.StoreResult("PC_FROST", "[1][2.0]", "", "1"));
  EXPECT_NE(record.SaveErrorText().find("konnte nicht gespeichert werden"), std::string::npos);
  EXPECT_NE(record.SaveErrorText().find(dir / "kein/ordner/a.labnr"), std::string::npos);
  EXPECT_EQ(record.GetValue("PC_FROST"), "[1][2.0]") << "the result stays in memory";
}

TEST(LaborNr, StoreResultWritesResultEvaluationsAndStatus) {
  TempDir dir;
  CLaborNr record = Record();
  record.SetPath(dir / "a.labnr");
  // Each entry opens with "<\xBF<", holds an id, the byte \xBF and the text, and closes with
  // ">\xBF>". The text may itself contain angle brackets, as in "F<t>1<n>". The last entry has no
  // separator and so no text. The literals are split after \xBF because a following e or F would
  // be read as part of the hex escape.
  std::string evaluations =
      "<\xBF<0001\xBF"
      "erf\xFCllt>\xBF><\xBF<0002\xBF"
      "F<t>1<n>>\xBF><\xBF<ohne>\xBF>";
  // One call stores the result under its key, each evaluation under id#key and the status under
  // the suffixed key, then saves the record.
  ASSERT_TRUE(record.StoreResult("PC_FROST", "[1][0.8]", evaluations, "1"));
  EXPECT_EQ(record.GetValue("PC_FROST"), "[1][0.8]");
  EXPECT_EQ(record.GetValue("0001#PC_FROST"), "erf\xFCllt");
  EXPECT_EQ(record.GetValue("0002#PC_FROST"), "F<t>1<n>");
  EXPECT_EQ(record.GetValue("PC_FROST_ROT_GRUEN_STATUS"), "1");
  std::string file = ReadBytes(dir / "a.labnr");
  EXPECT_NE(file.find("\r\n0002#PC_FROST=F<t>1<n>\r\n"), std::string::npos);
  EXPECT_EQ(file.find("ohne#PC_FROST"), std::string::npos) << "an empty evaluation is not written";

  ASSERT_TRUE(record.StoreResult("PC_FROST", "", "", "9"));
  EXPECT_EQ(record.GetValue("PC_FROST"), "");
  EXPECT_EQ(record.GetValue("0001#PC_FROST"), "erf\xFCllt") << "an empty list leaves earlier evaluations";
  EXPECT_EQ(record.GetStatus("PC_FROST"), 9);
}

// A stored status is read as its leading number, so "12abc" gives 12 and "x" gives 0, even where
// no result exists. Without a stored status, an entered result gives 0, and a missing one or one
// starting with [0] gives 9.
TEST(LaborNr, GetStatus) {
  CLaborNr record;
  record.SetValue("PC_A", "[1][5]");
  record.SetValue("PC_B", "[0][5][1]");
  record.SetValue("PC_C", "[1][5]");
  record.SetValue("PC_C_ROT_GRUEN_STATUS", "2");
  record.SetValue("PC_D_ROT_GRUEN_STATUS", "12abc");
  record.SetValue("PC_E_ROT_GRUEN_STATUS", "x");
  EXPECT_EQ(record.GetStatus("PC_A"), 0);
  EXPECT_EQ(record.GetStatus("PC_B"), 9);
  EXPECT_EQ(record.GetStatus("PC_C"), 2);
  EXPECT_EQ(record.GetStatus("PC_D"), 12);
  EXPECT_EQ(record.GetStatus("PC_E"), 0);
  EXPECT_EQ(record.GetStatus("PC_FEHLT"), 9);
  // The lookup must not insert the key, as operator[] on a std::map would.
  EXPECT_EQ(record.GetValues().count("PC_FEHLT"), 0u) << "asking adds nothing";
  EXPECT_TRUE(record.IsEntered("PC_A"));
  EXPECT_FALSE(record.IsEntered("PC_B"));
}

// A record whose material requires the criteria given as (specification, code).
CLaborNr Requiring(const std::vector<std::pair<std::string, std::string>>& requirements) {
  auto material = std::make_unique<CMaterial>();
  for (const auto& [id, code] : requirements) {
    material->SetAnforderung(id, "RELEVANT", "1");
    material->SetAnforderung(id, code, "|0|X|LE_1||");
  }
  CLaborNr record;
  // The material is handed over only after its requirements are complete, because SetMaterial
  // picks the specifications by what is relevant at that moment.
  record.SetMaterial(std::move(material), Katalog());
  return record;
}

// Some criteria depend on others. 46 follows from 42 to 45 alone: its own requirement does not
// help while 45 is missing, and is not needed once all four are there. 41 and 12 need their own
// requirement as well as that of 40 or 13.
TEST(LaborNr, IsRequiredFollowsTheMaterialsRequirements) {
  CLaborNr record = Requiring({{"0001", "LA_SPLITT"},
                               {"0002", "WIDERSTAND_FROST_RC"},
                               {"0002", "WIDERST_FROST_RC_4"},
                               {"0002", "WIDERST_FROST_RC_71"},
                               {"0002", "WIDERST_FROST_RC_63"},
                               {"0001", "WIDERST_FROST_RC_STS_71"},
                               {"0001", "CBRKLASSE0"},
                               {"0009", "FROST"}});
  EXPECT_TRUE(record.IsRequired(15));
  EXPECT_FALSE(record.IsRequired(36)) << "0009 is not in the catalogue, so no specification of the record";
  EXPECT_FALSE(record.IsRequired(46)) << "45 is missing";
  EXPECT_FALSE(record.IsRequired(41)) << "40 is missing";
  EXPECT_FALSE(record.IsRequired(12)) << "13 is missing";
  EXPECT_FALSE(record.IsRequired(200));

  // The RC parts are spread over 0001 and 0002, so a combined criterion counts as required even
  // when no single specification asks for all of its parts.
  CLaborNr full = Requiring({{"0002", "WIDERST_FROST_RC_4"},
                             {"0002", "WIDERST_FROST_RC_71"},
                             {"0001", "WIDERST_FROST_RC_63"},
                             {"0002", "WIDERST_FROST_RC_63_63"},
                             {"0002", "WIDERST_FROST_RC_STS_4"},
                             {"0002", "WIDERST_FROST_RC_STS_71"},
                             {"0002", "WIDERST_FROST_HMVA_D2"},
                             {"0002", "WIDERST_FROST_HMVA_63"},
                             {"0002", "WIDERST_FROST_HMVA_63_63"},
                             {"0002", "CBRKLASSED28"}});
  EXPECT_TRUE(full.IsRequired(46)) << "all of 42 to 45, even without a requirement of its own";
  EXPECT_TRUE(full.IsRequired(50));
  EXPECT_TRUE(full.IsRequired(41)) << "40 and 41 itself";
  EXPECT_FALSE(full.IsRequired(12)) << "13 is there, 12 itself is not";
  // The same question can be asked with the criterion itself instead of its id, and both forms
  // must agree.
  EXPECT_TRUE(full.IsPruefkriteriumRequired(FindPruefkriterium(46)));
}

TEST(LaborNr, StatusDigitsFollowTheStatusOrder) {
  const auto& order = GetStatusReihenfolge();
  // The digit strings below are joined in this order, so adding, removing or moving an entry
  // changes them.
  ASSERT_EQ(order.size(), 86u);
  EXPECT_EQ(order.front(), 2);
  EXPECT_EQ(order.back(), 100);

  // ROHDICHTE_SAND is required but gets neither a result nor a status, so it contributes the 9 at
  // the end.
  CLaborNr record = Requiring({{"0001", "LA_SPLITT"},
                               {"0001", "HITZEBEANSPRUCHUNG_LA"},
                               {"0002", "HITZEBEANSPRUCHUNG_LAU"},
                               {"0002", "METHYLEN_BLAU"},
                               {"0001", "WASSERLOESLICHES_CHLORID"},
                               {"0002", "ROHDICHTE_SAND"}});
  record.SetValue("PC_METHYLEN_BLAU", "[1][0.8]");                     // 0: a result without stored status
  record.SetValue("PC_LA_SPLITT_ROT_GRUEN_STATUS", "1");               // 15
  record.SetValue("PC_HITZEBEANSPRUCHUNG_LA_ROT_GRUEN_STATUS", "2");   // 17
  record.SetValue("PC_HITZEBEANSPRUCHUNG_LAU_ROT_GRUEN_STATUS", "4");  // 16, partial
  record.SetValue("PC_WASSERLOESLICHES_CHLORID_ROT_GRUEN_STATUS", "12");
  EXPECT_EQ(record.GetStatusGroup1(), "012") << "ids 2, 15, 17; the partial 16 is left out";
  // Put together from 0, 1, 2, 4, 12 and 9. A status of 12 takes up two characters, so a position
  // in the string does not identify a criterion.
  EXPECT_EQ(record.GetAllStatusDigits(), "0124129") << "17 before 16, partial criteria included";
  EXPECT_EQ(record.GetStatusGroup2(), "12");
  EXPECT_EQ(record.GetStatusGroup3(), "");
  EXPECT_EQ(record.GetStatusGroup4(), "9");
  // Only the 1 of criterion 15 is returned: neither the 4 of the partial 16 nor the 2 of 17,
  // although 17 comes before 16 in the status order.
  EXPECT_EQ(record.GetStatusDigits(15, 16), "1");
}

TEST(LaborNr, SavingDropsEvaluationsTheMaterialNoLongerAsksFor) {
  TempDir dir;
  CLaborNr record = Record();
  record.SetPath(dir / "a.labnr");
  // The keys cover the cases that pruning tells apart: a requirement that exists, one that does
  // not, a key that is neither an intermediate sieve nor an UNTERK one, and a specification the
  // record does not have.
  for (const char* key : {"0002#ZWSIEB_A0", "0002#UNTERK_KL_D", "0002#ZWSIEB_B1", "0001#UNTERK_KL_D",
                          "0002#PC_LA_SPLITT", "0003#ZWSIEB_A0"})
    record.SetValue(key, "ausgewertet");
  ASSERT_TRUE(record.Save());
  EXPECT_EQ(record.GetValue("0002#ZWSIEB_A0"), "ausgewertet");
  EXPECT_EQ(record.GetValue("0002#UNTERK_KL_D"), "ausgewertet");
  EXPECT_EQ(record.GetValue("0002#ZWSIEB_B1"), "") << "no requirement";
  EXPECT_EQ(record.GetValue("0001#UNTERK_KL_D"), "");
  EXPECT_EQ(record.GetValue("0002#PC_LA_SPLITT"), "ausgewertet") << "other keys stay";
  EXPECT_EQ(record.GetValue("0003#ZWSIEB_A0"), "ausgewertet") << "0003 is no specification of the record";

  // Changing the requirement does not touch the evaluations; they are dropped by the next save.
  // The new first field 0 switches the sieve off, while the plain "0" set next is still a
  // requirement that is not empty.
  record.GetMaterial()->SetAnforderung("0002", "ZWSIEB_A0", "0|2|||SP|20-55|1");
  record.GetMaterial()->SetAnforderung("0002", "UNTERK_KL_D", "0");
  ASSERT_TRUE(record.Save());
  EXPECT_EQ(record.GetValue("0002#ZWSIEB_A0"), "") << "an intermediate sieve switched off";
  EXPECT_EQ(record.GetValue("0002#UNTERK_KL_D"), "ausgewertet") << "only an empty requirement drops it";
  EXPECT_EQ(ReadBytes(dir / "a.labnr").find("0002#ZWSIEB_A0"), std::string::npos);
}

TEST(LaborNr, SetMaterialRebuildsTheSpecificationsFromTheSystemData) {
  TempDir dir;
  // SetMaterialFromSystemData gets only the directory and reads the catalogue from the file of
  // this name inside it.
  WriteBytes(dir / "#vorschriften",
             "VORSCHRIFT_START\r\nID=0001\r\nNAT_BEZ=TL Gestein-StB\r\nVORSCHRIFT_STOPP\r\n"
             "VORSCHRIFT_START\r\nID=0002\r\nNAT_BEZ=TL SoB-StB\r\nVORSCHRIFT_STOPP\r\n"
             "VORSCHRIFT_START\r\nID=0003\r\nNAT_BEZ=TL Pflaster-StB\r\nVORSCHRIFT_STOPP\r\n");
  CLaborNr record = Record();
  record.SetValue("0001#PC_FROST", "bleibt bis zum Speichern");
  auto material = std::make_unique<CMaterial>();
  material->SetAnforderung("0003", "RELEVANT", "1");
  material->SetAnforderung("0001", "RELEVANT", "1");
  // Taken before the move, this pointer lets the test check that the record keeps the very object
  // it was given and not a copy.
  CMaterial* raw = material.get();
  ASSERT_TRUE(record.SetMaterialFromSystemData(std::move(material), dir.str()));
  EXPECT_EQ(record.GetMaterial(), raw);
  // 0002 is gone because the new material does not mention it. The order is that of the catalogue
  // file, although the material names 0003 first.
  ASSERT_EQ(record.GetVorschriften().size(), 2u);
  EXPECT_EQ(record.GetVorschriften()[0].NAT_BEZ, "TL Gestein-StB");
  EXPECT_EQ(record.GetVorschriften()[1].NAT_BEZ, "TL Pflaster-StB");
  // Exchanging the material rebuilds the specifications only; results and evaluations stay as they
  // were.
  EXPECT_EQ(record.GetValue("0001#PC_FROST"), "bleibt bis zum Speichern");
  EXPECT_EQ(record.GetValue("PC_LA_SPLITT"), "[1][18.2]");
}

TEST(LaborNr, NumbersReadTogetherShareTheirMaterialUntilOneChangesIt) {
  const CLaborNr original = Record();
  // ParseFileBytes expects the bytes as they are on disk, so the formatted text gets its CRLF line
  // ends first.
  const std::string bytes = platform::ToCrLf(original.FormatText());
  // Only records parsed with the same object share what they read. The third record below is
  // parsed without it and has to give the same text.
  CLaborNrGemeinsam gemeinsam;
  CLaborNr a, b, alone;
  ASSERT_TRUE(a.ParseFileBytes(bytes, kWerk, Katalog(), &gemeinsam));
  ASSERT_TRUE(b.ParseFileBytes(bytes, kWerk, Katalog(), &gemeinsam));
  ASSERT_TRUE(alone.ParseFileBytes(bytes, kWerk, Katalog()));
  // The const getters are needed here: the other ones allow changes and therefore give the record
  // its own copy first, which would make the pointers differ.
  EXPECT_EQ(std::as_const(a).GetMaterial(), std::as_const(b).GetMaterial()) << "held once";
  EXPECT_EQ(&std::as_const(a).GetVorschriften(), &std::as_const(b).GetVorschriften());
  EXPECT_EQ(a.FormatText(), original.FormatText());
  EXPECT_EQ(alone.FormatText(), original.FormatText());

  // Asking for the material in order to change it separates b from a. The specification list is
  // separated in the same way by the next line.
  b.GetMaterial()->SetValue("BEZEICHNUNG", "Sand");
  b.GetVorschriften().pop_back();
  EXPECT_EQ(a.FormatText(), original.FormatText()) << "the other number keeps what it read";
  EXPECT_EQ(b.GetMaterial()->GetValue("BEZEICHNUNG"), "Sand");
  EXPECT_EQ(b.GetVorschriften().size(), a.GetVorschriften().size() - 1);
}

TEST(LaborNr, AFilesBytesReadAsItsTextWouldBe) {
  // Line ends of every kind, CRs before them and inside lines included.
  const std::string bytes =
      "VERI_ID=" + kWerk +
      "\r\r\nLABORNUMMER=23-001\r\r\r\nA=1\rB\r\n\r\r\r\n;C=3\r\nPROBENAHME_DATUM=20230517\n"
      "VORSCHRIFTEN_START\r\nVORSCHRIFT_START\r\nID=0002\r\r\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=1\r\n"
      "VORSCHRIFT_STOPP\r\nVORSCHRIFTEN_STOPP\r\n"
      "MATERIALDEF_START\r\nBEZEICHNUNG=Kies\r\r\r\n\r\r\nVORSCHRIFT_START\r\nID=0002\r\nRELEVANT=1\r\r\n"
      "VORSCHRIFT_STOPP\r\nMATERIALDEF_STOPP\r\nZ=9\r";
  // One record converts the line ends first and then parses, the other parses the raw bytes
  // directly. Both ways have to agree on every odd line end above, down to the last line, which
  // ends in a CR without LF.
  CLaborNr fromText, fromBytes;
  ASSERT_TRUE(fromText.ParseText(platform::FromCrLf(bytes), kWerk, Katalog()));
  ASSERT_TRUE(fromBytes.ParseFileBytes(bytes, kWerk, Katalog()));
  EXPECT_EQ(fromBytes.GetValues(), fromText.GetValues());
  EXPECT_EQ(fromBytes.FormatText(), fromText.FormatText());
  // A CR in the middle of a line is part of the value; only those directly before the LF belong to
  // the line end.
  EXPECT_EQ(fromBytes.GetValue("A"), "1\rB");
}

// Whole is only a file that ends as its writer ends it: its material
// block, which the writer always writes last, closed by its
// "MATERIALDEF_STOPP" line with its line end, no block opened after it.
// Empty lines, comments, value lines and line ends after that change
// nothing, nor does a file without a specification block (the reader takes
// both); anything else is a file cut short, also one cut at a line end or
// in an order no writer writes.
TEST(LaborNr, AFileIsWholeOnlyWhenItEndsAsItsWriterEndsIt) {
  const std::string written = platform::ToCrLf(Record().FormatText());
  ASSERT_TRUE(written.ends_with("\r\nMATERIALDEF_STOPP\r\n\r\n"));
  const size_t vorschriften = written.find("VORSCHRIFTEN_START");
  // The added 2 skips the CRLF in front of the marker, so the material block starts with the
  // marker itself and the part before it ends with a complete line.
  const size_t material = written.find("\r\nMATERIALDEF_START") + 2;
  // MATERIALDEF_STOPP has 17 characters, so cutting at this position plus 17 keeps the marker but
  // loses its line end. Cutting two bytes off the whole text removes only the final empty line.
  const size_t ende = written.rfind("MATERIALDEF_STOPP");
  const std::string werte = written.substr(0, vorschriften);
  const std::string bloecke = written.substr(vorschriften, material - vorschriften);
  // The start marker and its line end take 19 characters, so the case that keeps 40 of this block
  // still has 21 characters of content but no end marker.
  const std::string materialBlock = written.substr(material);
  struct {
    const char* what;
    std::string bytes;
    bool ganz;
  } cases[] = {
      {"as written", written, true},
      {"empty lines after it", written + "\r\n\r\n", true},
      {"a comment after it", written + ";Kommentar\r\n\r\n", true},
      {"half a line end more", written + "\r", true},
      {"without the empty line at its end", written.substr(0, written.size() - 2), true},
      {"its last line without its line end", written.substr(0, ende + 17), false},
      {"cut inside a comment after it", written + ";Komm", false},
      {"a value after it", written + "A=1\r\n", true},
      {"cut inside a value after it", written + "A=1", false},
      {"cut at the line end before its material", written.substr(0, material), false},
      {"cut at the line end after its values", werte, false},
      {"without its specification block", werte + materialBlock, true},
      {"without its specification block, cut before its material's end", werte + materialBlock.substr(0, 40), false},
      {"the material before the specifications", werte + materialBlock + bloecke, false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadLaborNrKopf(c.bytes).ganz, c.ganz);
    CLaborNr record;
    LaborNrKopf kopf;
    // The return value is ignored on purpose: this test is about the header that comes back, which
    // must judge completeness just as ReadLaborNrKopf does.
    record.ParseFileBytes(c.bytes, kWerk, Katalog(), nullptr, &kopf);
    EXPECT_EQ(kopf.ganz, c.ganz);
    // The number is expected from files cut short as well, since it stands among the values at the
    // start. Only the empty input has none.
    EXPECT_EQ(kopf.nummer, c.ganz || !c.bytes.empty() ? "23-001" : "");
  }
}

TEST(LaborNr, SmallAccessors) {
  CLaborNr record = Record();
  EXPECT_EQ(record.GetGesteinskoernungAusdruck(), "0/32 Frostschutz");
  // Sections are separated by "|", and a section's name from its content by the byte \xBF. The
  // literal is split because the 5 after that byte would otherwise be read as part of the hex
  // escape.
  record.SetValue("KORNSUMMENLINIE",
                  "KENNWERTE\xBFx|AUSWAAGEN\xBF"
                  "5012.3@4987.1");
  EXPECT_EQ(record.GetAuswaagen(), "5012.3@4987.1");

  // The addition is what follows the grain size. In " 2/8" the leading blank does not count as the
  // separator, otherwise 2/8 itself would become the addition. The full text is stored unchanged,
  // blank included.
  struct Case {
    const char* text;
    const char* zusatz;
  } cases[] = {{"2/8 Edelsplitt gebrochen", "Edelsplitt gebrochen"}, {" 2/8", ""}, {"0/2", ""}, {"", ""}};
  for (const auto& c : cases) {
    record.SetMaterialBezeichnung(c.text);
    EXPECT_EQ(record.GetValue("MATERIALBEZEICHNUNG"), c.text);
    EXPECT_EQ(record.GetValue("MATERIALBEZEICHNUNG_NUR_ZUSATZ"), c.zusatz) << c.text;
  }

  CLaborNr copy = record;
  copy.GetMaterial()->SetValue("BEZEICHNUNG", "Kopie");
  copy.SetValue("LABORNUMMER", "23-002");
  EXPECT_EQ(record.GetMaterial()->GetValue("BEZEICHNUNG"), "Kies 0/32") << "a copy owns its own material";
  EXPECT_EQ(record.GetValue("LABORNUMMER"), "23-001");
  record = copy;
  // These getters allow changes, so each record has to hand out a material of its own, after an
  // assignment just as after a copy.
  EXPECT_NE(record.GetMaterial(), copy.GetMaterial());
  EXPECT_EQ(record.GetMaterial()->GetValue("BEZEICHNUNG"), "Kopie");
}

}  // namespace
