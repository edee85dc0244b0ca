#include "makepdf/zeugnis_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/recording_canvas.h"
#include "common/text_literal.h"
#include "veri/diagrams/kornsummenlinie_painter.h"

namespace {

// A report of `proben` samples with `zeilen` results each.
ZeugnisInhalt Inhalt(int proben, int zeilen) {
  ZeugnisInhalt inhalt;
  inhalt.titel = "Prüfbericht"_cp;
  inhalt.nummer = "4711/12-TL/24";
  inhalt.labor = {"Werkslabor, Kiesgrubenweg 1, 84030 Ergolding"};
  inhalt.werk = {
      "Grube S\xFC"
      "d",
      "84030 Ergolding"};
  inhalt.auftraggeber = {"Tiefbau Huber GmbH", "Auftraggeber-Nr. 4711"};
  inhalt.vorschrift = "TL Gestein-StB 04/23 / DIN EN 13043";
  inhalt.angaben = {{"Datum", "20.03.2024"}, {"Ort der Probenahme", "Halde 3"}};
  for (int p = 0; p < proben; ++p) {
    ProbenAbschnitt probe;
    probe.labornummer = "23-" + std::to_string(100 + p);
    probe.vorhanden = true;
    probe.material = "2/8 Edelsplitt";
    for (int z = 0; z < zeilen; ++z)
      probe.zeilen.push_back({"Widerstand gegen Zertr\xFCmmerung (Los Angeles-Koeffizient)", "DIN EN 1097-2 Abs. 5",
                              "M.-%", "18 (LA<t>20<n>)", "LA<t>20<n>", "ja"});
    probe.aussage = "Die Probe erf\xFCllt die Anforderungen.";
    inhalt.proben.push_back(std::move(probe));
  }
  inhalt.konformitaet =
      "Die gepr\xFC"
      "ften Proben erf\xFCllen die Anforderungen.";
  inhalt.entscheidungsregel = "Entscheidungsregel: gerundet.";
  inhalt.ortDatum = "Ergolding, 20.03.2024";
  inhalt.unterschriften = {std::vector<std::string>{"Thomas Brandl", "Laborleitung"}, std::vector<std::string>{}};
  inhalt.ende = "Ende des Prüfberichts"_cp;
  return inhalt;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ZeugnisLayout, EveryPageCarriesTheNumberAndItsPlaceAndTheLastOneTheEnd) {
  RecordingCanvas canvas;
  const SeitenFormat format;
  for (int proben : {1, 12}) {
    const auto seiten = LayoutZeugnis(Inhalt(proben, 6), canvas, format);
    const int n = static_cast<int>(seiten.size());
    ASSERT_GE(n, 1);
    if (proben == 12) {
      EXPECT_GE(n, 3) << "a long report flows onto further pages";
    }
    for (int i = 0; i < n; ++i) {
      const auto texts = seiten[static_cast<size_t>(i)].Texte();
      EXPECT_TRUE(Contains(texts, "Prüfbericht Nr. 4711/12-TL/24"_cp)) << "page " << i + 1;
      EXPECT_TRUE(Contains(texts, "Seite " + std::to_string(i + 1) + " von " + std::to_string(n)));
      EXPECT_EQ(Contains(texts, "— Ende des Prüfberichts —"_cp), i == n - 1);
      for (const SeitenElement& e : seiten[static_cast<size_t>(i)].elemente) {
        EXPECT_GE(e.rect.left, format.links - 0.01);
        EXPECT_LE(e.rect.right, format.breite - format.rechts + 0.01);
        EXPECT_GE(e.rect.top, format.oben - 0.01);
        EXPECT_LE(e.rect.bottom, format.hoehe - format.unten + 0.01) << e.text;
      }
    }
    const auto first = seiten[0].Texte();
    EXPECT_TRUE(Contains(first,
                         "Pr\xFC"
                         "fbericht"))
        << "the title";
    EXPECT_TRUE(Contains(first,
                         "Grube S\xFC"
                         "d"));
    EXPECT_TRUE(Contains(first, "Labornummer 23-100"));
    EXPECT_TRUE(Contains(first, "LA20")) << "markup drawn without its tags";
  }
}

TEST(ZeugnisLayout, TheTableHeadIsRepeatedOnEveryPageTheTableRunsOnto) {
  RecordingCanvas canvas;
  const auto seiten = LayoutZeugnis(Inhalt(1, 80), canvas);
  ASSERT_GE(seiten.size(), 3u);
  for (size_t i = 0; i + 1 < seiten.size(); ++i)
    EXPECT_TRUE(Contains(seiten[i].Texte(),
                         "Pr\xFC"
                         "fmerkmal"))
        << "page " << i + 1;
}

// A sample's statement that is the report's is printed once, under the
// heading; a sample with a statement of its own has it printed as well.
// Verdicts are in words.
TEST(ZeugnisLayout, ASamplesStatementIsPrintedOnceAndVerdictsInWords) {
  RecordingCanvas canvas;
  struct Fall {
    int proben;
    bool zweiteFehlt;    // the second lab number is gone from the plant
    bool eigeneAussage;  // the report's statement differs from the first sample's
    int ersteGedruckt;   // how often the first sample's statement is printed
  } faelle[] = {{1, false, false, 1}, {2, false, true, 2}, {2, true, false, 1}};
  for (const Fall& fall : faelle) {
    ZeugnisInhalt inhalt = Inhalt(fall.proben, 1);
    if (fall.zweiteFehlt) {
      inhalt.proben[1] = {};
      inhalt.proben[1].labornummer = "99-999";
      inhalt.proben[1].aussage = "Die Labornummer ist im Werk nicht (mehr) vorhanden.";
    }
    if (!fall.eigeneAussage) inhalt.konformitaet = inhalt.proben[0].aussage;
    inhalt.proben[0].zeilen[0].erfuellt = "nein";
    int gedruckt = 0, fehlt = 0;
    std::string alle;  // a narrow column may wrap the verdict
    for (const auto& seite : LayoutZeugnis(inhalt, canvas))
      for (const std::string& text : seite.Texte()) {
        gedruckt += text == inhalt.proben[0].aussage;
        fehlt += text == "Die Labornummer ist im Werk nicht (mehr) vorhanden.";
        alle += text + " ";
      }
    EXPECT_EQ(gedruckt, fall.ersteGedruckt) << fall.proben << " samples";
    EXPECT_EQ(fehlt, fall.zweiteFehlt ? 1 : 0);
    EXPECT_NE(alle.find("nicht erf\xFCllt"), std::string::npos);
  }
}

TEST(ZeugnisLayout, TextsWrapAtBlanksAndLongWordsAreCut) {
  RecordingCanvas canvas;  // 0.6 x the size per character: 6 pixels at size 10
  Font font;
  font.pixelSize = 10;
  EXPECT_EQ(UmbrechenText(canvas, font, "eins zwei drei", 60), (std::vector<std::string>{"eins zwei", "drei"}));
  EXPECT_EQ(UmbrechenText(canvas, font, "Zertruemmerung", 30), (std::vector<std::string>{"Zertr", "uemme", "rung"}));
  EXPECT_EQ(UmbrechenText(canvas, font, "a\nb", 60), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(UmbrechenText(canvas, font, "", 60), std::vector<std::string>{""});
  EXPECT_EQ(MarkupOhneTags("LA<t>20<n> (F<h>2<n>)"), "LA20 (F2)");
}

// A font that sets neighbouring characters wider than their own widths.
class KerningCanvas : public RecordingCanvas {
 public:
  double TextWidth(std::string_view text) override {
    return RecordingCanvas::TextWidth(text) + (text.size() > 1 ? 0.5 * static_cast<double>(text.size() - 1) : 0);
  }
};

TEST(ZeugnisLayout, ALongWordIsCutIntoFullLinesThatNeverOverflow) {
  std::string word;
  for (int i = 0; i < 5000; ++i) word += static_cast<char>('a' + i % 26);
  Font font;
  font.pixelSize = 10;
  RecordingCanvas plain;
  const auto lines = UmbrechenText(plain, font, "kurz " + word + " danach", 60);
  ASSERT_EQ(lines.size(), 502u);
  EXPECT_EQ(lines.front(), "kurz");
  EXPECT_EQ(lines.back(), "danach");
  std::string joined;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), 10u) << "line " << i;
    joined += lines[i];
  }
  EXPECT_EQ(joined, word);

  // 9 characters take 58 pixels there, 10 would take 64.5.
  KerningCanvas kerned;
  const auto kernedLines = UmbrechenText(kerned, font, word, 60);
  joined.clear();
  for (size_t i = 0; i < kernedLines.size(); ++i) {
    EXPECT_EQ(kernedLines[i].size(), i + 1 < kernedLines.size() ? 9u : 5000u % 9) << "line " << i;
    joined += kernedLines[i];
  }
  EXPECT_EQ(joined, word);
}

TEST(ZeugnisLayout, PaintingDrawsWhatTheLayoutPlaced) {
  RecordingCanvas canvas;
  const auto seiten = LayoutZeugnis(Inhalt(1, 2), canvas);
  RecordingCanvas painted;
  PaintZeugnisSeite(painted, seiten[0]);
  const auto texts = painted.Texts();
  EXPECT_TRUE(Contains(texts, "4711/12-TL/24") || Contains(texts, "Nr. 4711/12-TL/24"));
  EXPECT_TRUE(Contains(texts, "LA")) << "markup runs";
  EXPECT_TRUE(Contains(texts, "20"));
  EXPECT_FALSE(painted.ItemsOf(DrawnItem::Kind::Line).empty());
  EXPECT_FALSE(painted.ItemsOf(DrawnItem::Kind::FillRect).empty()) << "the grey table head";
}

TEST(ZeugnisLayout, TheSieveAnalysisKeepsItsTableTogetherAndPaintsItsChart) {
  ZeugnisInhalt inhalt = Inhalt(1, 2);
  Kornverteilung k;
  k.zeilen = {
      {"< 0.063", "40.0", "4.0", "4.0"}, {"0.063 - 2", "960.0", "96.0", "100"}, {"Summe", "1000.0", "100.0", ""}};
  k.kennwerte = {{"d60 [mm]", "1.234"}};
  auto diagramm = std::make_shared<CLogDia_generic>();
  diagramm->BuildGrid(0.02, 100);
  diagramm->SetKurve("0.063;2", "4;100");
  k.diagramm = diagramm;
  inhalt.proben[0].kornverteilung = k;

  RecordingCanvas canvas;
  const auto seiten = LayoutZeugnis(inhalt, canvas);
  const SeitenElement* chart = nullptr;
  const ZeugnisSeite* seite = nullptr;
  for (const auto& s : seiten)
    for (const auto& e : s.elemente)
      if (e.art == SeitenElement::Art::Diagramm) chart = &e, seite = &s;
  ASSERT_NE(chart, nullptr);
  const SeitenFormat format;
  EXPECT_DOUBLE_EQ(chart->rect.left, format.links);
  EXPECT_DOUBLE_EQ(chart->rect.right, format.breite - format.rechts);
  EXPECT_LE(chart->rect.bottom, format.hoehe - format.unten);

  // The table's rows and the characteristic value are on one page.
  const ZeugnisSeite* tabelle = nullptr;
  for (const auto& s : seiten)
    if (Contains(s.Texte(), "0.063 - 2")) tabelle = &s;
  ASSERT_NE(tabelle, nullptr);
  for (const char* text : {"Korngr\xF6\xDF"
                           "enverteilung",
                           "< 0.063", "960.0", "100", "Summe", "d60 [mm]", "1.234"})
    EXPECT_TRUE(Contains(tabelle->Texte(), text)) << text;

  // Painted on the page: the chart's blue curve, 0.5 mm wide in points, and
  // below the chart its legend, which shows the curve's line too.
  RecordingCanvas painted;
  PaintZeugnisSeite(painted, *seite);
  int blau = 0, blauInDerLegende = 0;
  for (const auto& line : painted.ItemsOf(DrawnItem::Kind::Line))
    if (line.pen == kKornsummenlinieBlau) {
      EXPECT_NEAR(line.penWidth, 0.5 * 72 / 25.4, 1e-9);
      (line.points[0].y < chart->rect.bottom ? blau : blauInDerLegende)++;
    }
  EXPECT_EQ(blau, 1);
  EXPECT_EQ(blauInDerLegende, 1);
  const auto texte = painted.Texts();
  EXPECT_NE(std::find(texte.begin(), texte.end(), "Sieblinie (Messwerte)"), texte.end());
}

TEST(ZeugnisLayout, TheGradingRequirementsAndTheCompositionTableAreTablesUnderTheFractions) {
  ZeugnisInhalt inhalt = Inhalt(1, 0);
  Kornverteilung k;
  k.norm = "DIN EN 933-1";
  k.zeilen = {
      {"< 0.063", "10.0", "1.0", "1.0"}, {"0.063 - 2", "990.0", "99.0", "100"}, {"Summe", "1000.0", "100.0", ""}};
  k.anforderungen = {{"Unterkorn bei d", "2", "0-10", "82", "nicht erf\xFCllt"},
                     {"max. Feinanteile <= 0.063", "0.063", "f<t>1<n>   <=1", "1.0 (f<t>1<n>)", "erf\xFCllt"}};
  k.zusammensetzung = Zusammensetzung{"Werkstypische Kornzusammensetzung 0/32",
                                      {{"Sieb [mm]", "0,5", "1"}, {"Istwert [M.-%]", "12", "20"}},
                                      {{"Siebpaar [mm]", "1/2"}, {"Ist", "10"}}};
  inhalt.proben[0].bemerkung = "feucht angeliefert";
  inhalt.proben[0].kornverteilung = k;

  RecordingCanvas canvas;
  std::vector<std::string> texte;
  for (const auto& seite : LayoutZeugnis(inhalt, canvas))
    for (const std::string& text : seite.Texte()) texte.push_back(text);
  const auto at = [&](const std::string& text) { return std::find(texte.begin(), texte.end(), text) - texte.begin(); };
  for (const char* text : {"Korngr\xF6\xDF"
                           "enverteilung nach DIN EN 933-1",
                           "Anforderungen an die Korngr\xF6\xDF"
                           "enverteilung",
                           "Unterkorn bei d", "0-10", "82",
                           "nicht erf\xFC"
                           "llt",
                           "f1   <=1", "1.0 (f1)", "Werkstypische Kornzusammensetzung 0/32", "0,5", "Istwert [M.-%]",
                           "1/2", "Bemerkung zur Probe:", "feucht angeliefert"})
    EXPECT_TRUE(Contains(texte, text)) << text;
  // In this order: fractions, requirements, composition.
  EXPECT_LT(at("Summe"), at("Unterkorn bei d"));
  EXPECT_LT(at("Unterkorn bei d"), at("Werkstypische Kornzusammensetzung 0/32"));
}

}  // namespace
