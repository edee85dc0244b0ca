#include "gradix/gradix_app.h"

#include <gtest/gtest.h>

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

}  // namespace
