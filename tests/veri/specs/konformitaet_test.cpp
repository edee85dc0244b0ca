#include "veri/specs/konformitaet.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"

namespace {

using Ergebnis = Konformitaetsaussage::Ergebnis;

const std::string kVorschrift = "TL Gestein-StB 04/23 / DIN EN 13043";

BeurteilteEigenschaft Kornverteilung(Urteil urteil, const std::string& probe = "23-002") {
  return {probe, "Korngrößenverteilung"_cp, urteil, "KORNSUMMENLINIE"};
}
BeurteilteEigenschaft LosAngeles(Urteil urteil, const std::string& probe = "23-002") {
  return {probe, "Los Angeles-Koeffizient", urteil, "PC_LA_SPLITT"};
}
BeurteilteEigenschaft Proctor(Urteil urteil, const std::string& probe = "23-002") {
  return {probe, "Proctorversuch", urteil, "PC_PROCTOR"};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Konformitaet, EveryJudgedPropertyCountsAndOnlyMetOrNotMetSupportsAStatement) {
  struct Case {
    const char* why;
    std::vector<BeurteilteEigenschaft> eigenschaften;
    Ergebnis ergebnis;
    std::vector<std::string> nichtErfuellt;
    std::vector<std::string> imText;
  };
  const Case cases[] = {
      {"grading not met and Los Angeles met: not conforming, the grading named",
       {Kornverteilung(Urteil::NichtErfuellt), LosAngeles(Urteil::Erfuellt)},
       Ergebnis::NichtKonform,
       {"Korngrößenverteilung"_cp},
       {"Die Probe mit der Labornummer 23-002 entspricht nicht in allen geprüften Eigenschaften den Anforderungen "
        "der TL Gestein-StB 04/23 / DIN EN 13043. Nicht erfüllt: Korngrößenverteilung."_cp}},
      {"grading and Los Angeles met: conforming, both named as judged",
       {Kornverteilung(Urteil::Erfuellt), LosAngeles(Urteil::Erfuellt)},
       Ergebnis::Konform,
       {},
       {"Die Probe mit der Labornummer 23-002 erfüllt die Anforderungen der TL Gestein-StB 04/23 / DIN EN 13043 in "
        "allen geprüften Eigenschaften. Beurteilte Eigenschaften: Korngrößenverteilung; Los Angeles-Koeffizient."_cp}},
      {"the grading alone met: a statement about the grading",
       {Kornverteilung(Urteil::Erfuellt)},
       Ergebnis::Konform,
       {},
       {"Beurteilte Eigenschaften: Korngrößenverteilung."_cp}},
      {"the grading alone not met: a statement about the grading",
       {Kornverteilung(Urteil::NichtErfuellt)},
       Ergebnis::NichtKonform,
       {"Korngrößenverteilung"_cp},
       {"Nicht erfüllt: Korngrößenverteilung."_cp}},
      {"nothing judged: no statement", {}, Ergebnis::Keine, {}, {"keine Prüfergebnisse"_cp, "nicht möglich"_cp}},
      {"only determined: no statement, determined is not met",
       {LosAngeles(Urteil::NurErmittelt)},
       Ergebnis::Keine,
       {},
       {"nur Werte ohne Anforderung", "nicht möglich"_cp}},
      {"met beside determined: determined values are not named as judged",
       {LosAngeles(Urteil::Erfuellt), {"23-002", "Rohdichte", Urteil::NurErmittelt, "PC_ROHDICHTE_STANDARD"}},
       Ergebnis::Konform,
       {},
       {"Beurteilte Eigenschaften: Los Angeles-Koeffizient."}},
      {"a required test without result is named beside the statement",
       {LosAngeles(Urteil::Erfuellt), Proctor(Urteil::OhneErgebnis)},
       Ergebnis::Konform,
       {},
       {"in allen geprüften Eigenschaften"_cp, "Noch ohne Prüfergebnis und daher nicht beurteilt: Proctorversuch."_cp}},
  };
  for (const Case& c : cases) {
    const Konformitaetsaussage aussage = BeurteileKonformitaet(c.eigenschaften, kVorschrift);
    EXPECT_EQ(aussage.ergebnis, c.ergebnis) << c.why;
    EXPECT_EQ(aussage.nichtErfuellt, c.nichtErfuellt) << c.why;
    for (const std::string& part : c.imText) EXPECT_TRUE(Contains(aussage.text, part)) << c.why << "\n" << aussage.text;
    if (c.ergebnis != Ergebnis::Konform) {
      EXPECT_FALSE(Contains(aussage.text, "erfüllt die Anforderungen"_cp)) << c.why << "\n" << aussage.text;
    }
  }
}

TEST(Konformitaet, TheReportSpeaksOnlyOfSamplesWithJudgedResults) {
  // 23-006 has no result at all, only tests its material requires; 23-002
  // has results and misses its Proctor test.
  const Konformitaetsaussage aussage = BeurteileKonformitaet(
      {Proctor(Urteil::OhneErgebnis, "23-006"), LosAngeles(Urteil::OhneErgebnis, "23-006"),
       Kornverteilung(Urteil::Erfuellt), LosAngeles(Urteil::Erfuellt), Proctor(Urteil::OhneErgebnis)},
      kVorschrift);
  EXPECT_EQ(aussage.ergebnis, Ergebnis::Konform);
  EXPECT_EQ(aussage.proben, std::vector<std::string>{"23-002"});
  EXPECT_EQ(aussage.ohneErgebnis, std::vector<std::string>{"Proctorversuch"});
  EXPECT_FALSE(Contains(aussage.text, "23-006")) << aussage.text;
  EXPECT_TRUE(Contains(aussage.text, "Die Probe mit der Labornummer 23-002 erfüllt"_cp)) << aussage.text;
  EXPECT_TRUE(Contains(aussage.text, "Proctorversuch")) << aussage.text;
}

TEST(Konformitaet, SeveralSamplesAreNamedWithTheirFailingProperties) {
  const Konformitaetsaussage aussage =
      BeurteileKonformitaet({Kornverteilung(Urteil::NichtErfuellt), LosAngeles(Urteil::Erfuellt),
                             LosAngeles(Urteil::Erfuellt, "23-003"), Kornverteilung(Urteil::Erfuellt, "23-004"),
                             Kornverteilung(Urteil::NichtErfuellt, "23-004"), Proctor(Urteil::OhneErgebnis, "23-003")},
                            kVorschrift);
  EXPECT_EQ(aussage.ergebnis, Ergebnis::NichtKonform);
  EXPECT_EQ(aussage.proben, (std::vector<std::string>{"23-002", "23-003", "23-004"}));
  EXPECT_EQ(aussage.nichtErfuellt,
            (std::vector<std::string>{"Korngrößenverteilung (23-002)"_cp, "Korngrößenverteilung (23-004)"_cp}))
      << "a property both met and not met in one sample counts as not met";
  EXPECT_EQ(aussage.ohneErgebnis, std::vector<std::string>{"Proctorversuch (23-003)"});
  EXPECT_TRUE(Contains(aussage.text, "Die Proben mit den Labornummern 23-002, 23-004 entsprechen nicht"))
      << aussage.text;
  EXPECT_TRUE(Contains(aussage.text, "Die Probe mit der Labornummer 23-003 erfüllt die Anforderungen in allen"_cp))
      << aussage.text;
}

}  // namespace
