// A report prints the results of the dialogs with a form of their own as
// results, with the verdicts their requirement lists gave, and counts them.
#include "tests/makepdf/eigene_dialoge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text_literal.h"
#include "makepdf/zeugnis_inhalt.h"

namespace {

class EigeneDialogeImBericht : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner_.ok) << ordner_.error;
    ASSERT_TRUE(eigene_dialoge::StoreResults(ordner_));
    std::string fehler;
    ASSERT_TRUE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(),
                                   ZeugnisOrdner::kVorschrift, quellen_, fehler))
        << fehler;
    inhalt_ = BuildZeugnisInhalt(quellen_, "20240601");
  }

  const ErgebnisZeile* Zeile(const std::string& kriterium) const {
    const auto& zeilen = inhalt_.proben[0].zeilen;
    auto it =
        std::find_if(zeilen.begin(), zeilen.end(), [&](const ErgebnisZeile& z) { return z.kriterium == kriterium; });
    return it == zeilen.end() ? nullptr : &*it;
  }

  ZeugnisOrdner ordner_;
  ZeugnisQuellen quellen_;
  ZeugnisInhalt inhalt_;
};

TEST_F(EigeneDialogeImBericht, EachResultIsPrintedWithItsVerdict) {
  struct Fall {
    std::string kriterium, ergebnis, erfuellt;
  };
  const std::string strich = "–"_cp;
  const Fall faelle[] = {
      {"Dicalciumsilikat-Zerfall (Kalkzerfall)", "Zerfall festgestellt? Nein", strich},
      {"Versteifende Eigenschaften", "1.29", strich},
      {"CBR-Wert (statisch)", "36", "ja"},
      {"CBR-Klasse, CBR0", "3", "ja"},
      {"CBR-Klasse, Delta CBR28", "-1", "nein"},
      {"Schüttelabrieb"_cp, "W 5.8 Vol.-%, Q 0.4 Vol.-%, SA 3.9 M.-%", strich},
  };
  for (const Fall& f : faelle) {
    const ErgebnisZeile* zeile = Zeile(f.kriterium);
    ASSERT_NE(zeile, nullptr) << f.kriterium;
    EXPECT_EQ(zeile->ergebnis, f.ergebnis) << f.kriterium;
    EXPECT_EQ(zeile->erfuellt, f.erfuellt) << f.kriterium;
  }
}

TEST_F(EigeneDialogeImBericht, TheStatementCountsThemAndMissesNoneOfThem) {
  const auto& eigenschaften = inhalt_.proben[0].eigenschaften;
  auto urteil = [&](const std::string& name) {
    auto it = std::find_if(eigenschaften.begin(), eigenschaften.end(),
                           [&](const BeurteilteEigenschaft& e) { return e.name == name; });
    return it == eigenschaften.end() ? std::optional<Urteil>() : it->urteil;
  };
  EXPECT_EQ(urteil("Dicalciumsilikat-Zerfall (Kalkzerfall)"), Urteil::NurErmittelt);
  EXPECT_EQ(urteil("CBR-Wert (statisch)"), Urteil::Erfuellt);
  EXPECT_EQ(urteil("CBR-Klasse, Delta CBR28"), Urteil::NichtErfuellt);
  // The class after 28 days is entered with the CBR class: not missing.
  EXPECT_EQ(urteil("CBR-Klasse 28"), std::nullopt);
  EXPECT_EQ(std::count_if(eigenschaften.begin(), eigenschaften.end(),
                          [](const BeurteilteEigenschaft& e) {
                            return e.urteil == Urteil::OhneErgebnis && e.quelle == "PC_CBRKLASSE0";
                          }),
            0);
  EXPECT_NE(inhalt_.proben[0].aussage.find("entspricht nicht"), std::string::npos) << inhalt_.proben[0].aussage;
}

}  // namespace
