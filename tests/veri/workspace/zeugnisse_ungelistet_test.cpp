// The report folder all plants share, where its users may enter and write
// but not list it (owner root, the users' group with -wx: modes 0731 and
// 1733): veri says which folder and what it means, shows the reports its
// index names, never writes an index it did not read whole, and makes no
// report that no index would name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/messages.h"
#include "tests/support/as_user.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/zeugn_item.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

constexpr uid_t kNutzer = 65534;

TEST(ZeugnisseUngelistet, AReportFolderThatCannotBeListedIsToldAndItsIndexLeftAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs another user: only root may run a test as another user";
  PlantFolder f;
  ASSERT_TRUE(f.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 2, true));
  ASSERT_EQ(::chmod(f.dir.str().c_str(), 0755), 0);
  // The plant's folder, where its report index lies, is the users' to write.
  for (const std::string& folder : {f.data + "/#lock", f.data + "/#daten/#werke"})
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  // Two reports of the plant; the second cut off from the index by a crash.
  std::vector<std::string> names;
  for (const char* nr : {"1001/1-#/24", "1001/2-#/24"}) {
    ZEUGN_ITEM z;
    z.path = f.ZeugnisFolder() + "/#24031510101" + std::to_string(names.size()) + ".zeugn";
    z.values = {{"NR", nr}, {"TYP", "1"}, {"VERI_ID", PlantFolder::kPlantId}};
    ASSERT_TRUE(z.Save());
    names.push_back(fs::path(z.path).filename());
  }
  const std::string folder = f.ZeugnisFolder();
  const std::string index = f.ZeugnisIndex();
  const std::string ersterGelistet = "#zeugnisse\r\n" + names[0] + "\r\n";
  struct Fall {
    const char* what;
    std::string index;
    std::vector<std::string> gezeigt;
    std::string verzeichnis;  // what the message says of the index ("" nothing)
  } faelle[] = {
      {"a report no index names", ersterGelistet, {"1001/1-#/24"}, ""},
      {"the index cut",
       ersterGelistet.substr(0, 5),
       {},
       "\" ist unvollst\xE4ndig: ihr Ende fehlt; sie wurde wohl beim Speichern oder Kopieren abgeschnitten), und ohne"},
      {"no index", "", {}, "\" fehlt, und ohne"},
  };
  for (mode_t mode : {mode_t{0731}, mode_t{01733}}) {
    ASSERT_EQ(::chown(folder.c_str(), 0, kNutzer), 0);
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(fall.what) + ", mode " + std::to_string(mode));
      fs::remove(index);
      if (!fall.index.empty()) WriteBytes(index, fall.index);
      const int code = testing_support::ExitCodeAs(kNutzer, [&] {
        MessageCapture messages;
        CVeriApp app;
        app.InitPathsFrom(f.install);
        if (!app.OpenPlant(f.PlantPath())) return 10;
        std::vector<std::string> gezeigt;
        for (const auto& z : app.zeugnisse) gezeigt.push_back(z->GetValue("NR"));
        if (gezeigt != fall.gezeigt) return 11;
        if (messages.Messages().size() != 1 || messages.Messages()[0].icon != MsgIcon::Warning) return 12;
        const std::string text = messages.Texts()[0];
        for (const std::string& gesagt : {"Der Ordner der Pr\xFC"
                                          "fberichte \"" +
                                              folder + "\" kann nicht aufgelistet werden",
                                          std::string("Pr\xFC"
                                                      "fberichte, die kein Verzeichnis nennt"),
                                          std::string("das Recht geben, den Ordner zu lesen"), fall.verzeichnis})
          if (text.find(gesagt) == std::string::npos) return 13;
        // Without a whole index nothing tells the plant's reports: no new
        // one is made, and "Beenden" writes no index.
        if (app.zeugnisseUnbekannt != fall.gezeigt.empty()) return 14;
        if (!app.SaveZeugnisIndex()) return 15;
        app.ExitInstance();
        return 0;
      });
      EXPECT_EQ(code, 0);
      if (fall.index.empty())
        EXPECT_FALSE(fs::exists(index)) << "never written from a listing it did not get";
      else
        EXPECT_EQ(ReadBytes(index), fall.index) << "never written from a listing it did not get";
    }
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
}

}  // namespace
