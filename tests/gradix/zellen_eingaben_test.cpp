// The small editors of the property cells as data: the value and text
// dialogs, the texts of the chart, the questions and the cleaning of typed
// free text.
#include <gtest/gtest.h>

#include "common/messages.h"
#include "gradix/eigenschaften_liste.h"
#include "gradix/eingabe_dlg_model.h"
#include "gradix/freitext.h"
#include "gradix/texte_grafik_dlg_model.h"
#include "gradix/zellen_fragen.h"

namespace {

TEST(Freitext, SeparatorsOfTheRecordsAreReplaced) {
  EXPECT_EQ(CleanFreitext("a[b]c|d\xBF"
                          "e\r\nf"),
            "a(b)c;d e\r\nf");
  EXPECT_EQ(CleanFreitextZeile("a[b]c|d\xBF"
                               "e\r\nf\ng"),
            "a(b)c;d e f g");
  EXPECT_EQ(CleanFreitextZeile("  0-35 "), "  0-35 ") << "blanks are the caller's";
}

TEST(EingabeDlgModel, ValueAndTextDialogs) {
  EXPECT_EQ(EingabeListenName("UNTERK_KL_D_DURCH_2"), "UNTERKORN_1");
  EXPECT_EQ(EingabeListenName("UNTERK_KL_D"), "UNTERKORN_2");
  EXPECT_EQ(EingabeListenName("UEBERK_GR_D"), "UEBERKORN_1");
  EXPECT_EQ(EingabeListenName("UEBERK_GR_D_MAL_14"), "UEBERKORN_2");
  EXPECT_EQ(EingabeListenName("UEBERK_GR_D_MAL_2"), "UEBERKORN_3");
  EXPECT_EQ(EingabeListenName("SORTENNUMMER"), "");

  struct Fall {
    bool getrimmt;
    const char *zelle, *geladen, *getippt, *gespeichert;
  };
  for (const Fall& f : {Fall{false, " 0-35", " 0-35", " 85|100 ", " 85;100 "},
                        Fall{false, "", "",
                             "[a]\xBF"
                             "b",
                             "(a) b"},
                        Fall{true, "  S 17 ", "S 17", "  S\n18  ", "S 18"}, Fall{true, "x", "x", "   ", ""}}) {
    SCOPED_TRACE(f.zelle);
    CEingabeDlgModel model(f.getrimmt);
    model.LoadFrom(f.zelle);
    EXPECT_EQ(model.text, f.geladen);
    model.text = f.getippt;
    std::string wert;
    model.StoreTo(wert);
    EXPECT_EQ(wert, f.gespeichert);
  }
}

TEST(TexteGrafikDlgModel, TextsAboveAndBelowTheChart) {
  CTexteGrafikDlgModel model;
  std::string wert;
  // Never edited: d/D is proposed; OK stores it and an empty text below.
  model.LoadFrom("", "0/32");
  EXPECT_EQ(model.textOben, "0/32");
  EXPECT_EQ(model.textUnten, "");
  model.StoreTo(wert);
  EXPECT_EQ(wert, "0/32\xBF");

  // Two lines below are joined with "{{CR}}" and open as two lines again.
  model.textUnten = "Zeile 1\nZeile 2\n\n";
  model.StoreTo(wert);
  EXPECT_EQ(wert, "0/32\xBFZeile 1{{CR}}Zeile 2");
  model.LoadFrom(wert, "2/8");
  EXPECT_EQ(model.textOben, "0/32");
  EXPECT_EQ(model.textUnten, "Zeile 1\nZeile 2");

  // Both cleared: a lone 0xBF, opened with both texts empty.
  model.textOben.clear();
  model.textUnten.clear();
  model.StoreTo(wert);
  EXPECT_EQ(wert, "\xBF");
  model.LoadFrom(wert, "0/32");
  EXPECT_EQ(model.textOben, "");
  EXPECT_EQ(model.textUnten, "");

  // A 0xBF typed above would cut the text when it is opened again, a line
  // break would end the material's line: neither reaches the value.
  model.textOben =
      "a\xBF"
      "b\nc";
  model.textUnten = "x|y\xBFz\r\nw";
  model.StoreTo(wert);
  EXPECT_EQ(wert, "a b c\xBFx;y z{{CR}}w");
}

TEST(ZellenFragen, DetermineOnlyQuestion) {
  EXPECT_EQ(NurErmittelnFrage(3), "Istwert/Zustand ermitteln?");
  EXPECT_EQ(NurErmittelnFrage(64), "Texteingabe erm\xF6glichen?");

  MessageCapture capture;
  std::string wert = "alt";
  capture.QueueAnswer(MsgAnswer::Cancel);
  EXPECT_FALSE(FrageNurErmitteln(3, wert));
  EXPECT_EQ(wert, "alt");
  capture.QueueAnswer(MsgAnswer::Yes);
  EXPECT_TRUE(FrageNurErmitteln(64, wert));
  EXPECT_EQ(wert, "||NURERMITTELN|NURERMITTELN|");
  capture.QueueAnswer(MsgAnswer::No);
  EXPECT_TRUE(FrageNurErmitteln(3, wert));
  EXPECT_EQ(wert, "");
  ASSERT_EQ(capture.Messages().size(), 3u);
  const Message& frage = capture.Messages()[1];
  EXPECT_EQ(frage.text, "Texteingabe erm\xF6glichen?");
  EXPECT_EQ(frage.caption, frage.text) << "the question is its own title";
  EXPECT_EQ(frage.icon, MsgIcon::Question);
  EXPECT_EQ(frage.buttons, MsgButtons::YesNoCancel);
}

// The physics list: the heading rows open nothing, the criteria without
// categories ask the question, the others open the category choice.
TEST(ZellenFragen, PhysicsRowsAskWhereTheCriterionHasNoCategories) {
  const CEigenschaftsListe physik(ListeArt::Physik, 1);
  std::vector<int> ohneKriterium, frage;
  for (int row = 0; row < physik.ZeilenAnzahl(); ++row) {
    const EigenschaftsZeile& zeile = physik.Zeile(row);
    EXPECT_EQ(zeile.kriteriumId, row);
    if (!zeile.kriterium)
      ohneKriterium.push_back(row);
    else if (zeile.eigenschaft.empty())
      frage.push_back(row);
  }
  EXPECT_EQ(ohneKriterium, (std::vector<int>{0, 1, 38, 52, 72, 92}));
  EXPECT_EQ(frage, (std::vector<int>{3,  4,  5,  6,  7,  8,  9,  10, 46, 50, 51, 58, 60, 61, 63,
                                     64, 65, 66, 67, 71, 81, 82, 84, 87, 89, 90, 91, 97, 98, 99}));
  EXPECT_EQ(physik.Zeile(2).eigenschaft, "methylenblau");
  EXPECT_EQ(physik.Zeile(36).eigenschaft, "frostversuch");
  EXPECT_EQ(physik.Zeile(62).eigenschaft, "grobeorgbestandteile");
}

}  // namespace
