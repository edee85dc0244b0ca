#include "veri/reports/zeugnis_einstellungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "veri/reports/unterschriftentexte.h"
#include "veri/reports/zeugnis_allg_angaben.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_datei.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

CVeriDatei Werk(std::map<std::string, std::string> values) {
  CVeriDatei werk;
  werk.values = std::move(values);
  return werk;
}

TEST(ZeugnisEinstellungen, ASpecificationNeverConfirmedStartsFromThePlant) {
  const CVeriDatei werk = Werk({{"VERTEILER", "Werk@1-fach"}, {"BOOL_NOTPGESTEIN", "0"}});
  ZEUGN_ITEM z;
  z.values = {{"V_0001_DB_VERTEILER", "alt@2-fach"}, {"V_0001_ANZ_ANLAGEN", ""}};
  ZeugnisEinstellungen e = LoadZeugnisEinstellungen(z, "0001", werk);
  EXPECT_EQ(e.verteiler, "Werk@1-fach");
  EXPECT_EQ(e.wahl, 0);
  EXPECT_EQ(e.anlagen, "0");
  EXPECT_FALSE(e.ohneTpGestein) << "the plant's BOOL_NOTPGESTEIN";

  z.values["V_0001_ZEUGNISODERBEFUND"] = "0";
  EXPECT_EQ(LoadZeugnisEinstellungen(z, "0001", werk).verteiler, "alt@2-fach") << "confirmed before: its own";

  // "ohne TP Gestein": the stored value, else the plant's, else ticked.
  struct Fall {
    std::string gespeichert, werk;
    bool an;
  };
  for (const Fall& f : {Fall{"0", "1", false}, Fall{"1", "0", true}, Fall{"", "0", false}, Fall{"", "", true}}) {
    ZEUGN_ITEM item;
    item.values["V_0002_DB_BOOL_NODRTPGESTEIN"] = f.gespeichert;
    EXPECT_EQ(LoadZeugnisEinstellungen(item, "0002", Werk({{"BOOL_NOTPGESTEIN", f.werk}})).ohneTpGestein, f.an)
        << f.gespeichert << "/" << f.werk;
  }
}

TEST(ZeugnisEinstellungen, StoringWritesEveryKeyAndTheNumberOnlyAtTheFirstConfirmation) {
  ZEUGN_ITEM z;
  ZeugnisEinstellungen e;
  e.wahl = 1;
  e.lagaDatum = "  12.03.2024 ";
  e.chunPruefberichtNr = " 7 ";
  e.labNummern = "[23-002][23-001]";
  e.ohneTpGestein = true;
  e.leerseiten = 3;
  e.anlagen = "2";
  StoreZeugnisEinstellungen(z, "0003", "4711/12-BE/24", e);
  EXPECT_EQ(z.GetValue("V_0003_ZEUGNISNUMMER"), "4711/12-BE/24");
  EXPECT_EQ(z.GetValue("V_0003_ZEUGNISODERBEFUND"), "1");
  EXPECT_EQ(z.GetValue("V_0003_DB_LAGA_DATUM"), "12.03.2024");
  EXPECT_EQ(z.GetValue("V_0003_DB_CHUN_PRUEFBERICHTNR"), "7");
  EXPECT_EQ(z.GetValue("V_0003_LABNUMMERN"), "[23-002][23-001]");
  EXPECT_EQ(z.GetValue("V_0003_DB_BOOL_NODRTPGESTEIN"), "1");
  EXPECT_EQ(z.GetValue("V_0003_DB_BOOL_HWZUSATZ"), "0");
  EXPECT_EQ(z.GetValue("V_0003_ANZ_LEERSEITEN"), "3");
  EXPECT_EQ(z.values.size(), 26u) << "the number and the 25 settings";

  // Read back as stored.
  const ZeugnisEinstellungen wieder = LoadZeugnisEinstellungen(z, "0003", CVeriDatei());
  EXPECT_EQ(wieder.wahl, 1);
  EXPECT_EQ(wieder.leerseiten, 3);
  EXPECT_EQ(wieder.labNummern, e.labNummern);

  StoreZeugnisEinstellungen(z, "0003", "4711/13-BE/24", e);
  EXPECT_EQ(z.GetValue("V_0003_ZEUGNISNUMMER"), "4711/12-BE/24") << "kept from the first confirmation";
}

TEST(ZeugnisEinstellungen, StoredChoicesOutsideTheirListsFallBackToTheFirstItem) {
  ZEUGN_ITEM z;
  z.values = {{"V_1_ZEUGNISODERBEFUND", "7"}, {"V_1_ANZ_LEERSEITEN", "11"}};
  const ZeugnisEinstellungen e = LoadZeugnisEinstellungen(z, "1", CVeriDatei());
  EXPECT_EQ(e.wahl, 0);
  EXPECT_EQ(e.leerseiten, 0);
  z.values["V_1_ZEUGNISODERBEFUND"] = "2";
  EXPECT_EQ(LoadZeugnisEinstellungen(z, "1", CVeriDatei()).wahl, 2) << "a stored finding stays";
}

TEST(ZeugnisEinstellungen, TheMonitoringKindIsFoundByItsBeginning) {
  EXPECT_EQ(FindGueteueberwachung(""), 0);
  EXPECT_EQ(FindGueteueberwachung("Freiwillige Güteüberwachung"_cp), 1);
  EXPECT_EQ(FindGueteueberwachung("fremd"), 2) << "letters without regard to case";
  EXPECT_EQ(FindGueteueberwachung("Fre"), 1) << "the first item after the empty one";
  EXPECT_EQ(FindGueteueberwachung("Eigen"), -1);
  EXPECT_EQ(GueteueberwachungArten().size(), 3u);
}

TEST(ZeugnisEinstellungen, MoveListEntrySwapsWithTheNeighbourOnlyInsideTheList) {
  struct Fall {
    std::string liste;
    int index, step;
    std::string ergebnis;
    int neuerIndex;
  };
  const Fall faelle[] = {
      {"[1][2][3]", 0, -1, "[1][2][3]", 0},  // "rauf" on the first
      {"[1][2][3]", 2, +1, "[1][2][3]", 2},  // "runter" on the last
      {"[1][2][3]", 1, -1, "[2][1][3]", 0},
      {"[1][2][3]", 1, +1, "[1][3][2]", 2},
      {"[1][2][][3]", 1, +1, "[1][2][][3]", 1},  // the list ends at the empty item
      {"", 0, +1, "", 0},
  };
  for (const Fall& f : faelle) {
    std::string liste = f.liste;
    int index = f.index;
    EXPECT_EQ(MoveListEntry(liste, index, f.step), f.ergebnis != f.liste);
    EXPECT_EQ(liste, f.ergebnis) << f.liste << " " << f.index << " " << f.step;
    EXPECT_EQ(index, f.neuerIndex) << f.liste;
  }
}

TEST(ZeugnisEinstellungen, LabNumberRowsShowYearAndMaterialOfKnownNumbers) {
  std::vector<std::unique_ptr<CLaborNr>> nummern;
  nummern.push_back(std::make_unique<CLaborNr>());
  nummern.back()->SetValue("LABORNUMMER", "23-001");
  nummern.back()->SetValue("PROBENAHME_JAHR", "23");
  nummern.back()->SetValue("MATERIALBEZEICHNUNG", "Sand 0/2");
  nummern.push_back(std::make_unique<CLaborNr>());
  nummern.back()->SetValue("LABORNUMMER", "23-002");
  const LabNrVerzeichnis verzeichnis = MakeLabNrVerzeichnis(nummern);
  const auto zeilen = LabNummernZeilen("[99-999][23-001][23-002][][23-003]", verzeichnis);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0][0], "99-999") << "a number the plant no longer has";
  EXPECT_EQ(zeilen[0][1], "");
  EXPECT_EQ(zeilen[1][0], "23/23-001");
  EXPECT_EQ(zeilen[1][1], "Sand 0/2");
  EXPECT_EQ(zeilen[2][0], "/23-002") << "no sampling year";
}

TEST(ZeugnisAllgAngaben, TheRecordHasExactly21CleanedFields) {
  AllgAngabenFelder felder;
  felder[0] = "1";
  felder[1] = "System 2+";
  felder[3] = "Stelle A{{CR}}Stadt";
  felder[5] = "Nr. 12|13 [alt]";
  felder[17] =
      "Laborleitung / Pr\xFC"
      "fstelle / ";
  felder[20] = "Ende";
  const std::string record = BuildAllgAngaben(felder);
  EXPECT_EQ(CountFields(record, '|'), kAllgAngabenFelder);
  EXPECT_EQ(GetField(record, '|', 5), "Nr. 12;13 (alt)");
  EXPECT_EQ(GetField(record, '|', 20), "Ende");
  EXPECT_EQ(BuildAllgAngaben({}), std::string(20, '|'));

  const AllgAngabenFelder wieder = LoadAllgAngaben(record, CVeriDatei());
  EXPECT_EQ(wieder[3], "Stelle A{{CR}}Stadt");
  EXPECT_EQ(wieder[17], felder[17]);
}

TEST(ZeugnisAllgAngaben, AnEmptyRecordTakesTheDefaultsFromThePlant) {
  const CVeriDatei werk = Werk({{"ZERTIFIZIERUNGSSTELLEN_CODE", "0999"},
                                {"ZERTIFIZIERUNGSSTELLE", "Stelle{{CR}}Bayern"},
                                {"WBK_BEAUFTRAGTER", "K. Weber"},
                                {"WBK_INTERN", "T. Brandl"},
                                {"WBK_INTERN_ADRESSE", "Werkslabor"}});
  const AllgAngabenFelder felder = LoadAllgAngaben("", werk);
  EXPECT_EQ(felder[2], "0999");
  EXPECT_EQ(felder[3], "Stelle{{CR}}Bayern");
  EXPECT_EQ(felder[6], "K. Weber");
  EXPECT_EQ(felder[7], "T. Brandl");
  EXPECT_EQ(felder[8], "Werkslabor");
  EXPECT_EQ(felder[0], "0");
  EXPECT_EQ(LoadAllgAngaben("0||||||", werk)[6], "") << "a confirmed record keeps its empty fields";
}

TEST(ZeugnisAllgAngaben, BoxesKnowTheirFieldsAndStoreKeys) {
  EXPECT_EQ(AllgAngabenFeldDerBox(0), 1);
  EXPECT_EQ(AllgAngabenFeldDerBox(14), 15);
  EXPECT_EQ(AllgAngabenFeldDerBox(15), 19);
  EXPECT_EQ(AllgAngabenSchluessel(0), "ALLGEMEINE_ANGABEN_00");
  EXPECT_EQ(AllgAngabenSchluessel(15), "ALLGEMEINE_ANGABEN_15");
}

TEST(ZeugnisAllgAngaben, AStoredSignatureTextIsSelectedOrPutAtTheTop) {
  std::vector<std::string> items{"Laborleitung / A / ", "Laborleitung / A / B", "Pruefer / X / "};
  EXPECT_EQ(ChooseUnterschrift(items, ""), -1);
  EXPECT_EQ(ChooseUnterschrift(items, "Laborleitung / A / B"), 1) << "the text itself";
  EXPECT_EQ(ChooseUnterschrift(items, "pruefer"), 2) << "else the first item beginning with it";
  EXPECT_EQ(items.size(), 3u);
  EXPECT_EQ(ChooseUnterschrift(items, "Alt / Y / "), 0);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], "Alt / Y / ");
}

TEST(Unterschriftentexte, LinesAreJoinedWithoutTheirSeparators) {
  EXPECT_EQ(JoinUnterschrift({"Laborleitung",
                              "Pr\xFC"
                              "fstelle",
                              ""}),
            "Laborleitung / Pr\xFC"
            "fstelle / ");
  EXPECT_EQ(JoinUnterschrift({"Pr\xFC"
                              "fstelle/Labor",
                              "Abt. [3]", ""}),
            "Pr\xFC"
            "fstelle Labor / Abt. (3) / ");
  const auto zeilen = SplitUnterschrift(
      "Laborleitung / Pr\xFC"
      "fstelle / ");
  EXPECT_EQ(zeilen[0], "Laborleitung");
  EXPECT_EQ(zeilen[1],
            "Pr\xFC"
            "fstelle");
  EXPECT_EQ(zeilen[2], "");
}

TEST(Unterschriftentexte, APastedLineBreakStaysInsideItsText) {
  // An edit of one line keeps the line breaks of a pasted text.
  const std::string text = JoinUnterschrift({"Dr. Meier\r\nLaborleitung",
                                             "Pr\xFC"
                                             "fstelle\nNord",
                                             "Kies\rwerk"});
  EXPECT_EQ(text,
            "Dr. Meier Laborleitung / Pr\xFC"
            "fstelle Nord / Kies werk");
  EXPECT_EQ(ParseUnterschriftentexte(FormatUnterschriftentexte({text})), std::vector<std::string>{text})
      << "the file keeps the whole text";
}

TEST(Unterschriftentexte, TheFileIsReadSortedAndWrittenInListOrder) {
  TempDir dir;
  const std::string path = UnterschriftentextePfad(dir.str());
  EXPECT_EQ(path, dir.str() + "/#daten/#unterschriftentexte");
  WriteBytes(path, "[b / 2 / ]\r\nxyz\r\n[]\r\n[A / 1 / ] Rest\n[c / 3 / ]");
  CUnterschTexte liste(path);
  ASSERT_EQ(liste.Load(), UnterschriftenDatei::Gelesen);
  EXPECT_EQ(liste.texte, (std::vector<std::string>{"A / 1 / ", "b / 2 / ", "c / 3 / "}));

  liste.Neu("neu / / ");
  EXPECT_EQ(liste.texte[0], "neu / / ") << "without a selection at the top";
  liste.auswahl = 2;
  liste.Neu("davor / / ");
  EXPECT_EQ(liste.texte[2], "davor / / ") << "before the selected one";
  EXPECT_EQ(liste.auswahl, 2);
  liste.Aendern(3, "B / 2 / ");
  EXPECT_EQ(liste.texte[3], "B / 2 / ") << "an edited text keeps its place";
  liste.auswahl = -1;
  EXPECT_FALSE(liste.Loeschen());
  liste.auswahl = 0;
  EXPECT_TRUE(liste.Loeschen());
  ASSERT_EQ(liste.Save(), CUnterschTexte::Gespeichert::Ja);
  EXPECT_EQ(ReadBytes(path), "[A / 1 / ]\r\n[davor / / ]\r\n[B / 2 / ]\r\n[c / 3 / ]\r\n");
}

TEST(Unterschriftentexte, AFileThatCannotBeReadIsNeverReplaced) {
  TempDir dir;
  // Missing: an empty list that may be written.
  CUnterschTexte neu(UnterschriftentextePfad(dir.str()));
  fs::create_directories(dir.path() / "#daten");
  EXPECT_EQ(neu.Load(), UnterschriftenDatei::Fehlt);
  neu.Neu("a / b / c");
  EXPECT_EQ(neu.Save(), CUnterschTexte::Gespeichert::Ja);

  // There but unreadable (here a folder in its place): kept.
  const std::string path = dir / "ordner";
  fs::create_directories(path);
  CUnterschTexte liste(path);
  EXPECT_EQ(liste.Load(), UnterschriftenDatei::Unlesbar);
  EXPECT_TRUE(liste.texte.empty());
  EXPECT_EQ(liste.Save(), CUnterschTexte::Gespeichert::Behalten);
  EXPECT_TRUE(fs::is_directory(path));

  // A folder that is missing cannot take the file: the failure is reported.
  CUnterschTexte ohneOrdner(dir / "fehlt/#unterschriftentexte");
  EXPECT_EQ(ohneOrdner.Load(), UnterschriftenDatei::Fehlt);
  EXPECT_EQ(ohneOrdner.Save(), CUnterschTexte::Gespeichert::Fehler);
}

}  // namespace
