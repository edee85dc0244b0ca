#include "gradix/materialien_liste.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "tests/support/as_user.h"
#include "tests/support/temp_dir.h"
#include "veri/specs/material_auswahl.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

constexpr const char* kWerk = "17";

class MaterialienListeTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(Ordner()); }
  void TearDown() override { platform::SetClock(nullptr); }

  std::string Ordner() const { return GetMaterialOrdner(dir_.str()); }
  std::string Pfad(const std::string& name) const { return Ordner() + "/" + name; }

  // A material file of the plant (or another) named "#<name>.material".
  std::string Material(const std::string& name, const std::string& bezeichnung, const std::string& werk = kWerk) {
    const std::string datei = "#" + name + ".material";
    WriteBytes(Pfad(datei), "BEZEICHNUNG=" + bezeichnung + "\r\nVERI_ID=" + werk + "\r\nKL_D=0\r\nGR_D=32\r\n\r\n\r\n");
    return datei;
  }

  std::vector<std::string> Bezeichnungen(const CMaterialienListe& liste) const {
    std::vector<std::string> namen;
    for (int row = 0; row < liste.Count(); ++row) namen.push_back(liste.At(row).GetValue("BEZEICHNUNG"));
    return namen;
  }

  CMaterialienListe Geladen() {
    CMaterialienListe liste(dir_.str(), kWerk);
    liste.Load();
    return liste;
  }

  TempDir dir_;
  MessageCapture messages_;
};

TEST_F(MaterialienListeTest, AnEmptyPlantWritesAnEmptyListAndOrder) {
  CMaterialienListe liste = Geladen();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_TRUE(liste.Schliessen());
  EXPECT_EQ(ReadBytes(Pfad("#17.veriGradixs")), "v0\r\n");
  EXPECT_EQ(ReadBytes(Pfad("#reihenfolge_werkid_17")), "\r\n");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(MaterialienListeTest, TheListFileShowsLastFirstAndTheOrderFileKeepsTheOrderShown) {
  const std::string a = Material("1", "A");
  const std::string b = Material("2", "B");
  const std::string c = Material("3", "C", "99");  // named by the list: shown whatever its plant
  WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n" + b + "\r\n" + c + "\r\n");
  CMaterialienListe liste = Geladen();
  EXPECT_EQ(Bezeichnungen(liste), (std::vector<std::string>{"C", "B", "A"}));
  ASSERT_TRUE(liste.NachUnten(0));
  EXPECT_FALSE(liste.NachUnten(2)) << "the last row stays";
  EXPECT_FALSE(liste.NachOben(0)) << "the top row stays";
  ASSERT_TRUE(liste.Schliessen());
  EXPECT_EQ(ReadBytes(Pfad("#reihenfolge_werkid_17")), b + "\xBF" + c + "\xBF" + a + "\r\n");
  EXPECT_EQ(Bezeichnungen(Geladen()), (std::vector<std::string>{"B", "C", "A"}));
  // What veri's material choice offers follows the same files.
  std::vector<CMaterial> auswahl = LoadVeriMaterialien(dir_.str(), kWerk);
  ASSERT_EQ(auswahl.size(), 2u);
  EXPECT_EQ(auswahl[0].GetValue("BEZEICHNUNG"), "B");
}

TEST_F(MaterialienListeTest, AnOrderNamingMissingFilesOrEndingEarlyOrdersWhatItCan) {
  const std::string a = Material("1", "A");
  const std::string b = Material("2", "B");
  const std::string c = Material("3", "C");
  WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n" + b + "\r\n" + c + "\r\n");
  WriteBytes(Pfad("#reihenfolge_werkid_17"), "#weg.material\xBF" + a + "\xBF\xBF" + b + "\r\n");
  EXPECT_EQ(Bezeichnungen(Geladen()), (std::vector<std::string>{"A", "C", "B"}));
}

// Material files copied in by hand carry UTF-8 names, whose "п" (D0 BF), "ÿ"
// (C3 BF), "ο" (CE BF) and "¿" (C2 BF) hold the order file's separator: every
// material keeps the place it was shown at after a close and a reopen, in
// gradix and in veri's material choice.
TEST_F(MaterialienListeTest, UtfNamesCarryingTheSeparatorKeepTheirPlacesAfterAClose) {
  struct Fall {
    const char* was;
    std::vector<std::string> dateien;  // as the list file names them
  };
  const Fall faelle[] = {
      {"Cyrillic", {"#1.material", "#\xD0\xBF\xD0\xB5\xD1\x81\xD0\xBE\xD0\xBA.material", "#2.material", "#3.material"}},
      {"each of them", {"Kies \xC3\xBF.material", "#1.material", "\xCE\xBF.material", "\xC2\xBFSand.material"}},
      {"a name ending in one, others after it",
       {"#1.material", "#2.material", "Schotter \xC2\xBF", "#3.material", "Splitt \xD0\xBF"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    fs::remove_all(Ordner());
    fs::create_directories(Ordner());
    std::string liste = "v0\r\n";
    for (size_t i = 0; i < fall.dateien.size(); ++i) {
      WriteBytes(Pfad(fall.dateien[i]), "BEZEICHNUNG=M" + std::to_string(i) + "\r\nVERI_ID=17\r\n\r\n\r\n");
      liste += fall.dateien[i] + "\r\n";
    }
    WriteBytes(Pfad("#17.veriGradixs"), liste);

    // The user moves the top row to the bottom, then the new top row one down.
    CMaterialienListe vorher = Geladen();
    ASSERT_EQ(vorher.Count(), static_cast<int>(fall.dateien.size()));
    for (int row = 0; row + 1 < vorher.Count(); ++row) ASSERT_TRUE(vorher.NachUnten(row));
    ASSERT_TRUE(vorher.NachUnten(0));
    const std::vector<std::string> gezeigt = Bezeichnungen(vorher);
    ASSERT_TRUE(vorher.Schliessen());

    EXPECT_EQ(Bezeichnungen(Geladen()), gezeigt);
    std::vector<std::string> auswahl;
    for (const CMaterial& material : LoadVeriMaterialien(dir_.str(), kWerk))
      auswahl.push_back(material.GetValue("BEZEICHNUNG"));
    EXPECT_EQ(auswahl, gezeigt) << "veri's material choice";
  }
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0];
}

TEST_F(MaterialienListeTest, WithoutAListTheFolderGivesThePlantsMaterials) {
  Material("1", "A");
  Material("2", "fremd", "99");
  Material("3", "C");
  WriteBytes(Pfad("#4.material~"), "BEZEICHNUNG=geloescht\r\nVERI_ID=17\r\n");
  EXPECT_EQ(Bezeichnungen(Geladen()), (std::vector<std::string>{"C", "A"}));
}

// A material folder the lab's users may enter and write into but not list
// (owner root, the users' group with -wx: modes 0731 and 1733), as such a
// user's gradix and veri find it: told, never taken as empty. With its list
// gradix shows the listed materials and writes the list as it was read;
// without one it shows none, adds none and writes neither the list nor the
// order file. veri's material choice tells it alike.
TEST_F(MaterialienListeTest, AFolderThatCannotBeListedIsToldAndNeverTakenAsEmpty) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs another user: only root may run a test as another user";
  constexpr uid_t kNutzer = 65534;
  for (const std::string& folder : {dir_.str(), dir_ / "#daten"}) ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  const std::string a = Material("1", "A");
  const std::string b = Material("2", "B");
  Material("3", "C");  // cut off from the list by a crash
  const std::string liste = Pfad("#17.veriGradixs");
  const std::string reihenfolge = Pfad("#reihenfolge_werkid_17");
  const std::string gelistet = "v0\r\n" + a + "\r\n" + b + "\r\n";
  const std::string ordnung = b + "\xBF" + a + "\r\n";
  const std::string gesagt = "Der Ordner der Materialien \"" + Ordner() + "\" kann nicht aufgelistet werden";
  for (mode_t mode : {mode_t{0731}, mode_t{01733}}) {
    ASSERT_EQ(::chown(Ordner().c_str(), 0, kNutzer), 0);
    ASSERT_EQ(::chmod(Ordner().c_str(), mode), 0);
    for (bool mitListe : {true, false}) {
      SCOPED_TRACE(std::string(mitListe ? "with" : "without") + " its list, mode " + std::to_string(mode));
      fs::remove(liste);
      if (mitListe) WriteBytes(liste, gelistet);
      WriteBytes(reihenfolge, ordnung);
      // The user's own, as in a sticky folder only its owner may replace it.
      for (const std::string& datei : {liste, reihenfolge})
        ASSERT_TRUE(!fs::exists(datei) || ::chown(datei.c_str(), kNutzer, kNutzer) == 0) << datei;
      const int code = testing_support::ExitCodeAs(kNutzer, [&] {
        MessageCapture messages;
        CMaterialienListe geladen(dir_.str(), kWerk);
        geladen.Load();
        if (Bezeichnungen(geladen) != (mitListe ? std::vector<std::string>{"B", "A"} : std::vector<std::string>{}))
          return 10;
        if (messages.Texts().size() != 1 || messages.Texts()[0].find(gesagt) == std::string::npos) return 11;
        if (!mitListe &&
            messages.Texts()[0].find("Die Materialliste des Werks \"" + liste + "\" fehlt") == std::string::npos)
          return 12;
        // Without its list nothing tells the plant's materials: none is added.
        if (geladen.Neu() == !mitListe || geladen.Count() != (mitListe ? 3 : 0)) return 13;
        if (!mitListe && (messages.Texts().size() != 2 ||
                          messages.Texts()[1].rfind("Es kann zurzeit kein Material angelegt werden", 0) != 0))
          return 14;
        if (!geladen.Schliessen()) return 15;
        MaterialFundstand stand;
        std::vector<std::string> ungelesen;
        const std::vector<CMaterial> auswahl = LoadVeriMaterialien(dir_.str(), kWerk, &ungelesen, &stand);
        if (!stand.ordnerUngelesen || stand.ausListe != mitListe) return 16;
        return 0;
      });
      EXPECT_EQ(code, 0);
      if (mitListe) {
        // Rewritten from what it named, with the new material.
        const std::string jetzt = ReadBytes(liste);
        EXPECT_TRUE(jetzt.find("\r\n" + a + "\r\n") != std::string::npos &&
                    jetzt.find("\r\n" + b + "\r\n") != std::string::npos)
            << jetzt;
      } else {
        EXPECT_FALSE(fs::exists(liste)) << "never written from a listing it did not get";
        EXPECT_EQ(ReadBytes(reihenfolge), ordnung) << "never written from a listing it did not get";
      }
      for (const auto& entry : fs::directory_iterator(Ordner()))
        if (entry.path().filename().string().starts_with("#") && entry.path().extension() == ".material" &&
            entry.path().filename() != a && entry.path().filename() != b && entry.path().filename() != "#3.material")
          fs::remove(entry.path());
    }
  }
  ASSERT_EQ(::chmod(Ordner().c_str(), 0755), 0);
}

// A named file that cannot be read (here a folder in its place, as a file
// another computer holds would refuse reading) keeps its line; one that is
// gone (deleted by another gradix) leaves the list with the next write.
TEST_F(MaterialienListeTest, ANamedFileThatCannotBeReadKeepsItsLineAGoneOneLeaves) {
  struct Fall {
    const char* was;
    bool lesbarDa;  // something stands under the name
    bool bleibt;
  };
  for (const Fall& fall : {Fall{"cannot be read", true, true}, Fall{"gone", false, false}}) {
    SCOPED_TRACE(fall.was);
    fs::remove_all(Ordner());
    fs::create_directories(Ordner());
    const std::string a = Material("1", "A");
    if (fall.lesbarDa) fs::create_directories(Pfad("#weg.material"));
    WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n#weg.material\r\n" + a + "\r\n");
    CMaterialienListe liste = Geladen();
    EXPECT_EQ(Bezeichnungen(liste), (std::vector<std::string>{"A"}));
    ASSERT_TRUE(liste.Schliessen());
    EXPECT_EQ(ReadBytes(Pfad("#17.veriGradixs")), "v0\r\n" + a + "\r\n" + (fall.bleibt ? "#weg.material\r\n" : ""));
  }
}

// Two gradix on one plant (two computers, or two users): each writes the
// list from its own rows, the one that closes last over the other's. A fresh
// load, in gradix and in veri's material choice, still lists every material
// file of the plant.
TEST_F(MaterialienListeTest, TwoListsOnOneFolderNeverDropEachOthersMaterials) {
  enum class Schritt { Neu, Loeschen, Einfuegen, Nichts };
  struct Fall {
    const char* was;
    Schritt erste, zweite;
  };
  const Fall faelle[] = {
      {"both Neu", Schritt::Neu, Schritt::Neu},
      {"Neu and Loeschen", Schritt::Neu, Schritt::Loeschen},
      {"Einfuegen and Beenden", Schritt::Einfuegen, Schritt::Nichts},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    ASSERT_TRUE(platform::RemoveFolderTreeIfPresent(dir_ / "#daten"));
    ASSERT_TRUE(platform::EnsureFolders(Ordner()));
    std::time_t jetzt = 1672732800;
    platform::SetClock([&] { return jetzt++; });
    const std::string a = Material("1", "A");
    const std::string b = Material("2", "B");
    WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n" + b + "\r\n");
    WriteBytes(dir_ / "#daten/#material_zwischenablage", "BEZEICHNUNG=aus Werk 18\r\nVERI_ID=18\r\n\r\n\r\n");

    CMaterialienListe erste = Geladen();
    CMaterialienListe zweite = Geladen();
    auto schritt = [](CMaterialienListe& liste, Schritt s) {
      switch (s) {
        case Schritt::Neu:
          return liste.Neu();
        case Schritt::Loeschen:
          return liste.Loeschen(liste.Count() - 1);
        case Schritt::Einfuegen:
          return liste.Einfuegen();
        case Schritt::Nichts:
          return true;
      }
      return false;
    };
    ASSERT_TRUE(schritt(erste, fall.erste));
    ASSERT_TRUE(schritt(zweite, fall.zweite));
    ASSERT_TRUE(erste.Schliessen());
    ASSERT_TRUE(zweite.Schliessen());

    const std::vector<std::string> dateien = ScanMaterialFiles(Ordner());
    CMaterialienListe frisch = Geladen();
    std::vector<std::string> gelistet;
    for (int row = 0; row < frisch.Count(); ++row) gelistet.push_back(frisch.At(row).GetFileName());
    std::sort(gelistet.begin(), gelistet.end());
    EXPECT_EQ(gelistet, dateien);
    std::vector<std::string> auswahl;
    for (const CMaterial& material : LoadVeriMaterialien(dir_.str(), kWerk)) auswahl.push_back(material.GetFileName());
    std::sort(auswahl.begin(), auswahl.end());
    EXPECT_EQ(auswahl, dateien);
    EXPECT_EQ(dateien.size(), fall.zweite == Schritt::Loeschen ? 2u : fall.zweite == Schritt::Neu ? 4u : 3u);
  }
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0];
}

TEST_F(MaterialienListeTest, AMaterialOfAnotherPlantThatNoListNamesIsNotTaken) {
  const std::string a = Material("1", "A");
  Material("2", "fremd", "99");
  const std::string c = Material("3", "C", "99");
  WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n");
  WriteBytes(Pfad("#99.veriGradixs"), "v0\r\n" + c + "\r\n");
  Material("4", "D");
  EXPECT_EQ(Bezeichnungen(Geladen()), (std::vector<std::string>{"D", "A"}));
}

// Two gradix change the same material: the one that saves second is told
// and chooses between its own version, the other one and going on.
TEST_F(MaterialienListeTest, TheSecondOfTwoSavingOneMaterialIsToldAndChooses) {
  for (MsgAnswer antwort : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
    SCOPED_TRACE(static_cast<int>(antwort));
    const std::string a = Material("1", "A");
    WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n");
    CMaterialienListe erste = Geladen();
    CMaterialienListe zweite = Geladen();
    EXPECT_FALSE(erste.Oeffnen(0));
    EXPECT_FALSE(zweite.Oeffnen(0));
    CMaterial vonErster = erste.At(0);
    vonErster.SetValue("BEZEICHNUNG", "Erste");
    ASSERT_TRUE(erste.Aendern(0, vonErster));
    CMaterial vonZweiter = zweite.At(0);
    vonZweiter.SetValue("BEZEICHNUNG", "Zweite");

    MessageCapture messages;
    messages.QueueAnswer(antwort);
    EXPECT_EQ(zweite.Aendern(0, vonZweiter), antwort != MsgAnswer::Cancel);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{MaterialGeaendertFrage(Pfad(a))});
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNoCancel);
    CMaterial aufDisk;
    ASSERT_TRUE(aufDisk.Load(Pfad(a)));
    const std::string gespeichert = antwort == MsgAnswer::Yes ? "Zweite" : "Erste";
    EXPECT_EQ(aufDisk.GetValue("BEZEICHNUNG"), gespeichert);
    EXPECT_EQ(zweite.At(0).GetValue("BEZEICHNUNG"), antwort == MsgAnswer::Cancel ? "A" : gespeichert);

    // Opened again, the list shows the file as it is now; saving then asks nothing.
    EXPECT_EQ(zweite.Oeffnen(0), antwort == MsgAnswer::Cancel);
    EXPECT_EQ(zweite.At(0).GetValue("BEZEICHNUNG"), gespeichert);
    CMaterial nochmal = zweite.At(0);
    nochmal.SetValue("BEZEICHNUNG", "Dritte");
    EXPECT_TRUE(zweite.Aendern(0, nochmal));
    EXPECT_EQ(messages.Texts().size(), 1u);
  }
  EXPECT_EQ(MaterialGeaendertFrage("/d/#1.material")
                .rfind("Die Materialdatei\n\n   \"/d/#1.material\"\n\nwurde "
                       "ge\xE4ndert, seit Sie das Material ge\xF6"
                       "ffnet haben",
                       0),
            0u);
}

// Two gradix, A and B, on one plant; A deletes the material M. B's rows,
// read before, still hold M: whatever B then does, M is written anew only
// when B's user, asked with the question that says it was deleted, restores
// it, and no list file either leaves names a file that is gone.
TEST_F(MaterialienListeTest, AMaterialDeletedByAnotherGradixComesBackOnlyWhenAsked) {
  enum class Schritt { AendernNachLoeschen, AendernOffenBeimLoeschen, Loeschen, Beenden };
  struct Fall {
    const char* was;
    Schritt schritt;
    MsgAnswer antwort = MsgAnswer::Cancel;
  };
  const Fall faelle[] = {
      {"B changes M after A deleted it, restores", Schritt::AendernNachLoeschen, MsgAnswer::Yes},
      {"B changes M after A deleted it, drops", Schritt::AendernNachLoeschen, MsgAnswer::No},
      {"B changes M after A deleted it, goes on", Schritt::AendernNachLoeschen, MsgAnswer::Cancel},
      {"B's open M deleted by A, restores", Schritt::AendernOffenBeimLoeschen, MsgAnswer::Yes},
      {"B's open M deleted by A, drops", Schritt::AendernOffenBeimLoeschen, MsgAnswer::No},
      {"B's open M deleted by A, goes on", Schritt::AendernOffenBeimLoeschen, MsgAnswer::Cancel},
      {"A deletes, B deletes too", Schritt::Loeschen},
      {"A deletes, B closes", Schritt::Beenden},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    fs::remove_all(Ordner());
    fs::create_directories(Ordner());
    const std::string m = Material("1", "M");
    const std::string n = Material("2", "N");
    WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + m + "\r\n" + n + "\r\n");
    WriteBytes(Pfad("#reihenfolge_werkid_17"), m + "\xBF" + n + "\r\n");
    CMaterialienListe a = Geladen();
    CMaterialienListe b = Geladen();
    ASSERT_EQ(b.At(0).GetFileName(), m);

    MessageCapture messages;
    if (fall.schritt == Schritt::AendernOffenBeimLoeschen) {
      EXPECT_FALSE(b.Oeffnen(0));
    }
    ASSERT_TRUE(a.Loeschen(0));
    const bool aendern =
        fall.schritt == Schritt::AendernNachLoeschen || fall.schritt == Schritt::AendernOffenBeimLoeschen;
    if (aendern) {
      if (fall.schritt == Schritt::AendernNachLoeschen) {
        EXPECT_FALSE(b.Oeffnen(0));
      }
      CMaterial geaendert = b.At(0);
      geaendert.SetValue("BEZEICHNUNG", "M von B");
      messages.QueueAnswer(fall.antwort);
      EXPECT_EQ(b.Aendern(0, geaendert), fall.antwort != MsgAnswer::Cancel);
      EXPECT_EQ(messages.Texts(), std::vector<std::string>{MaterialGeloeschtFrage(Pfad(m))});
      EXPECT_EQ(b.Count(), fall.antwort == MsgAnswer::No ? 1 : 2);
    } else if (fall.schritt == Schritt::Loeschen) {
      EXPECT_TRUE(b.Loeschen(0)) << "what B's user asked for is done";
      EXPECT_EQ(b.Count(), 1);
    }
    if (!aendern) {
      EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
    }
    const bool wiederhergestellt = aendern && fall.antwort == MsgAnswer::Yes;
    EXPECT_EQ(fs::exists(Pfad(m)), wiederhergestellt);
    if (wiederhergestellt) {
      CMaterial aufDisk;
      ASSERT_TRUE(aufDisk.Load(Pfad(m)));
      EXPECT_EQ(aufDisk.GetValue("BEZEICHNUNG"), "M von B");
    }

    // A closes first, B last: B's list files are the ones that stay.
    ASSERT_TRUE(a.Schliessen());
    ASSERT_TRUE(b.Schliessen());
    std::vector<std::string> gelistet, geordnet;
    ASSERT_TRUE(ReadMaterialListe(Pfad("#17.veriGradixs"), gelistet));
    ASSERT_TRUE(ReadReihenfolge(Pfad("#reihenfolge_werkid_17"), geordnet));
    for (const std::string& name : gelistet) EXPECT_TRUE(fs::exists(Pfad(name))) << "list: " << name;
    for (const std::string& name : geordnet) EXPECT_TRUE(fs::exists(Pfad(name))) << "order: " << name;

    const std::vector<std::string> erwartet =
        wiederhergestellt ? std::vector<std::string>{"M von B", "N"} : std::vector<std::string>{"N"};
    std::vector<std::string> frisch = Bezeichnungen(Geladen());
    std::sort(frisch.begin(), frisch.end());
    EXPECT_EQ(frisch, erwartet);
    std::vector<std::string> auswahl;
    for (const CMaterial& material : LoadVeriMaterialien(dir_.str(), kWerk))
      auswahl.push_back(material.GetValue("BEZEICHNUNG"));
    std::sort(auswahl.begin(), auswahl.end());
    EXPECT_EQ(auswahl, erwartet);
  }
  EXPECT_EQ(MaterialGeloeschtFrage("/d/#1.material")
                .rfind("Die Materialdatei\n\n   \"/d/#1.material\"\n\nwurde gel\xF6scht", 0),
            0u);
  EXPECT_NE(MaterialGeloeschtFrage("/d/#1.material").find("wiederherstellen"), std::string::npos);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(MaterialienListeTest, NewMaterialsWithinOneSecondGetNamesOneSecondApart) {
  std::time_t jetzt = 1672732800;  // 2023-01-03 08:00 UTC
  // The clock stands still: the wait for the next second moves it on.
  platform::SetClock([&] { return jetzt; });
  CMaterialienListe liste = Geladen();
  ASSERT_TRUE(liste.Neu());
  ASSERT_TRUE(liste.Neu());
  ASSERT_EQ(liste.Count(), 2);
  const std::string erster = liste.At(1).GetFileName();
  const std::string zweiter = liste.At(0).GetFileName();
  EXPECT_NE(erster, zweiter);
  EXPECT_EQ(std::stoll(zweiter.substr(1, 12)) - std::stoll(erster.substr(1, 12)), 1);
  EXPECT_EQ(liste.At(0).GetValue("BEZEICHNUNG"), "unbenannt");
  EXPECT_EQ(liste.At(0).GetValue("VERI_ID"), kWerk);
  EXPECT_EQ(ReadBytes(Pfad("#17.veriGradixs")), "v0\r\n" + zweiter + "\r\n" + erster + "\r\n") << "written at once";
  CMaterial gelesen;
  ASSERT_TRUE(gelesen.Load(liste.At(0).GetPath()));
  EXPECT_EQ(gelesen.GetValue("BEZEICHNUNG"), "unbenannt");
}

TEST_F(MaterialienListeTest, DuplicateGoesAboveItsOriginalAndDeleteKeepsTheFileAsTilde) {
  Material("1", "A");
  CMaterialienListe liste = Geladen();
  ASSERT_TRUE(liste.Duplizieren(0));
  EXPECT_EQ(Bezeichnungen(liste), (std::vector<std::string>{"Kopie von A", "A"}));
  EXPECT_NE(liste.At(0).GetPath(), liste.At(1).GetPath());

  const std::string path = liste.At(1).GetPath();
  EXPECT_EQ(liste.LoeschFrage(1), "Wollen Sie das Material\n\n   \"0 32 A\"\n\nl\xF6schen ?");
  WriteBytes(path + "~", "alt");
  ASSERT_TRUE(liste.Loeschen(1));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_NE(ReadBytes(path + "~").find("BEZEICHNUNG=A"), std::string::npos) << "replaces the older copy";
  EXPECT_EQ(Bezeichnungen(liste), (std::vector<std::string>{"Kopie von A"}));
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(MaterialienListeTest, TheClipboardCarriesAMaterialToAnotherPlantOnly) {
  CMaterialienListe liste = Geladen();
  ASSERT_FALSE(liste.Einfuegen());
  Material("1", "A");
  liste.Load();
  CMaterial geaendert = liste.At(0);
  geaendert.SetValue("WERKTYP_KORNZUSAMMENSETZUNG", "2 40");
  ASSERT_TRUE(liste.Aendern(0, geaendert));
  ASSERT_TRUE(liste.Kopieren(0));
  EXPECT_TRUE(fs::exists(dir_ / "#daten/#material_zwischenablage"));
  EXPECT_FALSE(liste.Einfuegen());

  CMaterialienListe andere(dir_.str(), "18");
  andere.Load();
  ASSERT_TRUE(andere.Einfuegen());
  ASSERT_EQ(andere.Count(), 1);
  EXPECT_EQ(andere.At(0).GetValue("BEZEICHNUNG"), "A");
  EXPECT_EQ(andere.At(0).GetValue("VERI_ID"), "18");
  EXPECT_EQ(andere.At(0).GetValue("WERKTYP_KORNZUSAMMENSETZUNG"), "");
  EXPECT_NE(andere.At(0).GetPath(), liste.At(0).GetPath());
  EXPECT_TRUE(fs::exists(dir_ / "#daten/#material_zwischenablage")) << "stays after pasting";

  fs::remove(dir_ / "#daten/#material_zwischenablage");
  fs::create_directories(dir_ / "#daten/#material_zwischenablage");  // cannot be read
  EXPECT_FALSE(andere.Einfuegen());
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Es befindet sich kein Material in der Zwischenablage!",
                                                         "Die Materialdefinition kommt aus diesem Veri!",
                                                         "Fehler beim Einlesen der Materialdaten!"}));
  EXPECT_EQ(andere.Count(), 1);
}

TEST_F(MaterialienListeTest, FailedWritesAreToldAndTheRowsShowWhatIsOnDisk) {
  const std::string a = Material("1", "A");
  CMaterialienListe liste = Geladen();

  // The list file cannot be written: the new material is on disk and shown.
  fs::create_directories(Pfad("#17.veriGradixs") + "/x");
  EXPECT_FALSE(liste.Neu());
  EXPECT_EQ(liste.Count(), 2);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0], "Die Materialliste konnte nicht geschrieben werden:\n" + Pfad("#17.veriGradixs"));
  EXPECT_FALSE(liste.Schliessen());
  EXPECT_EQ(messages_.Texts().size(), 2u);

  // A changed material that cannot be written leaves the row as it was.
  CMaterial geaendert = liste.At(1);
  geaendert.SetValue("BEZEICHNUNG", "B");
  fs::remove(Pfad(a));
  fs::create_directories(Pfad(a) + "/x");
  EXPECT_FALSE(liste.Aendern(1, geaendert));
  EXPECT_EQ(liste.At(1).GetValue("BEZEICHNUNG"), "A");

  // A file that cannot be moved away keeps its row.
  fs::create_directories(Pfad(a) + "~/x");
  EXPECT_FALSE(liste.Loeschen(1));
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_EQ(messages_.Texts().back(), "Das Material konnte nicht gel\xF6scht werden:\n" + Pfad(a));

  // No material folder: nothing is added.
  fs::remove_all(Ordner());
  EXPECT_FALSE(liste.Duplizieren(0));
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_EQ(messages_.Texts().back(), "Das Material konnte nicht gespeichert werden:\n" + Ordner());
}

// Another user replaced a material's file by a link to this user's private
// file: gradix reads nothing through it (the row is not shown, the user is
// told) and never writes over it, also when the link comes while the
// material is open; nothing of the private file reaches the folder.
TEST_F(MaterialienListeTest, ALinkAtAMaterialsNameIsNeverReadNorWrittenOverAndTold) {
  const std::string privat = dir_ / "home/privat.material";
  WriteBytes(privat, "BEZEICHNUNG=Geheim\r\nVERI_ID=17\r\n\r\n");
  const std::string a = Material("1", "A"), b = Material("2", "B");
  WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n" + b + "\r\n");
  fs::remove(Pfad(b));
  fs::create_symlink(privat, Pfad(b));

  CMaterialienListe liste = Geladen();
  EXPECT_EQ(Bezeichnungen(liste), std::vector<std::string>{"A"});
  EXPECT_EQ(messages_.Texts(),
            std::vector<std::string>{"Nicht alle Materialien wurden gelesen:\n\n"_cp + VerknuepfungText(Pfad(b))});

  EXPECT_FALSE(liste.Oeffnen(0));
  fs::remove(Pfad(a));
  fs::create_symlink(privat, Pfad(a));
  CMaterial geaendert = liste.At(0);
  geaendert.SetValue("BEZEICHNUNG", "A2");
  EXPECT_FALSE(liste.Aendern(0, geaendert)) << "the dialog stays open with the changes";
  EXPECT_EQ(messages_.Texts().back(), VerknuepfungText(Pfad(a)) + "\n\nDas Material wurde nicht gespeichert."_cp);
  EXPECT_TRUE(liste.Schliessen());
  EXPECT_TRUE(fs::is_symlink(Pfad(a)) && fs::is_symlink(Pfad(b)));
  EXPECT_EQ(ReadBytes(privat), "BEZEICHNUNG=Geheim\r\nVERI_ID=17\r\n\r\n");
  for (const auto& entry : fs::directory_iterator(Ordner())) {
    if (!entry.is_symlink()) {
      EXPECT_EQ(ReadBytes(entry.path()).find("Geheim"), std::string::npos) << entry.path();
    }
  }
}

// A material the readers would not take (a lab number made with it would be
// hidden at the next start) is never written: a change, and a duplicate that
// its longer name takes past the bound, are each refused with why, and what
// is on disk stays.
TEST_F(MaterialienListeTest, AMaterialLargerThanItsReadersTakeIsNeverWritten) {
  const std::string a = Material("1", "A");
  WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n");
  CMaterialienListe liste = Geladen();
  ASSERT_EQ(liste.Count(), 1);
  // Exactly as large as the bound: written, and read again.
  CMaterial gross = liste.At(0);
  gross.SetValue("BEZEICHNUNG", "x");
  const std::size_t ohne = platform::CrLfSize(gross.FormatText());
  gross.SetValue("BEZEICHNUNG", std::string(platform::kMaterialFile.largest - ohne + 1, 'x'));
  ASSERT_TRUE(liste.Aendern(0, gross));
  EXPECT_EQ(fs::file_size(Pfad(a)), platform::kMaterialFile.largest);
  const std::string bytes = ReadBytes(Pfad(a));
  EXPECT_EQ(Geladen().Count(), 1);
  ASSERT_TRUE(messages_.Empty()) << messages_.Texts()[0];

  const std::string zuGross =
      "\" kann nicht gespeichert werden: seine Datei w\xE4re mit mehr als 16 MB gr\xF6\xDF"
      "er als die 16 MB, die die Programme von einer Materialdefinition lesen, damit jede Labornummer mit dem "
      "Material lesbar bleibt.\n\nBitte k\xFCrzen Sie lange Texte des Materials.";
  CMaterial groesser = gross;
  groesser.SetValue("BEZEICHNUNG", gross.GetValue("BEZEICHNUNG") + "x");
  const struct {
    const char* what;
    std::function<bool()> write;
    std::string bezeichnung;
  } cases[] = {
      {"a change", [&] { return liste.Aendern(0, groesser); }, groesser.GetValue("BEZEICHNUNG")},
      {"a duplicate", [&] { return liste.Duplizieren(0); }, "Kopie von " + gross.GetValue("BEZEICHNUNG")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t vorher = messages_.Texts().size();
    EXPECT_FALSE(c.write());
    ASSERT_EQ(messages_.Texts().size(), vorher + 1);
    EXPECT_EQ(messages_.Texts().back(), "Das Material \"" + ShownText(c.bezeichnung) + zuGross);
  }
  EXPECT_TRUE(ReadBytes(Pfad(a)) == bytes) << "the file keeps what it held";
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_FALSE(fs::exists(MaterialZwischenablagePfad(dir_.str())));
  EXPECT_EQ(std::distance(fs::directory_iterator(Ordner()), fs::directory_iterator()), 2)
      << "the material and the list";
}

// A list or order file that is there but was not read (far too large, cut)
// is told by name and why before it is written anew; the plant's
// materials are found in the folder.
TEST_F(MaterialienListeTest, AListOrOrderFileThatWasNotReadIsToldBeforeItIsWrittenAnew) {
  const std::string a = Material("1", "A");
  const struct {
    const char* what;
    std::string datei;
    std::string inhalt;
    bool gross;
    std::string gesagt;
  } cases[] = {
      {"a list far too large", "#17.veriGradixs", "v0\r\n" + a + "\r\n", true,
       "Die Materialliste des Werks wurde nicht gelesen: die Datei \"" + Pfad("#17.veriGradixs") +
           "\" ist mit mehr als 41,9 MB zu gro\xDF f\xFCr eine Datei des Datenordners (die Programme lesen solche "
           "Dateien bis 33.554.432 Bytes) und wird nicht gelesen.\n\nDie Materialien des Werks wurden im Ordner \"" +
           Ordner() + "\" gesucht; die Liste wird neu geschrieben."},
      {"a list cut short", "#17.veriGradixs", "v0\r\n#1.mat", false,
       "Die Materialliste des Werks wurde nicht gelesen: die Datei \"" + Pfad("#17.veriGradixs") + "\" " +
           UnvollstaendigGrund() + ".\n\nDie Materialien des Werks wurden im Ordner \"" + Ordner() +
           "\" gesucht; die Liste wird neu geschrieben."},
      {"an order far too large", "#reihenfolge_werkid_17", a + "\r\n", true,
       "Die Reihenfolge der Materialien wurde nicht gelesen: die Datei \"" + Pfad("#reihenfolge_werkid_17") +
           "\" ist mit mehr als 41,9 MB zu gro\xDF f\xFCr eine Datei des Datenordners (die Programme lesen solche "
           "Dateien bis 33.554.432 Bytes) und wird nicht gelesen.\n\nDie Materialien stehen in der Reihenfolge ihrer "
           "Dateien; die Reihenfolge wird beim Schlie\xDF"
           "en neu geschrieben."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t vorher = messages_.Texts().size();
    WriteBytes(Pfad(c.datei), c.inhalt);
    if (c.gross) fs::resize_file(Pfad(c.datei), std::uintmax_t{40} << 20);
    CMaterialienListe liste = Geladen();
    EXPECT_EQ(Bezeichnungen(liste), std::vector<std::string>{"A"});
    ASSERT_EQ(messages_.Texts().size(), vorher + 1);
    EXPECT_EQ(messages_.Texts().back(), c.gesagt);
    ASSERT_TRUE(liste.Schliessen());
    EXPECT_EQ(Bezeichnungen(Geladen()), std::vector<std::string>{"A"});
    EXPECT_EQ(messages_.Texts().size(), vorher + 1) << "written anew whole";
  }
}

// A material's file far larger than any (a sparse file of 40 MiB, a copy
// gone wrong), in the list or grown so while the material is open: its row
// is not shown and it is told by name as too large; a change is not
// written over it; the file stays as it is.
TEST_F(MaterialienListeTest, AMaterialFileFarTooLargeIsToldAndNeverWrittenOver) {
  constexpr std::uintmax_t kGross = std::uintmax_t{40} << 20;
  const std::string a = Material("1", "A"), b = Material("2", "B");
  WriteBytes(Pfad("#17.veriGradixs"), "v0\r\n" + a + "\r\n" + b + "\r\n");
  fs::resize_file(Pfad(b), kGross);

  CMaterialienListe liste = Geladen();
  EXPECT_EQ(Bezeichnungen(liste), std::vector<std::string>{"A"});
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0], "Nicht alle Materialien wurden gelesen:\n\nDie Materialdatei \""_cp + Pfad(b) +
                                      "\" ist mit mehr als 41,9 MB viel zu gro\xDF f\xFCr eine "
                                      "Materialdefinition: die Programme lesen Materialdateien bis 16 MB, damit "
                                      "jede Labornummer mit dem Material lesbar bleibt; sie wird nicht gelesen.");

  EXPECT_FALSE(liste.Oeffnen(0));
  fs::resize_file(Pfad(a), kGross);
  CMaterial geaendert = liste.At(0);
  geaendert.SetValue("BEZEICHNUNG", "A2");
  EXPECT_FALSE(liste.Aendern(0, geaendert)) << "the dialog stays open with the changes";
  EXPECT_NE(messages_.Texts().back().find("\"" + Pfad(a) + "\" ist mit mehr als 41,9 MB viel zu gro\xDF"),
            std::string::npos)
      << messages_.Texts().back();
  EXPECT_TRUE(liste.Schliessen());
  EXPECT_EQ(fs::file_size(Pfad(a)), kGross);
  EXPECT_EQ(fs::file_size(Pfad(b)), kGross);
}

// While another program holds the material's take-over token, the save waits
// for it only up to its bound, tells the user and writes nothing: the
// changes stay in the dialog, and the next save writes them.
TEST_F(MaterialienListeTest, ASaveWhoseTakeOverTokenAnotherProgramHoldsIsToldAndLosesNothing) {
  const std::string a = Material("1", "A");
  CMaterialienListe liste = Geladen();
  EXPECT_FALSE(liste.Oeffnen(0));
  CMaterial geaendert = liste.At(0);
  geaendert.SetValue("BEZEICHNUNG", "A2");
  const std::string token = platform::TakeOverTokenName(Pfad(a));
  WriteBytes(token, "");
  const int held = open(token.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  EXPECT_FALSE(liste.Aendern(0, geaendert));
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{MaterialBelegtText(Pfad(a))});
  EXPECT_EQ(liste.At(0).GetValue("BEZEICHNUNG"), "A");
  close(held);
  fs::remove(token);

  EXPECT_TRUE(liste.Aendern(0, geaendert));
  CMaterial aufDisk;
  ASSERT_TRUE(aufDisk.Load(Pfad(a)));
  EXPECT_EQ(aufDisk.GetValue("BEZEICHNUNG"), "A2");
  EXPECT_EQ(MaterialBelegtText("/d/#1.material").rfind("Das Material konnte nicht gespeichert werden", 0), 0u);
}

// A save that its writer gave up (this program stood still too long to keep
// its place; here its holds look older than it may act on at once) is told
// as such after the usual words, loses nothing of the user's changes and
// writes nothing; saved again, it is saved.
TEST_F(MaterialienListeTest, ASaveGivenUpIsToldForWhatItIsAndWritesNothing) {
  const std::string a = Material("1", "A");
  CMaterialienListe liste = Geladen();
  EXPECT_FALSE(liste.Oeffnen(0));
  CMaterial geaendert = liste.At(0);
  geaendert.SetValue("BEZEICHNUNG", "A2");
  const std::string vorher = ReadBytes(Pfad(a));
  platform::SetWriterGoneAfter(std::chrono::milliseconds(1));
  const bool gespeichert = liste.Aendern(0, geaendert);
  platform::SetWriterGoneAfter(std::chrono::milliseconds(0));
  EXPECT_FALSE(gespeichert);
  EXPECT_EQ(messages_.Texts(),
            std::vector<std::string>{
                "Das Material konnte nicht gespeichert werden:\n" + Pfad(a) +
                "\n\nDieses Programm war zu lange angehalten (etwa ein Rechner im Ruhezustand oder eine h\xE4ngende "
                "Netzwerkverbindung), um seinen Platz im gemeinsamen Ordner zu behalten: Ein anderes Programm kann "
                "ihn inzwischen \xFC"
                "bernommen haben. Es wurde nichts geschrieben."});
  EXPECT_EQ(ReadBytes(Pfad(a)), vorher);
  EXPECT_EQ(liste.At(0).GetValue("BEZEICHNUNG"), "A");

  EXPECT_TRUE(liste.Aendern(0, geaendert));
  CMaterial aufDisk;
  ASSERT_TRUE(aufDisk.Load(Pfad(a)));
  EXPECT_EQ(aufDisk.GetValue("BEZEICHNUNG"), "A2");
}
}  // namespace
