#include "veri/procedures/pcdlg_ja_nein_model.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"
#include "tests/veri/procedures/ergebnis_dialog_test.h"
#include "veri/dialogs/ergebnis_record.h"

namespace {

using JaNeinModel = ErgebnisDialogTest;

TEST_F(JaNeinModel, EachCriterionAsksItsQuestion) {
  struct Fall {
    int id;
    std::string frage;
    const char *gut, *schlecht;
  };
  const Fall faelle[] = {
      {60, "Heller als Farbbezugslösung?"_cp, "Ja  (somit bestanden)", "Nein"},
      {61, "Heller als Farbbezugslösung?"_cp, "Ja  (somit bestanden)", "Nein"},
      {68, "Zerfall festgestellt?", "Nein  (somit bestanden)", "Ja"},
      {69, "Zerfall festgestellt?", "Nein  (somit bestanden)", "Ja"},
      {97, "Nicht wasserempfindlich?", "Ja  (somit bestanden)", "Nein"},
  };
  for (const Fall& f : faelle) {
    C_PCDlg_ja_neinModel& m = Open<C_PCDlg_ja_neinModel>(f.id);
    EXPECT_EQ(m.GetFrage().frage, f.frage) << f.id;
    EXPECT_EQ(m.GutText(), f.gut) << f.id;
    EXPECT_EQ(std::string(m.GetFrage().schlecht), f.schlecht) << f.id;
  }
}

TEST_F(JaNeinModel, TheAnswerGivesTheVerdictAndAnAnsweredTestIsDetermined) {
  struct Fall {
    int auswahl;
    const char *gruppe0, *urteil, *erfuelltStatus;
  };
  const Fall faelle[] = {
      {C_PCDlg_ja_neinModel::kGut, "1", "1", "0"},  // 68 "Nein": no disintegration
      {C_PCDlg_ja_neinModel::kSchlecht, "1", "0", "0"},
      {C_PCDlg_ja_neinModel::kUnbestimmt, "0", "", "9"},
  };
  Anforderung("V1", 68, NurErmitteln());
  for (const Fall& f : faelle) {
    C_PCDlg_ja_neinModel& m = Open<C_PCDlg_ja_neinModel>(68);
    m.auswahl = f.auswahl;
    m.pruefdatum = "04.2024";
    m.pruefkoernung = "0/2";
    const PruefErgebnis e = Ok();
    EXPECT_EQ(e.ergebnis, "[" + std::string(f.gruppe0) + "][0/2 Natursand{{ERGAENZENDE_BEZ}}|04.2024|0/2][" + f.urteil +
                              "][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
    EXPECT_EQ(e.erfuelltStatus, f.erfuelltStatus);
    // The list shows the requirement but judges nothing.
    EXPECT_EQ(e.ausgewertet, "<\xBF<V1\xBF[" + std::string(f.gruppe0) + "][0/2 Natursand |04.2024|0/2][" + f.urteil +
                                 "][][nur ermitteln||]>\xBF>");
  }
}

TEST_F(JaNeinModel, ANewResultIsUndeterminedAndAStoredAnswerComesBack) {
  EXPECT_EQ(Open<C_PCDlg_ja_neinModel>(60).auswahl, C_PCDlg_ja_neinModel::kUnbestimmt);
  const PruefErgebnis neu = Ok();
  EXPECT_EQ(neu.ergebnis.substr(0, 3), "[0]");
  EXPECT_EQ(GetErgebnisGruppe(neu.ergebnis, 2), "");
  EXPECT_EQ(neu.erfuelltStatus, "9");

  struct Fall {
    const char* gruppe2;
    int auswahl;
  };
  for (const Fall& f : {Fall{"1", C_PCDlg_ja_neinModel::kGut}, Fall{"0", C_PCDlg_ja_neinModel::kSchlecht},
                        Fall{"ja", C_PCDlg_ja_neinModel::kUnbestimmt}}) {
    Gespeichert("PC_HUMUS_NAOH", "[1][x|03.2024|0/4][" + std::string(f.gruppe2) + "][Bem][]");
    C_PCDlg_ja_neinModel& m = Open<C_PCDlg_ja_neinModel>(60);
    EXPECT_EQ(m.auswahl, f.auswahl) << f.gruppe2;
    EXPECT_EQ(m.pruefdatum, "03.2024");
    EXPECT_EQ(m.bemerkung, "Bem");
  }
}

TEST_F(JaNeinModel, AReportPrintsTheQuestionWithItsAnswer) {
  EXPECT_EQ(JaNeinAntwortText(68, "[1][x||][1][][]"), "Zerfall festgestellt? Nein");
  EXPECT_EQ(JaNeinAntwortText(68, "[1][x||][0][][]"), "Zerfall festgestellt? Ja");
  EXPECT_EQ(JaNeinAntwortText(97, "[1][x||][1][][]"), "Nicht wasserempfindlich? Ja");
  EXPECT_EQ(JaNeinAntwortText(60, "[0][x||][][][]"), "");
}

}  // namespace
