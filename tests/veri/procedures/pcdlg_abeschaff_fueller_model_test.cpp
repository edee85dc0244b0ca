#include "veri/procedures/pcdlg_abeschaff_fueller_model.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"
#include "tests/veri/procedures/ergebnis_dialog_test.h"
#include "veri/dialogs/ergebnis_record.h"

namespace {

class ABeachafFuellerModel : public ErgebnisDialogTest {
 protected:
  C_PCDlg_ABeachafFuellerModel& Fill(const std::array<const char*, 4>& anteile,
                                     const std::array<std::string, 4>& texte) {
    C_PCDlg_ABeachafFuellerModel& m = Open<C_PCDlg_ABeachafFuellerModel>(91);
    for (size_t i = 0; i < 4; ++i) m.kornform[i] = anteile[i], m.beschaffenheit[i] = texte[i];
    return m;
  }
};

TEST_F(ABeachafFuellerModel, SharesAreWholePercentAndAllEightInputsMakeTheResult) {
  Anforderung("V1", 91, NurErmitteln());
  const std::array<std::string, 4> alle = {"gleichförmig"_cp, "vereinzelt", "keine", "glatt"};
  struct Fall {
    std::array<const char*, 4> anteile;
    std::array<std::string, 4> texte;
    std::string werte;
    const char *gruppe0, *erfuelltStatus;
  };
  const Fall faelle[] = {
      {{"12,46", "20", "30", "38"}, alle, "12;20;30;38;gleichförmig;vereinzelt;keine;glatt;"_cp, "1", "0"},
      // Seven of eight: no result, and the list judges nothing.
      {{"12", "20", "", "38"}, alle, "12;20;;38;gleichförmig;vereinzelt;keine;glatt;"_cp, "0", "9"},
      {{"12", "20", "30", "38"},
       {alle[0], "", "keine", "glatt"},
       "12;20;30;38;gleichförmig;;keine;glatt;"_cp,
       "0",
       "9"},
      // A ";" typed into a judgement does not shift the later ones.
      {{"1", "2", "3", "4"}, {"a;b", "c", "d", "e"}, "1;2;3;4;a,b;c;d;e;", "1", "0"},
  };
  for (const Fall& f : faelle) {
    Fill(f.anteile, f.texte);
    const PruefErgebnis e = Ok();
    EXPECT_EQ(e.ergebnis, "[" + std::string(f.gruppe0) + "][0/2 Natursand{{ERGAENZENDE_BEZ}}|||" + f.werte +
                              "][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
    EXPECT_EQ(e.erfuelltStatus, f.erfuelltStatus);
  }
}

TEST_F(ABeachafFuellerModel, OpeningAndOkChangeNothingOfAStoredResult) {
  const std::string gespeichert =
      "[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|05.2024|0/0,125|12;20;30;38;verschieden;häufig;viele;porös;][][Bem]"
      "[{{SOLL}}|{{IST}}|{{ERFUELLT}}]"_cp;
  Gespeichert("PC_ABESCHAFF_FUELLER", gespeichert);
  C_PCDlg_ABeachafFuellerModel& m = Open<C_PCDlg_ABeachafFuellerModel>(91);
  EXPECT_EQ(m.kornform[0], "12");
  EXPECT_EQ(m.beschaffenheit[3], "porös"_cp);
  EXPECT_TRUE(m.vollstaendig);
  EXPECT_EQ(Ok().ergebnis, gespeichert);

  // A share stored with decimals shows as it is stored from now on.
  Gespeichert("PC_ABESCHAFF_FUELLER", "[1][x|||12.5;20;30;38;a;b;c;d;][][][]");
  EXPECT_EQ(Open<C_PCDlg_ABeachafFuellerModel>(91).kornform[0], "13");
}

TEST_F(ABeachafFuellerModel, EachJudgementHasItsRememberedListWithTwoDefaults) {
  C_PCDlg_ABeachafFuellerModel& m = Open<C_PCDlg_ABeachafFuellerModel>(91);
  EXPECT_EQ(m.BeschaffenheitKey(0), "PC_ABESCHAFF_FUELLER_COMBO1");
  EXPECT_EQ(m.BeschaffenheitKey(3), "PC_ABESCHAFF_FUELLER_COMBO4");
  EXPECT_EQ(std::string(C_PCDlg_ABeachafFuellerModel::BeschaffenheitVorgaben(0)), "gleichförmig|verschieden"_cp);
  EXPECT_EQ(std::string(C_PCDlg_ABeachafFuellerModel::BeschaffenheitVorgaben(1)), "vereinzelt|häufig"_cp);
  EXPECT_EQ(std::string(C_PCDlg_ABeachafFuellerModel::BeschaffenheitVorgaben(2)), "viele|keine");
  EXPECT_EQ(std::string(C_PCDlg_ABeachafFuellerModel::BeschaffenheitVorgaben(3)), "porös|glatt"_cp);
}

}  // namespace
