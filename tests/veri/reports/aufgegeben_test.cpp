// Every save of `veri` that a writer gave up (it stood still longer than
// others wait: a suspended computer, a hung share) tells it with its usual
// message and the give-up paragraph: another program may have taken its
// place, nothing was written; and leaves the file as it was.
#include "common/aufgegeben.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/file_io.h"
#include "tests/support/every_writer_gives_up.h"
#include "tests/support/temp_dir.h"
#include "veri/grading/kornsummenlinie_modell.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/reports/unterschriftentexte.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/workspace/geraetedaten.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/werk_angaben.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EveryWriterGivesUp;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(Aufgegeben, EverySaveThatGaveUpSaysSoAndLeavesItsFileAsItWas) {
  TempDir dir;
  struct Fall {
    const char* what;
    std::string file;            // as it was before the save
    std::string start;           // of the message
    std::function<void()> save;  // shows its message where it fails
  };
  const Fall faelle[] = {
      {"the plant file", dir / "#230103080000.veri", "Die Werksdatei \"",
       [&] {
         CVeriDatei plant;
         plant.path = dir / "#230103080000.veri";
         plant.values["NAME"] = "Kieswerk Nord";
         SaveVeriDatei(plant);
       }},
      {"the equipment file", dir / "gd_proctor.db", "Die Gerätedatei \""_cp,
       [&] {
         CGeraeteListe liste;
         liste.path = dir / "gd_proctor.db";
         liste.retryPause = std::chrono::milliseconds(0);
         liste.Insert(0, "1|Zylinder|A");
       }},
      {"the lab-number index", dir / "#230103080000.veriLabnrs", "Das Verzeichnis der Labornummern",
       [&] {
         const std::string index = dir / "#230103080000.veriLabnrs";
         if (!WriteLaborNrIndexText(index, "v0\n")) ShowMessage(LaborNrIndexNichtGeschriebenText(index));
       }},
      {"the report index", dir / "#230103080000.veriZeugns", "Das Verzeichnis der Prüfberichte"_cp,
       [&] {
         const std::string index = dir / "#230103080000.veriZeugns";
         if (!platform::WriteTextFileAtomically(index, "v0\n")) ShowMessage(ZeugnisIndexNichtGeschriebenText(index));
       }},
      {"a report", dir / "#230103080000.zeugn", "Der Prüfbericht "_cp,
       [&] {
         ZEUGN_ITEM zeugnis;
         zeugnis.path = dir / "#230103080000.zeugn";
         zeugnis.values["NR"] = "1001/1-#/23";
         SaveZeugnis(zeugnis);
       }},
      {"the signature texts", dir / "#unterschriftentexte", "Die Unterschriftentexte",
       [&] {
         CUnterschTexte liste(dir / "#unterschriftentexte");
         liste.texte = {"Dipl.-Ing. Muster"};
         SaveUnterschriftentexte(liste);
       }},
      {"the default of the printed characteristic values", kornsummenlinie::VorgabeDatei(dir.path()).string(),
       "Die Vorgabe der Kennwerte"_cp,
       [&] {
         CGeo_KornsummenlinieModel model;
         model.dataPath = dir.str();
         model.AlsStandard();
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    fs::create_directories(fs::path(fall.file).parent_path());
    WriteBytes(fall.file, "vorher\r\n");
    MessageCapture messages;
    {
      const EveryWriterGivesUp givesUp;
      fall.save();
    }
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string text = messages.Texts()[0];
    EXPECT_EQ(text.rfind(fall.start, 0), 0u) << text;
    EXPECT_NE(text.find("\n\n" + AufgegebenText()), std::string::npos) << text;
    EXPECT_EQ(ReadBytes(fall.file), "vorher\r\n") << "nothing written";
  }
}

}  // namespace
