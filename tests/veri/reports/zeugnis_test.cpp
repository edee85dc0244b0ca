/*
 * Checks the logic behind the report list, new reports, the cover sheet, the rows of the report
 * dialog and the making of a PDF, without opening a window. Reports are built from plain key and
 * value maps, and tests that write files give them a path in a temporary folder. Messages are
 * caught and, where a question comes, answered from a queue filled beforehand. Drawing goes to a
 * canvas that records it, and the PDF generator and viewer are replaced by functions that note
 * their calls. Texts with \x escapes are Windows-1252, the encoding of the data files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/messages.h"
#include "common/recording_canvas.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/value_list.h"
#include "platform/file_io.h"
#include "tests/support/temp_dir.h"
#include "veri/reports/zeugnis_befund_liste.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/reports/zeugnis_neu.h"
#include "veri/reports/zeugnis_pdf.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The report exists in memory only and has no path. A test that saves it sets the path first or
// uses SaveNewZeugnis, which chooses one.
ZEUGN_ITEM Zeugnis(std::map<std::string, std::string> values) {
  ZEUGN_ITEM item;
  item.values = std::move(values);
  return item;
}

// The third specification has empty norm and material fields, and no test using this catalogue
// gives it an abbreviation, so it shows what stands in for missing texts.
VorschriftListe DreiVorschriften() {
  return {{"0001", "TL A", "EN 1", "Asphalt", ""}, {"0002", "TL B", "EN 2", "Beton", ""}, {"0003", "TL C", "", "", ""}};
}

// Blanks are put around the slashes of the number, and 20240131 is shown as 2024-01-31. The second
// date has only seven characters, so it cannot be split into year, month and day.
TEST(ZeugnisListe, ColumnTextsShowNumbersAndDatesReadably) {
  ZEUGN_ITEM z = Zeugnis({{"NR", "4711/12-#/24"},
                          {"TYP", "1"},
                          {"ZEITPUNKT_ANGELEGT", "20240131"},
                          {"ZEITPUNKT_GEAENDERT", "2024131"},
                          {"TMP_VORSCHRIFTEN", "- BE - "}});
  EXPECT_EQ(ZeugnisSpaltenText(z, 0), "");
  EXPECT_EQ(ZeugnisSpaltenText(z, 1), "4711 / 12-# / 24");
  EXPECT_EQ(ZeugnisSpaltenText(z, 2), "1");
  EXPECT_EQ(ZeugnisSpaltenText(z, 3), "2024-01-31");
  EXPECT_EQ(ZeugnisSpaltenText(z, 4), "2024131") << "a text that is no 8-character date stays as stored";
  EXPECT_EQ(ZeugnisSpaltenText(z, 5), "- BE - ");
}

// A damaged or hostile report file: the list and the messages naming the
// report show no more than a line shows; a save keeps every byte.
TEST(ZeugnisListe, HugeFieldsAreShownCutAndSavedWhole) {
  const std::string huge(3'000'000, 'x');
  // What a line shows of it: its start and an ellipsis.
  std::string cut(kMaxShownChars - 1, 'x');
  // In Windows-1252 the byte 0x85 is the ellipsis. It counts towards the limit, so the shown text
  // is exactly kMaxShownChars long.
  cut += '\x85';
  TempDir dir;
  ZEUGN_ITEM z = Zeugnis({{"NR", huge}, {"TMP_VORSCHRIFTEN", huge}});
  z.path = dir / "#1.zeugn";
  // Compared with == inside EXPECT_TRUE, because a failing EXPECT_EQ would print the huge texts.
  EXPECT_TRUE(ZeugnisSpaltenText(z, 1) == cut);
  EXPECT_TRUE(ZeugnisSpaltenText(z, 5) == cut);
  const std::string bericht =
      "Der Pr\xFC"
      "fbericht " +
      cut;
  // rfind with start position 0 can match only at the very beginning, so this checks that the
  // message starts with the cut name.
  EXPECT_EQ(ZeugnisNichtGespeichertText(z).rfind(bericht + " konnte nicht gespeichert", 0), 0u);
  EXPECT_EQ(ZeugnisNichtGeloeschtText(z).rfind(bericht + " konnte nicht gel\xF6scht", 0), 0u);
  ASSERT_TRUE(SaveZeugnis(z));
  // A saved file has one key=value line for each entry, ending in CR LF, and two empty lines at
  // its end.
  EXPECT_TRUE(ReadBytes(z.path) == "NR=" + huge + "\r\nTMP_VORSCHRIFTEN=" + huge + "\r\n\r\n\r\n");
}

// The sort parameter is the column number for descending order and the column number plus 100 for
// ascending order, so 101 sorts column 1 upwards.
TEST(ZeugnisListe, EachColumnSortsAscendingThenDescending) {
  std::vector<ZEUGN_ITEM> items = {Zeugnis({{"NR", "b"}, {"ZEITPUNKT_ANGELEGT", "20240102"}}),
                                   Zeugnis({{"NR", "C"}, {"ZEITPUNKT_ANGELEGT", "20240101"}}),
                                   Zeugnis({{"NR", "a"}, {"ZEITPUNKT_ANGELEGT", "20240103"}})};
  auto order = [&](int parameter) {
    // Each call sorts the result of the call before it. No two numbers or dates are equal here, so
    // that does not influence the expected order.
    std::stable_sort(items.begin(), items.end(),
                     [&](const ZEUGN_ITEM& x, const ZEUGN_ITEM& y) { return CompareZeugnItems(x, y, parameter) < 0; });
    std::string text;
    for (const auto& item : items) text += item.GetValue("NR");
    return text;
  };
  ZeugnisSortierung sortierung;
  EXPECT_EQ(sortierung.Klick(1), 101);
  EXPECT_EQ(order(101), "abC") << "letters without regard to case";
  EXPECT_EQ(sortierung.Klick(1), 1);
  EXPECT_EQ(order(1), "Cba");
  EXPECT_EQ(sortierung.Klick(3), 103) << "each column keeps its own turn";
  // By date the order is C (1 January), b (2 January), a (3 January), which happens to spell the
  // same as the descending sort by number.
  EXPECT_EQ(order(103), "Cba");
  // Column 1 was last sorted descending, so its next click gives ascending again, although column
  // 3 was clicked in between.
  EXPECT_EQ(sortierung.Klick(1), 101);
  EXPECT_EQ(CompareZeugnItems(items[0], items[1], 0), 0) << "column 0 compares as equal";
  // The missing number compares as an empty text and therefore comes before "x" in ascending
  // order.
  EXPECT_EQ(CompareZeugnItems(Zeugnis({}), Zeugnis({{"NR", "x"}}), 101), -1) << "a missing key is empty";
}

TEST(ZeugnisListe, ANewReportIsWrittenWithItsFiveKeys) {
  TempDir dir;
  auto z = NewZeugnis("4711/12-#/24", "230103080000", "[0001=TL]", "20240315", dir / "#240315101010.zeugn");
  ASSERT_TRUE(z->Save());
  // The given date goes into both time stamps, TYP is 1 without being passed in, and the keys are
  // written in alphabetical order.
  EXPECT_EQ(ReadBytes(z->path),
            "NR=4711/12-#/24\r\nTYP=1\r\nVERI_ID=230103080000\r\nVORSCHRIFTENKUERZEL=[0001=TL]\r\n"
            "ZEITPUNKT_ANGELEGT=20240315\r\nZEITPUNKT_GEAENDERT=20240315\r\n\r\n\r\n");
  EXPECT_EQ(HeutigesDatumText().size(), 8u);
  EXPECT_TRUE(IsDatum8(HeutigesDatumText()));
}

// Deleting means renaming the file to its own name plus .DELETED. A report without a file counts
// as deleted, since there is nothing left to move.
TEST(ZeugnisListe, DeletingMovesTheFileAndAFailedMoveIsTold) {
  TempDir dir;
  ZEUGN_ITEM z = Zeugnis({{"NR", "1/2-#/24"}});
  EXPECT_EQ(ZeugnisLoeschenFrage(z),
            "Wollen Sie den Prüfbericht ...\n\n   1/2-#/24\n\n            ...wirklich löschen?"_cp);
  EXPECT_TRUE(MoveZeugnisToDeleted(z)) << "a report without a file";
  z.path = dir / "#a.zeugn";
  EXPECT_TRUE(MoveZeugnisToDeleted(z)) << "a file that is gone already";

  WriteBytes(z.path, "neu");
  WriteBytes(z.path + ".DELETED", "alt");
  EXPECT_TRUE(MoveZeugnisToDeleted(z));
  EXPECT_FALSE(fs::exists(z.path));
  EXPECT_EQ(ReadBytes(z.path + ".DELETED"), "neu") << "an older deleted file is replaced";

  WriteBytes(z.path, "neu");
  fs::remove(z.path + ".DELETED");
  // Writing a file below that name makes it a folder that is not empty, which a rename cannot
  // replace. The report file must then stay where it is.
  WriteBytes(z.path + ".DELETED/x", "");
  EXPECT_FALSE(MoveZeugnisToDeleted(z)) << "a folder in the way";
  EXPECT_TRUE(fs::exists(z.path));
  EXPECT_NE(ZeugnisNichtGeloeschtText(z).find("konnte nicht gel\xF6scht werden"), std::string::npos);
  EXPECT_NE(ZeugnisNichtGespeichertText(z).find("konnte nicht gespeichert werden"), std::string::npos);
}

TEST(ZeugnisListe, ASavedReportIsWrittenAndAFailedSaveIsToldKeepingTheChange) {
  TempDir dir;
  MessageCapture messages;
  ZEUGN_ITEM z = Zeugnis({{"NR", "7"}, {"VERI_ID", "W1"}});
  z.path = dir / "#1.zeugn";
  EXPECT_TRUE(SaveZeugnis(z));
  EXPECT_EQ(ReadBytes(z.path), "NR=7\r\nVERI_ID=W1\r\n\r\n\r\n");
  EXPECT_TRUE(messages.Empty());

  // The folder "fehlt" does not exist, so the file cannot be written. The changed number must
  // survive in memory all the same.
  z.path = dir / "fehlt/#2.zeugn";
  z.values["NR"] = "8";
  EXPECT_FALSE(SaveZeugnis(z));
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_EQ(messages.Texts()[0], ZeugnisNichtGespeichertText(z));
  EXPECT_EQ(z.GetValue("NR"), "8");

  ZEUGN_ITEM neu = Zeugnis({{"NR", "9"}});
  // SaveNewZeugnis takes only a folder and sets the path in the report itself. The failed attempt
  // adds the second message; the later one in an existing folder adds none.
  EXPECT_FALSE(SaveNewZeugnis(neu, dir / "fehlt"));
  EXPECT_EQ(messages.Texts().size(), 2u);
  ASSERT_TRUE(SaveNewZeugnis(neu, dir.str()));
  EXPECT_EQ(ReadBytes(neu.path), "NR=9\r\n\r\n\r\n");
  EXPECT_EQ(messages.Texts().size(), 2u);
}

// A report is saved up to the size its readers take (veri's list, the report
// generator) and not beyond: a report one byte larger is refused with its
// size, its file left byte for byte as it was, the change kept until the
// program ends.
TEST(ZeugnisListe, AReportLargerThanItsReadersTakeIsRefusedWithItsSize) {
  TempDir dir;
  MessageCapture messages;
  ZEUGN_ITEM z = Zeugnis({{"NR", "7"}, {"VERI_ID", "W1"}, {"V_0001_DB_BEMERKUNG", ""}});
  z.path = dir / "#1.zeugn";
  ASSERT_TRUE(SaveZeugnis(z));
  const std::string gespeichert = ReadBytes(z.path);
  // An empty remark is not written to the file, so the length of its key and line end is added by
  // hand. The sum is the size of the file before the first character of the remark.
  const std::size_t ohne = gespeichert.size() + std::string("V_0001_DB_BEMERKUNG=\r\n").size();
  const std::size_t grenze = platform::kSharedDataFile.largest;

  // The file would be one byte too large. With a limit of 100 and 60 bytes without the text, 100 -
  // 60 + 1 gives 41 characters and a file of 101 bytes.
  z.values["V_0001_DB_BEMERKUNG"] = std::string(grenze - ohne + 1, 'x');
  EXPECT_TRUE(z.IsTooLargeToSave());
  EXPECT_FALSE(SaveZeugnis(z));
  EXPECT_EQ(ReadBytes(z.path), gespeichert) << "the file as it was";
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_EQ(messages.Texts()[0],
            "Der Pr\xFC"
            "fbericht 7 kann nicht gespeichert werden: seine Datei w\xE4re mit mehr als 33,5 MB gr\xF6\xDF"
            "er, als die Programme einen Pr\xFC"
            "fbericht lesen.\n\nBitte k\xFCrzen Sie lange Texte des Pr\xFC"
            "fberichts (Bemerkungen, Beurteilungen, Verteiler) oder nehmen Sie Labornummern aus ihm heraus.\n\nDie "
            "Datei \"" +
                z.path + "\" bleibt, wie sie war.\n\nDie \xC4nderungen sind nur bis zum Programmende erhalten.");
  EXPECT_EQ(z.GetValue("V_0001_DB_BEMERKUNG").size(), grenze - ohne + 1) << "kept";
  // A copy without a path goes through the saving of new reports, which has to refuse the same
  // size.
  ZEUGN_ITEM neu = z;
  neu.path.clear();
  EXPECT_FALSE(SaveNewZeugnis(neu, dir.str()));
  EXPECT_EQ(messages.Texts().size(), 2u);
  // The only entry in the folder is the report saved at the start, so the refused attempts have
  // left no partly written file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no new file";

  // One character less brings the file exactly to the limit, which is still allowed.
  z.values["V_0001_DB_BEMERKUNG"].pop_back();
  EXPECT_FALSE(z.IsTooLargeToSave());
  ASSERT_TRUE(SaveZeugnis(z)) << "as large as its readers take";
  EXPECT_EQ(fs::file_size(z.path), grenze);
  EXPECT_EQ(messages.Texts().size(), 2u);
}

// Each specification of the catalogue gives one entry followed by a blank: its abbreviation if the
// report covers it, otherwise a hyphen. In the second case 0001 gives TL, 0002 has the value 0 and
// gives the hyphen, and 0003 has no abbreviation and gives 3. The value " 1" does not count as
// covered, because it is not exactly 1.
TEST(ZeugnisListe, TmpVorschriftenNamesTheCoveredSpecifications) {
  const VorschriftListe katalog = DreiVorschriften();
  struct {
    std::map<std::string, std::string> values;
    const char* expected;
  } cases[] = {
      {{{"VORSCHRIFTENKUERZEL", "[0002=BE]"}, {"V_0002_ZEUGNISODERBEFUND", "1"}}, "- BE - "},
      {{{"VORSCHRIFTENKUERZEL", "[0001=TL][0002=BE]"},
        {"V_0001_ZEUGNISODERBEFUND", "2"},
        {"V_0002_ZEUGNISODERBEFUND", "0"},
        {"V_0003_ZEUGNISODERBEFUND", "1"}},
       "TL - 3 "},
      {{{"V_0001_ZEUGNISODERBEFUND", " 1"}}, "- - - "},
      {{}, "- - - "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTmpVorschriften(Zeugnis(c.values), katalog), c.expected);
}

TEST(ZeugnisNeu, TheReportNumberIsComposedFromClientNumberAndYear) {
  // The client number, the trimmed report number and the last two digits of the year are put
  // together around a # that later gives way to the abbreviation. A blank report number gives no
  // result at all, while a missing client number leaves its place empty.
  EXPECT_EQ(ComposeZeugnisNummer("4711", "12", "2024"), "4711/12-#/24");
  EXPECT_EQ(ComposeZeugnisNummer("4711", "  12 \t", "2024"), "4711/12-#/24");
  EXPECT_EQ(ComposeZeugnisNummer("4711", "  ", "2024"), "");
  EXPECT_EQ(ComposeZeugnisNummer("", "12", "2024"), "/12-#/24");

  CZeugnNeu neu(
      "4711|Grube S\xFC"
      "d GmbH|Weg 1|12345|Ort|t",
      2024);
  // The years offered are the one before, the given one and the one after, with the given year
  // preselected. Index 2 further down therefore means 2025 and ends the number in /25.
  EXPECT_EQ(neu.jahre, (std::vector<std::string>{"2023", "2024", "2025"}));
  EXPECT_EQ(neu.jahrIndex, 1);
  EXPECT_EQ(neu.auftraggeberNummer, "4711");
  EXPECT_EQ(neu.auftraggeberAnzeige,
            "Grube S\xFC"
            "d GmbH\r\nWeg 1\r\n12345 Ort\r\n");
  EXPECT_FALSE(neu.CanSchliessen());
  neu.nummer = "12";
  neu.jahrIndex = 2;
  // Setting the fields directly does not change the composed number, so it has to be updated by
  // this call. SetAuftraggeber does that by itself.
  neu.UpdateNummer();
  EXPECT_EQ(neu.zeugnisNummer, "4711/12-#/25");
  EXPECT_TRUE(neu.CanSchliessen());
  neu.SetAuftraggeber("1001|Huber|||");
  EXPECT_EQ(neu.zeugnisNummer, "1001/12-#/25") << "a chosen client renumbers at once";
}

// StoreDeckblatt compares the dialog's data with the report and returns whether something was
// changed. Only then does it set the date of change.
TEST(Deckblatt, OnlyAConfirmedChangeIsStored) {
  ZEUGN_ITEM ohneDatum = Zeugnis({{"DB_TEILNEHMER", "Weber"}, {"ZEITPUNKT_GEAENDERT", "20240101"}});
  DeckblattDaten daten = LoadDeckblatt(ohneDatum, "20240601");
  EXPECT_EQ(daten.teilnehmer, "Weber");
  EXPECT_EQ(daten.ort, "");
  EXPECT_EQ(daten.datum, "20240601") << "without a date the dialog offers today";
  // The report had no date and the dialog proposed today's, so confirming it unchanged still
  // differs from what is stored.
  EXPECT_TRUE(StoreDeckblatt(ohneDatum, daten, "20240601")) << "confirming today's date stores it";
  EXPECT_EQ(ohneDatum.GetValue("DB_DATUM"), "20240601");
  EXPECT_EQ(ohneDatum.GetValue("ZEITPUNKT_GEAENDERT"), "20240601");

  ZEUGN_ITEM mitDatum = Zeugnis({{"DB_DATUM", "20240229"}, {"DB_PROBENAHMEORT", "Halde"}});
  daten = LoadDeckblatt(mitDatum, "20240601");
  EXPECT_EQ(daten.datum, "20240229");
  EXPECT_FALSE(StoreDeckblatt(mitDatum, daten, "20240601")) << "nothing changed";
  EXPECT_EQ(mitDatum.GetValue("ZEITPUNKT_GEAENDERT"), "");
  daten.ort = "Band 2";
  EXPECT_TRUE(StoreDeckblatt(mitDatum, daten, "20240601"));
  EXPECT_EQ(mitDatum.GetValue("DB_PROBENAHMEORT"), "Band 2");

  // The texts fail for different reasons: 2023 had no 29 February, one has only seven characters,
  // two have eight characters that are not all digits, and the last has a month 13.
  for (const char* text : {"20230229", "2024013", "2024-1-1", "abcdefgh", "20241301"})
    EXPECT_FALSE(IsDatum8(text)) << text;
  // A stored date that does not exist is treated like a missing one, so today's date is offered.
  EXPECT_EQ(LoadDeckblatt(Zeugnis({{"DB_DATUM", "20241301"}}), "20240601").datum, "20240601");
}

TEST(ZeugnisBefundListe, RowsKindsActionsAndColours) {
  ZEUGN_ITEM z = Zeugnis({{"NR", "4711/12-#/24"},
                          {"VORSCHRIFTENKUERZEL", "[0001=TL][0002=BE]"},
                          {"V_0001_ZEUGNISODERBEFUND", "1"},
                          {"V_0002_ZEUGNISODERBEFUND", "2"},
                          {"V_0003_ZEUGNISODERBEFUND", "0"}});
  // Every specification of the catalogue gets a row, whether the report covers it or not, and the
  // # in the number is replaced for each row.
  auto zeilen = BuildZeugnisDlgZeilen(z, DreiVorschriften());
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[0].nummer, "4711/12-TL/24");
  EXPECT_EQ(zeilen[1].vorschrift, "TL B / EN 2 / Beton");
  EXPECT_EQ(zeilen[2].nummer, "4711/12-3/24") << "the id without leading zeros stands for a missing abbreviation";
  EXPECT_EQ(zeilen[2].id, "0003");

  EXPECT_EQ(GetZeilenArt("1"), ZeilenArt::Z);
  EXPECT_EQ(GetZeilenArt("2"), ZeilenArt::B);
  // The value is compared as a whole: a blank in front of the 1 or an unknown digit makes the row
  // a U row.
  for (const char* wert : {"0", "", " 1", "3"}) EXPECT_EQ(GetZeilenArt(wert), ZeilenArt::U) << wert;

  EXPECT_EQ(GetZeugnisDlgAktion(zeilen[0], kSpalteErstellen), ZeugnisDlgAktion::Erstellen);
  EXPECT_EQ(GetZeugnisDlgAktion(zeilen[1], kSpalteOeffnen), ZeugnisDlgAktion::Ansehen);
  EXPECT_EQ(GetZeugnisDlgAktion(zeilen[2], kSpalteEinstellungen), ZeugnisDlgAktion::Einstellungen);
  // The action depends on column and row kind together: the settings can be opened from a U row,
  // creating and viewing cannot.
  EXPECT_EQ(GetZeugnisDlgAktion(zeilen[2], kSpalteErstellen), ZeugnisDlgAktion::Keine) << "U rows have no PDF";
  EXPECT_EQ(GetZeugnisDlgAktion(zeilen[2], kSpalteOeffnen), ZeugnisDlgAktion::Keine);
  EXPECT_EQ(GetZeugnisDlgAktion(zeilen[0], kSpalteNr), ZeugnisDlgAktion::Keine);

  const Color highlight{0, 0, 255};
  EXPECT_EQ(GetZeilenFarbe(ZeilenArt::Z, false, highlight), (Color{191, 255, 191}));
  EXPECT_EQ(GetZeilenFarbe(ZeilenArt::Z, true, highlight), (Color{0, 80, 0}));
  EXPECT_EQ(GetZeilenFarbe(ZeilenArt::B, false, highlight), (Color{255, 191, 255}));
  EXPECT_EQ(GetZeilenFarbe(ZeilenArt::B, true, highlight), (Color{128, 0, 0}));
  // The highlight colour passed in is used only for selected U rows. Selected Z and B rows keep
  // dark colours of their own, so their kind can still be told.
  EXPECT_EQ(GetZeilenFarbe(ZeilenArt::U, false, highlight), kWhite);
  EXPECT_EQ(GetZeilenFarbe(ZeilenArt::U, true, highlight), highlight);
  EXPECT_EQ(std::string(GetZeugnisDlgSpalte(kSpalteOeffnen).header),
            "\xD6"
            "ffnen");
  // The id is carried as a column of its own, and its width of 0 keeps it out of sight.
  EXPECT_EQ(GetZeugnisDlgSpalte(kSpalteId).width, 0);
}

TEST(ZeugnisBefundListe, ButtonCellsAreDrawnOnlyWhereTheyAct) {
  const RectF cell{100, 0, 190, 20};
  // Returns the whole canvas, not only the texts, so that the filled areas and positions can be
  // checked too.
  auto texts = [&](const ZeugnisDlgZeile& zeile, int column) {
    RecordingCanvas canvas;
    DrawZeugnisDlgZelle(canvas, zeile, column, cell, false, {0, 0, 255}, kWhite);
    return canvas;
  };
  // The fields are number, specification, stored kind and id. The empty kind in the next line
  // makes that one a U row.
  ZeugnisDlgZeile z{"1/2-TL/24", "TL", "1", "0001"};
  ZeugnisDlgZeile u{"1/2-#/24", "TL", "", "0002"};

  RecordingCanvas erstellen = texts(z, kSpalteErstellen);
  ASSERT_EQ(erstellen.Texts(), std::vector<std::string>{"Erstellen"});
  auto fills = erstellen.ItemsOf(DrawnItem::Kind::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].pen, (Color{191, 255, 191})) << "the row colour first";
  EXPECT_EQ(fills[1].pen, (Color{191, 191, 191})) << "then the button";
  // The cell runs from 100 to 190. With 6 pixels left free on both sides, the button runs from 106
  // to 184.
  EXPECT_EQ(fills[1].points[0].x, 106) << "6 pixels in from the left";
  EXPECT_EQ(fills[1].points[1].x, 184);

  // An empty text is still drawn for the cell, so the recorded list has one entry and is not
  // empty.
  EXPECT_EQ(texts(u, kSpalteErstellen).Texts(), std::vector<std::string>{""}) << "U: no button";
  EXPECT_EQ(texts(u, kSpalteEinstellungen).Texts(), std::vector<std::string>{"Einstellungen"});
  EXPECT_EQ(texts(z, kSpalteOeffnen).Texts(), std::vector<std::string>{"Ansehen"});
  EXPECT_EQ(texts(z, kSpalteZbu).Texts(), std::vector<std::string>{"Z"});
  EXPECT_EQ(texts(u, kSpalteZbu).Texts(), std::vector<std::string>{"U"});
  // Plain text starts 3 pixels inside the cell, at 103.
  EXPECT_EQ(texts(z, kSpalteNr).ItemsOf(DrawnItem::Kind::TextInRect)[0].points[0].x, 103);
}

// Number and plant name are joined by an underscore. Slashes, backslashes, colons and blanks
// become one underscore each, so "Werk: Nord" turns into "Werk__Nord". With no separators left,
// "../x" and ".." can no longer lead into another folder and give ".._x_...pdf".
TEST(ZeugnisPdf, TheNameSpellsOutUmlautsAndReplacesSeparators) {
  struct {
    const char* nummer;
    const char* werk;
    const char* expected;
  } cases[] = {
      {"4711/12-TL/24",
       "Grube S\xFC"
       "d",
       "4711_12-TL_24_Grube_Sued.pdf"},
      {"1/2-#/24", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "1_2-#_24_AeOeUeaeoeuess.pdf"},
      {"1/2",
       "Werk: Nord\\S\xFC"
       "d",
       "1_2_Werk__Nord_Sued.pdf"},
      {"../x", "..", ".._x_...pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPdfName(c.nummer, c.werk), c.expected);
}

TEST(ZeugnisPdf, TheShellScriptRepeatsTheCallWithEachArgumentQuoted) {
  const auto aufruf = MakePdfAufruf("/opt/gravimo/makepdf", "/daten/#daten/#zeugnisse/#1.zeugn", "0002",
                                    "O'Brien S\xFC"
                                    "d.pdf");
  ASSERT_EQ(aufruf.size(), 4u);
  // The name arrives as Windows-1252 and leaves as UTF-8, the encoding of this source file and its
  // plain literals.
  EXPECT_EQ(aufruf[3], "O'Brien Süd.pdf") << "file-system text";
  // Within single quotes the shell has no escape, so an apostrophe ends the quoted text, is
  // written as \' outside it and starts a new one: O'Brien becomes 'O'\''Brien'.
  EXPECT_EQ(MakePdfShText(aufruf),
            "#!/bin/sh\n"
            "# Der letzte Aufruf des Berichtsgenerators durch veri, zum Nachvollziehen von Hand.\n"
            "cd \"$(dirname \"$0\")\" || exit 1\n"
            "'/opt/gravimo/makepdf' '/daten/#daten/#zeugnisse/#1.zeugn' '0002' 'O'\\''Brien Süd.pdf'\n");
}

// Runs the PDF creation with a generator that is only pretended. A test sets lauf_, meldung_ and
// leavesPdf_ to decide how the run ends, what it says and whether a file appears, then reads
// calls_ and opened_ to see what was started.
class ZeugnisPdfTest : public ::testing::Test {
 protected:
  ZeugnisPdfTest() {
    erzeugung_.dataPath = dir_.str();
    erzeugung_.installPath = "/opt/gravimo";
    erzeugung_.werkName =
        "Grube S\xFC"
        "d";
    erzeugung_.run = [this](const std::vector<std::string>& aufruf) {
      calls_.push_back(aufruf);
      // The file is written under a fixed name and not under the one in the call, so tests that
      // need the PDF keep the number and plant name set here.
      if (leavesPdf_) WriteBytes(dir_ / "4711_12-TL_24_Grube_Sued.pdf", "%PDF neu");
      return GeneratorEnde(lauf_, meldung_);
    };
    erzeugung_.open = [this](const std::string& path) {
      opened_.push_back(path);
      return true;
    };
  }
  // The two switches stand for the commands: true and true creates and opens, true and false
  // creates only, false and true only shows what is there.
  PdfErgebnis Create(bool create, bool open) {
    return erzeugung_.CreateZeugnisPdf("0002", "4711/12-TL/24", "/z/#1.zeugn", create, open);
  }
  std::string Pdf() const { return dir_ / "4711_12-TL_24_Grube_Sued.pdf"; }

  TempDir dir_;
  MessageCapture messages_;
  CZeugnisPdfErzeugung erzeugung_;
  std::vector<std::vector<std::string>> calls_;
  std::vector<std::string> opened_;
  GeneratorLauf lauf_ = GeneratorLauf::Beendet;
  std::string meldung_;
  bool leavesPdf_ = true;
};

TEST_F(ZeugnisPdfTest, ErstellenRunsTheGeneratorInTheDataFolderAndOpensThePdf) {
  EXPECT_EQ(Create(true, true), PdfErgebnis::Fertig);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0],
            (std::vector<std::string>{"/opt/gravimo/makepdf", "/z/#1.zeugn", "0002", "4711_12-TL_24_Grube_Sued.pdf"}));
  // The viewer gets the full path, while the generator above gets only the file name and writes it
  // into the data folder.
  EXPECT_EQ(opened_, std::vector<std::string>{Pdf()});
  EXPECT_EQ(ReadBytes(dir_ / "makepdf.sh"), MakePdfShText(calls_[0]));
  // The script is meant to be started by hand, so its owner must be allowed to execute it.
  EXPECT_TRUE((fs::status(dir_ / "makepdf.sh").permissions() & fs::perms::owner_exec) != fs::perms::none);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(ZeugnisPdfTest, AnExistingPdfIsReplacedOnlyWhenTheUserSaysYes) {
  WriteBytes(Pdf(), "%PDF alt");
  messages_.QueueAnswer(MsgAnswer::No);
  EXPECT_EQ(Create(true, true), PdfErgebnis::NichtUeberschrieben);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0],
            "Die PDF-Datei 4711_12-TL_24_Grube_Sued.pdf existiert schon\nSoll sie \xFC"
            "berschrieben werden ?\n");
  EXPECT_EQ(messages_.Messages()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ReadBytes(Pdf()), "%PDF alt") << "untouched";
  // The question comes before everything else: after a No there is no run, no script and no
  // viewer.
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(opened_.empty()) << "and not opened";
  EXPECT_FALSE(fs::exists(dir_ / "makepdf.sh"));

  messages_.QueueAnswer(MsgAnswer::Yes);
  EXPECT_EQ(Create(true, true), PdfErgebnis::Fertig);
  EXPECT_EQ(ReadBytes(Pdf()), "%PDF neu");
  EXPECT_EQ(opened_.size(), 1u);

  // "Alle Erzeugen": replaced without a question, nothing opened.
  WriteBytes(Pdf(), "%PDF alt");
  EXPECT_EQ(Create(true, false), PdfErgebnis::Fertig);
  EXPECT_EQ(ReadBytes(Pdf()), "%PDF neu");
  // The two messages are the questions asked before, so this replacement was made without one.
  EXPECT_EQ(messages_.Texts().size(), 2u);
  EXPECT_EQ(opened_.size(), 1u);
}

// Goes through the possible ends of a run one after the other. The messages add up over the whole
// test, so each count also shows that the step before it said nothing further.
TEST_F(ZeugnisPdfTest, FailuresAreToldOnceAndNothingIsOpened) {
  // The generator could not be started: the runner has told the user.
  lauf_ = GeneratorLauf::NichtGestartet;
  leavesPdf_ = false;
  EXPECT_EQ(Create(true, true), PdfErgebnis::NichtGestartet);
  EXPECT_TRUE(messages_.Empty());
  EXPECT_TRUE(opened_.empty());

  lauf_ = GeneratorLauf::Zeitueberschreitung;
  EXPECT_EQ(Create(true, true), PdfErgebnis::Abgebrochen);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("nach 2 Minuten nicht fertig geworden"), std::string::npos);

  lauf_ = GeneratorLauf::Abgebrochen;
  EXPECT_EQ(Create(true, true), PdfErgebnis::Abgebrochen);
  EXPECT_EQ(messages_.Texts().size(), 1u) << "the user who cancelled needs no message";

  lauf_ = GeneratorLauf::Beendet;
  // The generator ended normally but left no file. The result is judged by the file, not by the
  // end of the run alone.
  EXPECT_EQ(Create(true, true), PdfErgebnis::KeinePdf);
  ASSERT_EQ(messages_.Texts().size(), 2u);
  EXPECT_EQ(messages_.Texts()[1],
            "Die PDF-Datei 4711_12-TL_24_Grube_Sued.pdf konnte nicht erstellt werden bitte contaktieren sie den "
            "Hersteller\n");
  EXPECT_TRUE(opened_.empty());

  // An old PDF that cannot be deleted.
  WriteBytes(Pdf() + "/x", "");
  // The PDF's name now belongs to a folder with content, which cannot be deleted as a file.
  // Opening is switched off, so no question about overwriting comes first.
  EXPECT_EQ(Create(true, false), PdfErgebnis::NichtLoeschbar);
  ASSERT_EQ(messages_.Texts().size(), 3u);
  EXPECT_NE(messages_.Texts()[2].find("Vermutlich ist eine vorherige Version in einem PDF-Reader geladen."),
            std::string::npos);
  // The four calls belong to the four attempts before. The old file is removed before the
  // generator is started, so this attempt ended without a run.
  EXPECT_EQ(calls_.size(), 4u) << "the generator did not run again";
}

// The generator says why it made no PDF (which file it could not read):
// told below the message, without the program's name.
TEST_F(ZeugnisPdfTest, WhatTheGeneratorSaidIsToldWhereItMadeNoPdf) {
  leavesPdf_ = false;
  // From the raw output, the line in front of the program's own message, the program name and the
  // last line break are dropped, and the UTF-8 bytes C3 BC become the single byte FC of
  // Windows-1252.
  meldung_ = GeneratorMeldung(
      "QStandardPaths: XDG_RUNTIME_DIR not set\n"
      "makepdf: Die Auftraggeberadressen \"/d/#daten/#auftraggeberadressen\" konnten nicht gelesen werden: die "
      "Datei ist ein Ordner, keine Datei.\n\nDer Pr\xC3\xBC"
      "fbericht nennt den Auftraggeber Nr. 4711.\n");
  EXPECT_EQ(meldung_,
            "Die Auftraggeberadressen \"/d/#daten/#auftraggeberadressen\" konnten nicht gelesen werden: die Datei ist "
            "ein Ordner, keine Datei.\n\nDer Pr\xFC"
            "fbericht nennt den Auftraggeber Nr. 4711.");
  EXPECT_EQ(Create(true, true), PdfErgebnis::KeinePdf);
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0],
            "Die PDF-Datei 4711_12-TL_24_Grube_Sued.pdf konnte nicht erstellt werden bitte contaktieren sie den "
            "Hersteller\n\nDer Berichtsgenerator meldet:\n" +
                meldung_);
  EXPECT_TRUE(opened_.empty());
}

// A missing PDF is no error when only viewing was asked for: the result is Fertig, with no message
// and no call of the viewer.
TEST_F(ZeugnisPdfTest, AnsehenOpensOnlyAPdfThatIsThere) {
  EXPECT_EQ(Create(false, true), PdfErgebnis::Fertig);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(messages_.Empty());
  WriteBytes(Pdf(), "%PDF");
  EXPECT_EQ(Create(false, true), PdfErgebnis::Fertig);
  EXPECT_EQ(opened_, std::vector<std::string>{Pdf()});
}

// A tab is not replaced by an underscore as a blank would be. The whole name is refused before the
// generator is called, and the user is told.
TEST_F(ZeugnisPdfTest, ANameWithControlCharactersFromTheFilesIsNeverUsed) {
  erzeugung_.werkName =
      "Grube\tS\xFC"
      "d";
  EXPECT_EQ(Create(true, true), PdfErgebnis::KeinePdf);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(opened_.empty());
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_NE(messages_.Texts()[0].find("kann nicht erstellt werden: der Name ist kein Dateiname."), std::string::npos);
}

// The # is replaced by the abbreviation listed for the id, or by the id without its leading zeros,
// so 0007 gives 7. A number without a # stays as it is. The stored kind is handed back unchanged,
// and a missing one is empty.
TEST(ZeugnisListe, ReportNumberAndFindings) {
  StringMap zeugnis{
      {"NR", "12/7-#/23"}, {"VORSCHRIFTENKUERZEL", "[0001=TLG][0002=SoB]"}, {"V_0002_ZEUGNISODERBEFUND", "Befund"}};
  EXPECT_EQ(FormatZeugnisNummer(zeugnis, "0002"), "12/7-SoB/23");
  EXPECT_EQ(FormatZeugnisNummer(zeugnis, "0007"), "12/7-7/23");
  EXPECT_EQ(FormatZeugnisNummer({{"NR", "12/7/23"}}, "0002"), "12/7/23");
  EXPECT_EQ(GetZeugnisOderBefund(zeugnis, "0002"), "Befund");
  EXPECT_EQ(GetZeugnisOderBefund(zeugnis, "0001"), "");
}

}  // namespace
