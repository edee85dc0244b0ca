/*
 * Takes the sieve dialog model through a user's session: load a material, choose a tower, then d
 * and D, and store the result. The fixture supplies the towers and the map from sieve size to key,
 * read from the system data. A second model then loads what the first one stored, to check that
 * the choice survives reopening. The other case starts from a material whose base tower is not on
 * offer.
 */
#include "gradix/siebe_dlg_model.h"

#include <gtest/gtest.h>

#include "veri/specs/system_daten.h"

namespace {

const std::string kNennkornsiebe = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/#nennkornsiebe";
const std::string kTurm = "0.063 0.125 0.25 0.5 1 2 4 8 11.2 16 22.4 31.5 45";

// Two of the three towers hold the same sieves and one lacks 0.063, so the tests cover both the
// filtering of the offer and the choice between equal towers.
struct Referenz {
  Referenz() {
    std::map<std::string, std::string> siebe;
    EXPECT_TRUE(LoadNennkornsiebe(kNennkornsiebe, siebe));
    // The loaded map runs from key to sieve, the model needs the reverse.
    for (const auto& [key, sieb] : siebe) nachWert[sieb] = key;
    for (const char* name : {"ohne Feines", "Turm", "Turm 2"})
      tuerme.push_back({name, name == std::string("ohne Feines") ? "0.5 1 2" : kTurm, ""});
  }
  std::vector<BASISTURM> tuerme;
  std::map<std::string, std::string> nachWert;
};

int Index(const std::vector<std::string>& liste, const std::string& text) {
  for (size_t i = 0; i < liste.size(); ++i)
    if (liste[i] == text) return static_cast<int>(i);
  return -1;
}

TEST(SiebeDlgModel, ChoosingTowerDAndDGivesTheSievesAndTheTower) {
  Referenz ref;
  CSiebeDlgModel model(ref.tuerme, ref.nachWert);
  ASSERT_EQ(model.Angebot().size(), 2u) << "only towers with 0.063";
  model.LoadFrom(CMaterial());
  EXPECT_EQ(model.Turm(), -1);
  EXPECT_FALSE(model.CanUebernehmen()) << "\"Daten sind unvollständig!\"";
  EXPECT_TRUE(model.AlleOberhalb()) << "no tower differs from the stored empty one";
  model.SetAlleOberhalb(false);

  model.ChooseTurm(0);
  EXPECT_EQ(model.KlDListe().front(), "0");
  EXPECT_EQ(model.GrDListe().back(), "45");
  model.ChooseKlD(Index(model.KlDListe(), "2"));
  EXPECT_EQ(model.Siebturm(), "") << "D still missing";
  model.ChooseGrD(Index(model.GrDListe(), "16"));
  // d/2 = 1 is the lower end and 2D = 32 lands on 31.5 as the upper, so 0.125 to 0.5 and 45 drop
  // out while 0.063 stays in front.
  EXPECT_EQ(model.Siebturm(), "0.063 1 2 4 8 11.2 16 22.4 31.5");
  model.SetAlleOberhalb(true);
  EXPECT_EQ(model.Siebturm(), "0.063 1 2 4 8 11.2 16 22.4 31.5 45");
  EXPECT_EQ(model.Info(),
            "d/2   = 1\nd     = 2\nD     = 16\n1.4D  = 22.4\n2D    = 31.5\nD/d   = 8\nD/1.4 = 11.2\nD/2   = 8");

  CMaterial m;
  model.StoreTo(m);
  EXPECT_EQ(m.GetValue("BASISTURM"), kTurm);
  EXPECT_EQ(m.GetValue("KL_D"), "2");
  EXPECT_EQ(m.GetValue("GR_D"), "16");
  EXPECT_EQ(m.GetValue("KL_D_DURCH_2"), "1");
  EXPECT_EQ(m.GetValue("GR_D_MAL_14"), "22.4");
  EXPECT_EQ(m.GetValue("GR_D_MAL_2"), "31.5");
  EXPECT_EQ(m.GetValue("GR_D_DURCH_14"), "11.2");
  EXPECT_EQ(m.GetValue("GR_D_DURCH_2"), "8");
  EXPECT_EQ(m.GetValue("GR_D_DURCH_KL_D"), "8");

  // Opened again: the last equal tower, d and D chosen, the box set.
  CSiebeDlgModel wieder(ref.tuerme, ref.nachWert);
  wieder.LoadFrom(m);
  // Both offered towers have the same sieve text, so the stored value cannot tell them apart.
  EXPECT_EQ(wieder.Turm(), 1);
  EXPECT_EQ(wieder.KlDListe()[static_cast<size_t>(wieder.KlD())], "2");
  EXPECT_EQ(wieder.GrDListe()[static_cast<size_t>(wieder.GrD())], "16");
  EXPECT_TRUE(wieder.AlleOberhalb());
  EXPECT_EQ(wieder.Siebturm(), m.GetValue("SIEBTURM"));

  // Another tower clears the tower: OK is refused until d and D are chosen.
  wieder.ChooseTurm(0);
  EXPECT_EQ(wieder.KlD(), -1);
  EXPECT_FALSE(wieder.CanUebernehmen());
}

TEST(SiebeDlgModel, AStoredTowerThatIsNotOfferedIsKept) {
  Referenz ref;
  CMaterial m;
  m.SetValue("BASISTURM", "0.063 1 2 3");
  m.SetValue("SIEBTURM", "0.063 1 2");
  m.SetValue("KL_D", "1");
  m.SetValue("GR_D", "2");
  m.SetValue("GR_D_MAL_2", "3");
  m.SetValue("GR_D_DURCH_KL_D", "2");
  CSiebeDlgModel model(ref.tuerme, ref.nachWert);
  model.LoadFrom(m);
  EXPECT_EQ(model.Turm(), -1);
  EXPECT_TRUE(model.KlDListe().empty());
  EXPECT_EQ(model.Siebturm(), "0.063 1 2");
  // No tower is selected, yet the loaded sieve tower is enough to accept; an empty material is
  // refused.
  ASSERT_TRUE(model.CanUebernehmen());
  CMaterial gespeichert = m;
  model.StoreTo(gespeichert);
  // d, D and D/d are emptied, but 2D and the sieve tower pass through.
  EXPECT_EQ(gespeichert.GetValue("KL_D"), "");
  EXPECT_EQ(gespeichert.GetValue("GR_D"), "");
  EXPECT_EQ(gespeichert.GetValue("GR_D_DURCH_KL_D"), "");
  EXPECT_EQ(gespeichert.GetValue("GR_D_MAL_2"), "3");
  EXPECT_EQ(gespeichert.GetValue("SIEBTURM"), "0.063 1 2");
}

}  // namespace
