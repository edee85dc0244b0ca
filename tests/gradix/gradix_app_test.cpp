#include "gradix/gradix_app.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/messages.h"
#include "gradix/kategorie_datenbank.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string kShipped = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten";

// A copy of the shipped reference data as the installation's "#systemdaten".
struct Installation {
  Installation() {
    app.systemPath = dir / "#systemdaten";
    fs::copy(kShipped, app.systemPath);
  }
  TempDir dir;
  CGradixApp app;
};

TEST(GradixApp, LoadsTheShippedReferenceData) {
  Installation inst;
  MessageCapture messages;
  std::string datei;
  ASSERT_TRUE(inst.app.LoadReferenzdaten(datei)) << datei;
  EXPECT_TRUE(messages.Empty());
  EXPECT_EQ(inst.app.vorschriften.size(), 16u);
  EXPECT_GE(inst.app.basistuerme.size(), 3u);
  EXPECT_EQ(inst.app.nennkornsiebe.at("32"), "31.5");
  EXPECT_EQ(inst.app.nennkornsiebeNachWert.at("31.5"), "32");
  EXPECT_FALSE(FindKategorieAuswahl(inst.app.kategorieZeilen, "kornformkennzahl").kategorien.empty());
  inst.app.FillMaterialgruppen();
  EXPECT_EQ(inst.app.materialgruppen.size(), 8u);
  EXPECT_EQ(inst.app.materialgruppen.at("moe"), "M\xF6rtel");
}

TEST(GradixApp, NamesTheFileThatIsMissing) {
  for (const char* name : {"#vorschriften", "#basistuerme", "#nennkornsiebe", "#katsanfs"}) {
    Installation inst;
    MessageCapture messages;
    fs::remove(inst.app.systemPath + "/" + name);
    std::string datei;
    EXPECT_FALSE(inst.app.LoadReferenzdaten(datei)) << name;
    EXPECT_EQ(datei, inst.app.systemPath + "/" + name);
  }
}

TEST(GradixApp, DeveloperDatabaseIsUsedOnlyWhenWanted) {
  Installation inst;
  const std::string entwickler = inst.app.systemPath + "/#katanfs";
  WriteBytes(entwickler, "#soll_entwickler\xBF[A|]\xBF\r\n");
  {
    MessageCapture messages;
    messages.QueueAnswer(MsgAnswer::Yes);
    ASSERT_TRUE(inst.app.LoadKategorieDatenbank());
    EXPECT_EQ(inst.app.kategorieZeilen, std::vector<std::string>{"#soll_entwickler\xBF[A|]\xBF"});
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Wollen sie die Entwicklerdatenbank verwenden ?:\n" + entwickler);
  }
  {
    MessageCapture messages;  // No, then No: kept, the shipped database is read
    ASSERT_TRUE(inst.app.LoadKategorieDatenbank());
    EXPECT_GT(inst.app.kategorieZeilen.size(), 20u);
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_TRUE(fs::exists(entwickler));
  }
  {
    MessageCapture messages;
    messages.QueueAnswer(MsgAnswer::No);
    messages.QueueAnswer(MsgAnswer::Yes);
    ASSERT_TRUE(inst.app.LoadKategorieDatenbank());
    EXPECT_EQ(messages.Messages().at(1).text,
              "!!!!!!!!!!! Wollen sie die Entwicklerdatenbank l\xF6schen ?????????????:\n" + entwickler);
    EXPECT_EQ(messages.Messages().at(1).buttons, MsgButtons::YesNo);
    EXPECT_FALSE(fs::exists(entwickler));
    EXPECT_GT(inst.app.kategorieZeilen.size(), 20u);
  }
  MessageCapture messages;
  ASSERT_TRUE(inst.app.LoadKategorieDatenbank());
  EXPECT_TRUE(messages.Empty()) << "the next start asks nothing";
}

TEST(GradixApp, ThePlantOfTheArguments) {
  struct Fall {
    std::vector<std::string> argumente;
    std::string id, name;
  };
  for (const Fall& f : {Fall{{"17|Veri Nord"}, "17", "Veri Nord"}, Fall{{"17|Veri", "Nord"}, "17", "Veri Nord"},
                        Fall{{"17"}, "17", ""}, Fall{{}, "", ""},
                        Fall{{"17|Werk|S\xFC"
                              "d"},
                             "17",
                             "Werk|S\xFC"
                             "d"}}) {
    const GradixWerk werk = ParseGradixArgumente(f.argumente);
    EXPECT_EQ(werk.id, f.id);
    EXPECT_EQ(werk.name, f.name);
  }
}

struct StartOrdner : Installation {
  StartOrdner() {
    app.dataPath = dir / "daten";
    fs::create_directories(app.dataPath + "/#daten");
  }
};

TEST(GradixApp, AStartTakesThePlantAndTheColumnWidths) {
  StartOrdner inst;
  WriteBytes(inst.app.dataPath + "/#daten/#gradix_spaltenbreiten", "#1=150;35\r\n");
  MessageCapture messages;
  ASSERT_TRUE(inst.app.Start({"17|Veri Nord"}));
  EXPECT_EQ(inst.app.veriId, "17");
  EXPECT_EQ(inst.app.veriName, "Veri Nord");
  EXPECT_EQ(inst.app.spaltenbreiten.at("#1"), "150;35");
  EXPECT_EQ(inst.app.materialgruppen.size(), 8u);
  EXPECT_EQ(inst.app.comboboxTexte.Path(), inst.app.dataPath + "/#daten/#comboboxtexte/17.gradix.comboboxtexte");
  EXPECT_TRUE(messages.Empty());
}

// The column widths are settings alone: a file of them that cannot be read
// (far too large, a folder or a link at its name) ends no start. It is told
// with what it holds and that it may be removed; the usual widths are used,
// and the file is left as it is.
TEST(GradixApp, AColumnWidthFileThatCannotBeReadIsToldAndLeftAsItIs) {
  const struct {
    const char* what;
    std::function<void(const std::string& path)> place;
    std::string grund;
  } cases[] = {
      {"far too large",
       [](const std::string& path) {
         WriteBytes(path, "#1=150;35\r\n");
         fs::resize_file(path, std::uintmax_t{40} << 20);
       },
       "ist mit mehr als 41,9 MB zu gro\xDF f\xFCr eine Datei des Datenordners (die Programme lesen solche Dateien bis "
       "33.554.432 Bytes) und wird nicht gelesen"},
      {"a folder", [](const std::string& path) { fs::create_directories(path); }, "ist ein Ordner, keine Datei"},
      {"a link", [](const std::string& path) { fs::create_symlink("/etc/hostname", path); },
       "ist eine Verkn\xFCpfung (ein symbolischer Link) auf eine andere Datei; sie wird weder gelesen noch "
       "ver\xE4ndert"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartOrdner inst;
    const std::string breiten = inst.app.dataPath + "/#daten/#gradix_spaltenbreiten";
    c.place(breiten);
    MessageCapture messages;
    ASSERT_TRUE(inst.app.Start({"17|Veri Nord"}));
    EXPECT_EQ(inst.app.veriId, "17");
    EXPECT_TRUE(inst.app.spaltenbreiten.empty()) << "the usual widths";
    EXPECT_TRUE(inst.app.spaltenbreitenBelassen);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Die Datei \"" + breiten + "\" " + c.grund +
                                       ".\n\nSie enth\xE4lt nur die Spaltenbreiten der Materialdefinitionen und "
                                       "darf entfernt werden. Bis dahin gelten die \xFC"
                                       "blichen Spaltenbreiten, und die Datei bleibt unver\xE4ndert.");
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(messages.Messages()[0].caption, "Materialdef.-Verwaltung");
  }
}

TEST(GradixApp, WhatEndsTheStartIsToldByName) {
  const std::string ende = "\n\nDie Materialdef.-Verwaltung wird beendet.";
  for (const char* name : {"#basistuerme", "#nennkornsiebe", "#katsanfs"}) {
    StartOrdner inst;
    fs::remove(inst.app.systemPath + "/" + name);
    MessageCapture messages;
    EXPECT_FALSE(inst.app.Start({"17|Veri Nord"})) << name;
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Die Datei \"" + inst.app.systemPath + "/" + name +
                                                         "\" kann nicht gelesen werden." + ende});
    EXPECT_EQ(messages.Messages().at(0).caption, "Materialdef.-Verwaltung");
  }
  {
    // Started by hand on an installation whose data folder is not there.
    StartOrdner inst;
    fs::remove_all(inst.app.dataPath);
    MessageCapture messages;
    EXPECT_FALSE(inst.app.Start({"17|Veri Nord"}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Der Datenordner \"" + inst.app.dataPath +
                                                         "\" existiert nicht oder ist nicht erreichbar!" +
                                                         DatenordnerHinweis(inst.app.installPath) + ende});
    EXPECT_FALSE(fs::exists(inst.app.dataPath));
  }
  for (const std::vector<std::string>& argumente :
       std::vector<std::vector<std::string>>{{}, {"|Veri Nord"}, {"../x|Werk"}}) {
    StartOrdner inst;
    MessageCapture messages;
    EXPECT_FALSE(inst.app.Start(argumente));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(inst.app.veriId.empty());
    EXPECT_FALSE(fs::exists(inst.app.dataPath + "/#daten/#comboboxtexte")) << "nothing made for no plant";
  }
}

}  // namespace
