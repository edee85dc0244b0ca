// What the page "Geometrie / Kategorien" of gradix stores, read by veri: a
// category chosen in gradix's category choice and stored by its material
// dialog is judged by veri's geometric dialog exactly as chosen, and the
// rows of the page decide which geometric buttons veri's lab-number dialog
// requires ("GEOSEITE_IDS").
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "common/record_string.h"
#include "gradix/kategorie_datenbank.h"
#include "gradix/kategorie_dlg_model.h"
#include "gradix/material_dlg_model.h"
#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labornr_dlg_model.h"

namespace {

const std::string kSystem = std::string(GRAVIMO_SOURCE_DIR) + "/systemdaten/";

class GeometrieVeri : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadVorschriftenFile(katalog_, kSystem + kVorschriftenDatei));
    ASSERT_TRUE(LoadKategorieZeilen(kSystem + kKategorieDatenbank, zeilen_));
    for (size_t k = 0; k < katalog_.size(); ++k)
      if (katalog_[k].ID == "0001") asphalt_ = static_cast<int>(k);
    ASSERT_GE(asphalt_, 0);
    dialog_ = std::make_unique<CMaterialDlgModel>(katalog_);
    CMaterial neu;
    neu.SetValue("BEZEICHNUNG", "8/11 Edelsplitt");
    dialog_->LoadFrom(neu);
    dialog_->SetRelevant(asphalt_, true);
  }

  // gradix: the entry chosen in the category choice of the row's property
  // for the asphalt specification, with the placeholder values, written into
  // the row's cell.
  void ChooseKategorie(int kriteriumId, const std::string& eintrag, const Platzhalter& werte = {}) {
    Waehle(kriteriumId, eintrag, werte, false);
  }
  void ChooseAnforderung(int kriteriumId, const std::string& eintrag, const Platzhalter& werte) {
    Waehle(kriteriumId, eintrag, werte, true);
  }
  void Waehle(int kriteriumId, const std::string& eintrag, const Platzhalter& werte, bool anforderung) {
    const int row = dialog_->geometrie.ZeileVon(kriteriumId);
    CKategorieDlgModel wahl(zeilen_, gruppen_);
    wahl.eigenschaft = dialog_->geometrie.Zeile(row).eigenschaft;
    wahl.vorschriftId = "0001";
    wahl.LoadFrom(dialog_->geometrie.Zelle(row, asphalt_));
    bool gefunden = false;
    const std::vector<std::string>& liste = anforderung ? wahl.Anforderungen() : wahl.Kategorien();
    for (size_t i = 0; i < liste.size(); ++i)
      if (liste[i] == eintrag) {
        if (anforderung)
          wahl.ChooseAnforderung(static_cast<int>(i));
        else
          wahl.ChooseKategorie(static_cast<int>(i));
        gefunden = true;
      }
    ASSERT_TRUE(gefunden) << eintrag;
    wahl.werte = werte;
    wahl.nurIstwert = false;
    std::string wert, fehler;
    ASSERT_TRUE(wahl.StoreTo(wert, fehler)) << fehler;
    dialog_->geometrie.SetZelle(row, asphalt_, wert);
    dialog_->RefreshAbgeleiteteZellen();
  }

  // veri: a lab number of the material as gradix's OK stores it.
  CLaborNr& Labornummer() {
    CMaterial material;
    dialog_->StoreTo(material);
    record_.SetMaterial(std::make_unique<CMaterial>(material), katalog_);
    return record_;
  }

  // veri: the crushed-surfaces dialog of the lab number with the three
  // shares typed (above 90, 50 to 90, 10 to 50 %).
  static void Pruefe(CGeo_BruchflaechigkeitModel& m, CLaborNr& record, const char* ueber90, const char* von50,
                     const char* von10) {
    m.LoadFrom(MakeGeoDialogAufruf(record, *FindGeoButton(1025), false, {}));
    m.ueber90 = ueber90;
    m.von50 = von50;
    m.von10 = von10;
    m.Recalc();
  }

  VorschriftListe katalog_;
  std::vector<std::string> zeilen_;
  std::map<std::string, std::string> gruppen_;
  int asphalt_ = -1;
  std::unique_ptr<CMaterialDlgModel> dialog_;
  CLaborNr record_;
};

TEST_F(GeometrieVeri, ACrushedSurfacesCategoryIsJudgedWithAllThreeParts) {
  ChooseKategorie(240, "C<t>90/1<n>|- GE_90 LE_1");
  CLaborNr& record = Labornummer();
  CLabornrDlgModel labornr(record, false);
  labornr.Open();
  EXPECT_TRUE(labornr.IsGeoEnabled(1025, false)) << "Bruchflächigkeit is required";

  // C90/1: at least 90 % crushed or broken grains (the share above 50, the
  // first two shares together), at most 1 % totally rounded ones (100 minus
  // the three shares).
  struct {
    const char* name;
    const char *ueber90, *von50, *von10;
    const char* erfuellt;
    const char* ist;
  } faelle[] = {
      {"both limits met", "95", "4", "1", "ja", "C<t>95/1<n>"},
      {"too few crushed grains", "60", "20", "19", "nein", "C<t>50/10<n>"},
      {"too many rounded grains", "88", "4", "5", "nein", "C<t>50/10<n>"},
      {"at the limits", "80", "10", "9", "ja", "C<t>90/1<n>"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CGeo_BruchflaechigkeitModel m;
    Pruefe(m, record, f.ueber90, f.von50, f.von10);
    ASSERT_EQ(m.sollListe.GetCell(0, 1), "0001");
    EXPECT_EQ(GetField(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteSoll), '|', 3), "- GE_90 LE_1");
    EXPECT_EQ(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), f.erfuellt);
    EXPECT_EQ(GetField(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteIstKategorie), '|', 0), f.ist);
  }
}

TEST_F(GeometrieVeri, AFreeCrushedSurfacesRequirementIsJudgedWithItsTypedLimits) {
  ChooseAnforderung(240, "|- GE_XXX LE_YYY", {"85", "2", ""});
  CLaborNr& record = Labornummer();
  EXPECT_EQ(record.GetMaterial()->FindAnforderung("0001", "BRUCHFLAECHIGKEIT_KAT"),
            "|1||- GE_85 LE_2||[85@2@@@- GE_XXX LE_YYY]");
  struct {
    const char *ueber90, *von50, *von10;
    const char* erfuellt;
  } faelle[] = {{"80", "5", "13", "ja"}, {"80", "4", "14", "nein"}, {"80", "10", "7", "nein"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.ueber90) + "/" + f.von50 + "/" + f.von10);
    CGeo_BruchflaechigkeitModel m;
    Pruefe(m, record, f.ueber90, f.von50, f.von10);
    EXPECT_EQ(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), f.erfuellt);
  }
}

TEST_F(GeometrieVeri, TheCategoryGrantedWithoutTestingIsMet) {
  ChooseKategorie(240,
                  "C<t>100/0<n>|*** ohne Pr\xFC"
                  "fung ***");
  CGeo_BruchflaechigkeitModel m;
  Pruefe(m, Labornummer(), "40", "10", "10");
  EXPECT_EQ(m.sollListe.GetCell(0, CSollListCtrl_eineAnford::kSpalteErfuellt), "ja");
}

TEST_F(GeometrieVeri, TheFlowCoefficientRowMakesTheLabNumberRequireItsButton) {
  const int row = dialog_->geometrie.ZeileVon(237);
  struct {
    const char* wert;
    bool gefordert;
  } faelle[] = {{"", false}, {"   ", false}, {"irgendwas", true}, {"||NURERMITTELN|NURERMITTELN|", true}};
  for (const auto& f : faelle) {
    dialog_->geometrie.SetZelle(row, asphalt_, f.wert);
    CLabornrDlgModel labornr(Labornummer(), false);
    labornr.Open();
    EXPECT_EQ(labornr.IsGeoEnabled(1026, false), f.gefordert) << "\"" << f.wert << "\"";
    EXPECT_STREQ(FindGeoButton(1026)->text,
                 "Flie\xC3\x9F"
                 "koeffizient");
  }
  // A category chosen in the category choice, with its placeholder.
  ChooseKategorie(237, "E<t>CS<n>XXX|GE_XXX", {"38", "", ""});
  CLaborNr& record = Labornummer();
  EXPECT_EQ(record.GetMaterial()->FindAnforderung("0001", "FLIESSKOEFFIZIENT_KAT"),
            "|0|E<t>CS<n>38|GE_38||[38@@@E<t>CS<n>XXX@GE_XXX]");
  EXPECT_NE(record.GetMaterial()->FindAnforderung("0001", "GEOSEITE_IDS").find("FLIESSKOEFF"), std::string::npos);
  CLabornrDlgModel labornr(record, false);
  labornr.Open();
  EXPECT_TRUE(labornr.IsGeoEnabled(1026, false));
  EXPECT_FALSE(labornr.IsGeoEnabled(1023, false)) << "no shape index asked for";
}

}  // namespace
