/*
 * Follows a lab number from the dialog's input to the plant's files: creating it, changing its
 * material, copying and deleting it. The model tests need no files and check which inputs are open
 * and what CheckOk answers. The action tests open a demo plant and look at the records in
 * laborNummern, the map laborNrPfade from number to path, the index file and the number's own
 * file. Failed writes are provoked by putting a file where a folder belongs or a folder where a
 * file belongs; the tests then check what stayed as it was.
 */
#include "veri/workspace/labor_nr_neu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/specs/material_auswahl.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// KL_D and GR_D end up on the two sides of the slash in the material text, bezeichnung after them.
// The last argument, empty unless given, is what the dialog takes over as druckText.
std::unique_ptr<CMaterial> Material(const char* klD, const char* grD, const char* bezeichnung,
                                    const char* ausdruck = "") {
  auto material = std::make_unique<CMaterial>();
  material->SetValue("KL_D", klD);
  material->SetValue("GR_D", grD);
  material->SetValue("BEZEICHNUNG", bezeichnung);
  material->SetValue("GESTEINSKOERNUNG_AUSDRUCK", ausdruck);
  return material;
}

TEST(LaborNrNeuModel, MaterialTextAndModes) {
  EXPECT_EQ(FormatMaterialText(*Material("0", "2", "Sand")), "0/2 Sand");
  // The slash stays even where GR_D is empty.
  EXPECT_EQ(FormatMaterialText(*Material("8", "", "Splitt")), "8/ Splitt");

  CLaborNrNeuModel model;
  EXPECT_TRUE(model.NummerEditierbar());
  EXPECT_TRUE(model.AuswahlMoeglich());
  EXPECT_FALSE(model.OkMoeglich()) << "a new number waits for its material";
  model.ChooseMaterial(Material("0", "2", "Sand", "0/2 Natursand"));
  EXPECT_TRUE(model.OkMoeglich());
  EXPECT_EQ(model.materialText, "0/2 Sand");
  EXPECT_EQ(model.druckText, "0/2 Natursand");
  model.ChooseMaterial(Material("2", "8", "Splitt"));
  EXPECT_EQ(model.materialText, "2/8 Splitt") << "a second choice replaces the first";
  // This material has no GESTEINSKOERNUNG_AUSDRUCK, so druckText has to be emptied; otherwise "0/2
  // Natursand" of the first choice would stay beside the second material.
  EXPECT_EQ(model.druckText, "");

  // With neueNummer false the number is fixed and OK waits for a newly chosen material. With kopie
  // set it is the other way round: the number can be edited, the material cannot be chosen, and OK
  // is open at once.
  CLaborNrNeuModel change;
  change.neueNummer = false;
  EXPECT_FALSE(change.NummerEditierbar());
  EXPECT_FALSE(change.OkMoeglich());
  CLaborNrNeuModel copy;
  copy.kopie = true;
  EXPECT_TRUE(copy.NummerEditierbar());
  EXPECT_FALSE(copy.AuswahlMoeglich());
  EXPECT_TRUE(copy.OkMoeglich());
}

TEST(LaborNrNeuModel, OkChecksCompletenessCharactersAndUniqueness) {
  // The keys are the numbers already taken. "17" is among them so that a change finds its own
  // number there and must still pass, while a copy that hits "17-Kopie" is refused.
  const std::map<std::string, std::string> pfade{{"17", "/a"}, {"17-Kopie", "/b"}, {"23-001", "/c"}};
  const std::string incomplete = "Angaben sind unvollständig!"_cp;
  const std::string taken = "Die Labornummer ist bereits vergeben!";
  const std::string invalid = "Die Labornummer enthält unzulässige Zeichen!"_cp;
  enum Mode { kNeu, kAendern, kKopie };
  struct {
    Mode mode;
    const char* nummer;
    const char* materialText;
    bool material;
    std::string expected;  // beginning of the message; empty: OK
  } cases[] = {
      {kNeu, "23-002", "0/2 Sand", true, ""},
      {kNeu, "  23-002 ", " 0/2 Sand ", true, ""},  // trimmed
      {kNeu, "", "0/2 Sand", true, incomplete},
      {kNeu, "   ", "0/2 Sand", true, incomplete},
      {kNeu, "23-002", "", true, incomplete},
      {kNeu, "23-002", "0/2 Sand", false, incomplete},  // no material chosen
      {kNeu, "23-001", "0/2 Sand", true, taken},
      {kNeu, "23-001a", "0/2 Sand", true, ""},  // exact comparison
      {kNeu, "23]001", "0/2 Sand", true, invalid},
      {kNeu, "23|001", "0/2 Sand", true, invalid},
      {kNeu, "23\n001", "0/2 Sand", true, invalid},
      {kNeu, "23 001", "0/2 Sand", true, invalid},
      {kNeu, "23\b001", "0/2 Sand", true, invalid},
      {kNeu,
       "Gr\xFC"
       "n",
       "0/2 Sand", true, invalid},
      {kAendern, "17", "0/2 Sand", true, ""},      // its own number, unchanged
      {kAendern, "alt 17", "0/2 Sand", true, ""},  // not editable: not checked
      {kKopie, "17-Kopie", "0/2 Sand", false, taken},
      {kKopie, "17-Kopie2", "0/2 Sand", false, ""},
      {kKopie, "17-Kopie2", "", false, incomplete},  // a copy of a number without material text
  };
  for (const auto& c : cases) {
    CLaborNrNeuModel model;
    // A new number has neueNummer alone, a copy has both flags, a change has neither.
    model.neueNummer = c.mode != kAendern;
    model.kopie = c.mode == kKopie;
    model.nummer = c.nummer;
    model.materialText = c.materialText;
    if (c.material) model.material = Material("0", "2", "Sand");
    const std::string message = model.CheckOk(pfade);
    // Messages are compared by their beginning, so their further wording is left open. The OK case
    // needs the full comparison, as each text begins with the empty one.
    if (c.expected.empty())
      EXPECT_EQ(message, "") << c.nummer;
    else
      EXPECT_EQ(message.substr(0, c.expected.size()), c.expected) << c.nummer;
  }
  // CheckOk writes the trimmed texts back into the model, so its caller goes on with the number
  // that was checked and not with the one typed. The answer itself does not matter here.
  CLaborNrNeuModel trimmed;
  trimmed.nummer = " 5 ";
  trimmed.materialText = " x ";
  trimmed.material = Material("0", "2", "Sand");
  trimmed.CheckOk(pfade);
  EXPECT_EQ(trimmed.nummer, "5");
  EXPECT_EQ(trimmed.materialText, "x");
}

// A demo plant opened the way `veri` opens it.
class LaborNrAktionen : public ::testing::Test {
 protected:
  // The plant has to be on disk before OpenPlant reads it; it comes with three lab numbers, from
  // which the tests below count. A fatal failure in SetUp keeps the test body from running, so the
  // tests may index laborNummern straight away.
  void SetUp() override {
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 3, true));
    app_.InitPathsFrom(folder_.install);
    ASSERT_TRUE(app_.OpenPlant(folder_.PlantPath()));
  }

  // Reads the index from disk at each call, so it shows what was written and not what the app
  // holds in memory. The check is an EXPECT because an ASSERT cannot stand in a function that
  // returns a value.
  std::vector<std::string> Index() const {
    std::vector<std::string> names;
    EXPECT_TRUE(ReadLaborNrIndex(folder_.LaborNrIndex(), names));
    return names;
  }

  // Returns a copy that belongs to the caller, who can change it or hand it to a dialog without
  // touching the plant's files. A row beyond the plant's materials throws from at() and fails the
  // test.
  std::unique_ptr<CMaterial> PlantMaterial(int row) const {
    auto materials = LoadVeriMaterialien(folder_.data, PlantFolder::kPlantId);
    return std::make_unique<CMaterial>(materials.at(row));
  }

  // The lab-number folder replaced by a file: nothing can be written there.
  void BreakLaborNrFolder() {
    // The real folder is moved aside, not deleted, and a plain file takes its name. No path below
    // a plain file can be opened, whatever rights the test runs with; a write-protected folder
    // would not stop an administrator's account.
    fs::rename(folder_.LaborNrFolder(), folder_.LaborNrFolder() + ".weg");
    WriteBytes(folder_.LaborNrFolder(), "kein Ordner");
  }

  // Members are destroyed in reverse order: app_ goes first, while messages_ and folder_ still
  // exist.
  PlantFolder folder_;
  MessageCapture messages_;
  CVeriApp app_;
};

TEST_F(LaborNrAktionen, ANewNumberIsWrittenWithItsMaterialAndJoinsTheIndex) {
  CLaborNrNeuModel dialog;
  dialog.nummer = "24-001";
  dialog.ChooseMaterial(PlantMaterial(0));
  // Copied before CreateLaborNr takes the material out of the dialog, so the expected text does
  // not depend on what the call leaves there.
  const std::string materialText = dialog.materialText;
  std::string meldung;
  CLaborNr* record = CreateLaborNr(app_, dialog, meldung);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(meldung, "");
  EXPECT_EQ(dialog.material, nullptr) << "the record took the material over";
  // The returned pointer refers to the record held in laborNummern, so it must not be deleted by
  // the caller or used after the entry is gone.
  EXPECT_EQ(app_.laborNummern.back().get(), record);
  EXPECT_EQ(app_.laborNrPfade["24-001"], record->GetPath());
  EXPECT_EQ(record->selectionMark, -1);

  const std::string path = record->GetPath();
  const std::string name = fs::path(path).filename().string();
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(folder_.LaborNrFolder()));
  // One "#", twelve characters and the six of ".labnr" make 19, so the suffix starts at position
  // 13. The length is asserted because substr beyond the end would throw.
  ASSERT_EQ(name.size(), std::string("#123456789012.labnr").size()) << name;
  EXPECT_EQ(name.substr(13), ".labnr");
  const std::string bytes = ReadBytes(path);
  // The line end belongs to the search: without it a longer number such as 24-0011 would match
  // too.
  EXPECT_NE(bytes.find("LABORNUMMER=24-001\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(std::string("VERI_ID=") + PlantFolder::kPlantId + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("MATERIALBEZEICHNUNG=" + materialText + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("MATERIALDEF_START"), std::string::npos);
  EXPECT_EQ(Index().back(), name);

  // A fresh record sees nothing of the app's copy, so the material and the specifications found in
  // it must come from the written file.
  CLaborNr reread;
  ASSERT_TRUE(reread.Load(path, PlantFolder::kPlantId, app_.vorschriften));
  EXPECT_EQ(reread.GetMaterial()->GetValue("BEZEICHNUNG"), PlantMaterial(0)->GetValue("BEZEICHNUNG"));
  EXPECT_FALSE(reread.GetVorschriften().empty()) << "the material's specifications";
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(LaborNrAktionen, ANewNumberWhoseFileCannotBeWrittenIsNotCreated) {
  BreakLaborNrFolder();
  CLaborNrNeuModel dialog;
  dialog.nummer = "24-001";
  dialog.ChooseMaterial(PlantMaterial(0));
  std::string meldung;
  EXPECT_EQ(CreateLaborNr(app_, dialog, meldung), nullptr);
  EXPECT_NE(meldung.find("konnte nicht gespeichert werden"), std::string::npos) << meldung;
  EXPECT_NE(meldung.find("nicht angelegt"), std::string::npos) << meldung;
  EXPECT_EQ(app_.laborNummern.size(), 3u);
  // Uses count because operator[] would itself add the missing number to the map.
  EXPECT_EQ(app_.laborNrPfade.count("24-001"), 0u);
}

TEST_F(LaborNrAktionen, AnIndexThatCannotBeWrittenIsReportedButTheNumberStays) {
  fs::remove(folder_.LaborNrIndex());
  // A folder can neither be opened for writing nor replaced by renaming a file over it, so the
  // index fails while the number's own file beside it can still be written.
  fs::create_directory(folder_.LaborNrIndex());  // a folder in the index's place
  CLaborNrNeuModel dialog;
  dialog.nummer = "24-001";
  dialog.ChooseMaterial(PlantMaterial(0));
  std::string meldung;
  CLaborNr* record = CreateLaborNr(app_, dialog, meldung);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(fs::exists(record->GetPath()));
  // The 40 characters are the whole expected text with its closing blank. The message is set
  // although a record came back: a non-null result means the number exists, not that everything
  // was written, so a caller has to look at both.
  EXPECT_EQ(meldung.substr(0, 40), "Das Verzeichnis der Labornummern konnte ");
  EXPECT_EQ(app_.laborNummern.size(), 4u);
}

TEST_F(LaborNrAktionen, ChangingTheMaterialRewritesTheFileOrLeavesTheRecordAsItWas) {
  CLaborNr& record = *app_.laborNummern[0];
  const std::string nummer = record.GetValue("LABORNUMMER");
  CLaborNrNeuModel dialog;
  dialog.neueNummer = false;
  dialog.nummer = nummer;
  dialog.ChooseMaterial(PlantMaterial(3));
  const std::string newText = dialog.materialText;
  // Makes sure the fourth material differs from the present one; otherwise the checks below would
  // hold even if nothing had been changed.
  ASSERT_NE(newText, record.GetValue("MATERIALBEZEICHNUNG"));
  std::string meldung;
  ASSERT_TRUE(ChangeLaborNrMaterial(record, dialog, app_.systemPath, meldung)) << meldung;
  EXPECT_EQ(record.GetValue("MATERIALBEZEICHNUNG"), newText);
  EXPECT_EQ(record.GetMaterial()->GetValue("BEZEICHNUNG"), PlantMaterial(3)->GetValue("BEZEICHNUNG"));
  CLaborNr reread;
  ASSERT_TRUE(reread.Load(record.GetPath(), PlantFolder::kPlantId, app_.vorschriften));
  EXPECT_EQ(reread.GetValue("MATERIALBEZEICHNUNG"), newText);
  EXPECT_EQ(reread.GetValue("LABORNUMMER"), nummer);

  // The file cannot be written: the record keeps its material and text.
  CLaborNr& other = *app_.laborNummern[1];
  // Text and material name are copied as values before the attempt, so they still show the earlier
  // state if the record is altered by it.
  const std::string oldText = other.GetValue("MATERIALBEZEICHNUNG");
  const std::string oldMaterial = other.GetMaterial()->GetValue("BEZEICHNUNG");
  fs::remove(other.GetPath());
  fs::create_directory(other.GetPath());
  CLaborNrNeuModel second;
  second.neueNummer = false;
  second.nummer = other.GetValue("LABORNUMMER");
  second.ChooseMaterial(PlantMaterial(3));
  // A failed write has to be undone in memory too. If the new material stayed in the record, a
  // later save would put on disk what the message said was not saved.
  EXPECT_FALSE(ChangeLaborNrMaterial(other, second, app_.systemPath, meldung));
  EXPECT_NE(meldung.find("konnte nicht gespeichert werden"), std::string::npos) << meldung;
  EXPECT_EQ(other.GetValue("MATERIALBEZEICHNUNG"), oldText);
  EXPECT_EQ(other.GetMaterial()->GetValue("BEZEICHNUNG"), oldMaterial);
}

TEST_F(LaborNrAktionen, ACopyKeepsTheMaterialOfTheFileAndTakesTheNewNumber) {
  const CLaborNr& source = *app_.laborNummern[1];
  std::string meldung;
  // Copying takes two steps. LoadLaborNrCopy reads the source's file into a record with a path of
  // its own and suggests the old number with "-Kopie" as the new one; AddLaborNrCopy then writes
  // it and enters it in list, map and index. Between the two the copy belongs to the caller alone.
  std::unique_ptr<CLaborNr> copy = LoadLaborNrCopy(app_, source, meldung);
  ASSERT_NE(copy, nullptr) << meldung;
  EXPECT_EQ(copy->GetValue("LABORNUMMER"), source.GetValue("LABORNUMMER") + "-Kopie");
  EXPECT_NE(copy->GetPath(), source.GetPath());
  EXPECT_FALSE(fs::exists(copy->GetPath())) << "nothing is written before OK";
  EXPECT_EQ(copy->selectionMark, 0);

  CLaborNrNeuModel dialog;
  dialog.kopie = true;
  dialog.nummer = "24-900";
  dialog.materialText = source.GetValue("MATERIALBEZEICHNUNG");
  // The number typed in the dialog replaces the suggested one. Ownership passes to the app here
  // and copy is left empty, so the test goes on with added.
  CLaborNr* added = AddLaborNrCopy(app_, std::move(copy), dialog, meldung);
  ASSERT_NE(added, nullptr) << meldung;
  EXPECT_EQ(app_.laborNrPfade["24-900"], added->GetPath());
  EXPECT_EQ(Index().back(), LaborNrIndexName(added->GetPath()));
  CLaborNr reread;
  ASSERT_TRUE(reread.Load(added->GetPath(), PlantFolder::kPlantId, app_.vorschriften));
  EXPECT_EQ(reread.GetValue("LABORNUMMER"), "24-900");
  EXPECT_EQ(reread.GetValue("PROBENAHME_DATUM"), source.GetValue("PROBENAHME_DATUM"));
  EXPECT_EQ(reread.GetMaterial()->FormatText(), source.GetMaterial()->FormatText());
}

TEST_F(LaborNrAktionen, ANumberWhoseFileIsGoneIsNotCopied) {
  const CLaborNr& source = *app_.laborNummern[1];
  // The record is still loaded in the app, yet the copy is refused: it is made from the file, not
  // from the data in memory.
  fs::remove(source.GetPath());
  std::string meldung;
  EXPECT_EQ(LoadLaborNrCopy(app_, source, meldung), nullptr);
  EXPECT_NE(meldung.find("\"" + source.GetValue("LABORNUMMER") + "\""), std::string::npos) << meldung;
  EXPECT_NE(meldung.find("kann nicht dupliziert werden"), std::string::npos) << meldung;
  EXPECT_EQ(app_.laborNummern.size(), 3u);
}

// A file cut short since the start would give a copy without its end.
TEST_F(LaborNrAktionen, ANumberWhoseFileWasCutShortIsNotCopied) {
  const CLaborNr& source = *app_.laborNummern[1];
  const std::string bytes = ReadBytes(source.GetPath());
  // With 30 bytes missing the file still exists and opens, so the refusal has to come from
  // noticing the missing end.
  WriteBytes(source.GetPath(), bytes.substr(0, bytes.size() - 30));
  std::string meldung;
  EXPECT_EQ(LoadLaborNrCopy(app_, source, meldung), nullptr);
  EXPECT_EQ(meldung, "Die Labornummer \"" + source.GetValue("LABORNUMMER") +
                         "\" kann nicht dupliziert werden: ihre Datei " + UnvollstaendigGrund() +
                         ".\n\nDatei: " + source.GetPath());
}

// The largest material the choice takes: a lab number made with it is read
// whole at the next start, or, where the number would hold its long name
// more than once, its writing is refused with why and nothing is created.
// A material file above the bound of materials is not offered but told as
// too large for a material.
TEST_F(LaborNrAktionen, ANumberOfTheLargestMaterialTheChoiceTakesIsReadWholeOrRefused) {
  const std::string ordner = GetMaterialOrdner(folder_.data);
  enum Ausgang { NichtAngeboten, Abgelehnt, Angelegt };
  const struct {
    const char* what;
    std::uintmax_t size;
    const char* feld;  // the field that makes it large
    Ausgang ausgang;
  } cases[] = {
      {"a byte larger than the bound", platform::kMaterialFile.largest + 1, "BEMERKUNG", NichtAngeboten},
      {"as large as the bound by its name", platform::kMaterialFile.largest, "BEZEICHNUNG", Abgelehnt},
      {"as large as the bound by its texts", platform::kMaterialFile.largest, "BEMERKUNG", Angelegt},
  };
  // The cases share one material file, each writing over the one before, and one app. The case
  // that creates a number has to come last: the refused one expects three numbers still, and the
  // last closes app_.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A material of the plant whose file has exactly the size.
    CMaterial gross;
    gross.InitNew(ordner + "/#991231235959.material", PlantFolder::kPlantId);
    gross.SetValue("KL_D", "0");
    gross.SetValue("GR_D", "2");
    gross.SetValue(c.feld, "x");
    // The size is measured with one character in the field, and that character is then part of the
    // new value. If the text took 400 bytes with one x and 1000 were wanted, 601 x would give 399
    // + 601 = 1000. CrLfSize counts the size as it is on disk, with two-byte line ends.
    const std::size_t ohne = platform::CrLfSize(gross.FormatText());
    gross.SetValue(c.feld, std::string(c.size - ohne + 1, 'x'));
    ASSERT_EQ(platform::CrLfSize(gross.FormatText()), c.size);
    EXPECT_EQ(gross.Save(), c.ausgang != NichtAngeboten) << "its writer writes no material its readers refuse";
    // Save refuses this size, so the file is written past it; otherwise the reader's own bound
    // would not be reached.
    if (c.ausgang == NichtAngeboten) WriteBytes(gross.GetPath(), platform::ToCrLf(gross.FormatText()));

    std::vector<std::string> ungelesen;
    const std::vector<CMaterial> materialien = LoadVeriMaterialien(folder_.data, PlantFolder::kPlantId, &ungelesen);
    // Found by its path, since the plant has other materials as well.
    const auto it = std::find_if(materialien.begin(), materialien.end(),
                                 [&](const CMaterial& m) { return m.GetPath() == gross.GetPath(); });
    if (c.ausgang == NichtAngeboten) {
      EXPECT_EQ(it, materialien.end());
      // The list holds bare file names, which is why the text below is given the folder too.
      ASSERT_EQ(ungelesen, std::vector<std::string>{"#991231235959.material"});
      EXPECT_EQ(MaterialienUngelesenText(ordner, ungelesen),
                "Nicht alle Materialien wurden gelesen:\n\nDie Materialdatei \""_cp + gross.GetPath() +
                    "\" ist mit mehr als 16 MB zu groß für eine Materialdefinition: die Programme lesen "
                    "Materialdateien bis 16 MB, damit jede Labornummer mit dem Material lesbar bleibt; sie wird "
                    "nicht gelesen."_cp);
      continue;
    }
    ASSERT_NE(it, materialien.end()) << "offered";
    CLaborNrNeuModel dialog;
    dialog.nummer = "24-001";
    dialog.ChooseMaterial(std::make_unique<CMaterial>(*it));
    std::string meldung;
    CLaborNr* neu = CreateLaborNr(app_, dialog, meldung);
    if (c.ausgang == Abgelehnt) {
      EXPECT_EQ(neu, nullptr);
      // Finding the text at position 0, with 0 as the last place to look, is a test for how the
      // message begins.
      EXPECT_EQ(meldung.rfind("Die Labornummer \"24-001\" kann nicht gespeichert werden: ihre Datei w\xE4re mit "
                              "mehr als 4",
                              0),
                0u)
          << meldung.substr(0, 300);
      // The literal is split because a hex escape takes in all hex digits after it: the e of "er"
      // would become part of \xDF.
      EXPECT_NE(meldung.find(" MB gr\xF6\xDF"
                             "er, als die Programme eine Labornummer lesen."),
                std::string::npos)
          << meldung.substr(0, 300);
      EXPECT_EQ(app_.laborNummern.size(), 3u) << "nothing is created";
      EXPECT_EQ(Index().size(), 3u);
      continue;
    }
    ASSERT_NE(neu, nullptr) << meldung.substr(0, 300);
    // The app is closed before a second one opens the same plant, as at a restart.
    app_.ExitInstance();

    CVeriApp next;
    next.InitPathsFrom(folder_.install);
    ASSERT_TRUE(next.OpenPlant(folder_.PlantPath()));
    ASSERT_EQ(next.laborNummern.size(), 4u) << "read whole";
    EXPECT_EQ(next.laborNummern.back()->GetValue("LABORNUMMER"), "24-001");
    EXPECT_EQ(next.laborNummern.back()->GetMaterial()->GetValue(c.feld).size(), c.size - ohne + 1);
    next.ExitInstance();
  }
  // The text after << is evaluated only if the check fails, so Texts()[0] is not reached while the
  // list is empty.
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0].substr(0, 300);
}

// A lab number is written up to the size its readers take whole, never
// beyond it: "Neu" and a change that would pass it are refused with why,
// and nothing is written (no number that the next start would hide).
TEST_F(LaborNrAktionen, ANumberIsNeverWrittenLargerThanItsReadersTakeIt) {
  const std::size_t grenze = platform::kSharedDataFile.largest;
  // A value that brings the record's file to `size` on disk.
  auto fill = [](CLaborNr& record, std::size_t size) {
    // The first x is already counted in ohne, hence the + 1 below. A size well under ohne would
    // wrap the unsigned difference into a huge length.
    record.SetValue("BEMERKUNG", "x");
    const std::size_t ohne = platform::CrLfSize(record.FormatText());
    record.SetValue("BEMERKUNG", std::string(size - ohne + 1, 'x'));
  };
  const std::string zuGross =
      "\" kann nicht gespeichert werden: ihre Datei w\xE4re mit mehr als 33,5 MB "
      "gr\xF6\xDF"
      "er, als die Programme eine Labornummer lesen.";

  // "Neu" past the bound: nothing is created.
  const std::vector<std::string> index = Index();
  CLaborNrNeuModel dialog;
  dialog.nummer = "24-001";
  auto material = PlantMaterial(0);
  // The remark alone is as long as the bound, so together with the other fields the number's file
  // must pass it.
  material->SetValue("BEMERKUNG", std::string(grenze, 'x'));
  dialog.ChooseMaterial(std::move(material));
  std::string meldung;
  EXPECT_EQ(CreateLaborNr(app_, dialog, meldung), nullptr);
  EXPECT_EQ(meldung.rfind("Die Labornummer \"24-001" + zuGross, 0), 0u) << meldung;
  EXPECT_NE(meldung.find("Die Labornummer wurde nicht angelegt."), std::string::npos) << meldung;
  EXPECT_EQ(app_.laborNummern.size(), 3u);
  EXPECT_EQ(app_.laborNrPfade.count("24-001"), 0u);
  EXPECT_EQ(Index(), index);
  // Counting the folder's entries also shows that the refused number left no partly written or
  // temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.LaborNrFolder()), fs::directory_iterator()), 4)
      << "three numbers and the index";

  // A change up to the bound is written and read whole at the next start;
  // one byte more is refused and the file keeps what it held.
  CLaborNr& record = *app_.laborNummern[1];
  const std::string nummer = record.GetValue("LABORNUMMER");
  std::string fehler;
  ASSERT_TRUE(SaveLaborNrChange(
      record, [&](CLaborNr& r) { fill(r, grenze); }, &fehler))
      << fehler;
  // The bound itself is still allowed: a file of exactly this size is written, and the first
  // refused size is one byte more.
  EXPECT_EQ(fs::file_size(record.GetPath()), grenze);
  const std::string bytes = ReadBytes(record.GetPath());
  EXPECT_FALSE(SaveLaborNrChange(
      record, [&](CLaborNr& r) { fill(r, grenze + 1); }, &fehler));
  EXPECT_EQ(fehler.rfind("Die Labornummer \"" + nummer + zuGross, 0), 0u) << fehler;
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both contents, many megabytes, on a
  // failure.
  EXPECT_TRUE(ReadBytes(record.GetPath()) == bytes) << "the file keeps what it held";
  // Taken from memory after the refused change. It equals what the next start reads from the file
  // only if the record went back to the shorter remark as well.
  const std::size_t bemerkung = record.GetValue("BEMERKUNG").size();
  app_.ExitInstance();

  CVeriApp next;
  next.InitPathsFrom(folder_.install);
  ASSERT_TRUE(next.OpenPlant(folder_.PlantPath()));
  ASSERT_EQ(next.laborNummern.size(), 3u);
  EXPECT_EQ(next.laborNummern[1]->GetValue("BEMERKUNG").size(), bemerkung) << "read whole";
  next.ExitInstance();
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0].substr(0, 300);
}

TEST_F(LaborNrAktionen, DeletingKeepsTheFileAsDeletedAndRewritesTheIndex) {
  const CLaborNr* record = app_.laborNummern[0].get();
  // Path and number are copied now, because the record is gone from the app after RemoveLaborNr
  // and the pointer must not be used then.
  const std::string path = record->GetPath();
  const std::string nummer = record->GetValue("LABORNUMMER");
  EXPECT_EQ(DeleteQuestion(*record), "Wollen Sie die Labornummer\n\n   \"" + nummer + "\"\n\nl\xF6schen ?");
  EXPECT_EQ(DeleteCaption(), "Labornummer l\xF6schen");
  std::string meldung;
  ASSERT_EQ(RemoveLaborNr(app_, record, meldung), LaborNrLoeschung::Geloescht);
  EXPECT_FALSE(fs::exists(path));
  // The file is renamed, not erased, so its data can still be found under the longer name.
  EXPECT_TRUE(fs::exists(path + ".DELETED"));
  EXPECT_EQ(app_.laborNummern.size(), 2u);
  EXPECT_EQ(app_.laborNrPfade.count(nummer), 0u);
  EXPECT_EQ(Index().size(), 2u);

  fs::remove(folder_.LaborNrIndex());
  fs::create_directory(folder_.LaborNrIndex());
  // The first entry is another number by now. A failed index has a result of its own, so the
  // caller can tell it from a complete deletion and show the message.
  EXPECT_EQ(RemoveLaborNr(app_, app_.laborNummern[0].get(), meldung), LaborNrLoeschung::IndexNichtGeschrieben);
  EXPECT_NE(meldung.find("Verzeichnis der Labornummern"), std::string::npos);
}

}  // namespace
