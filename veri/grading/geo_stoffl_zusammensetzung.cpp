#include "veri/grading/geo_stoffl_zusammensetzung.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/specs/anforderung_regeln.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/material.h"

namespace {

constexpr double kGrenzToleranz = 0.00001;

// A requirement set: the text of edit 1037, its fixed names and its limits
// (sets 0 to 2; an empty limit is none). Built when asked for: user literals
// stay out of static initializers (clang 14 crashes on them).
struct AnforderungsSatz {
  std::string text;
  std::vector<std::string> namen;
  std::vector<std::string> grenzen;
  int festeZeilen;
};

AnforderungsSatz Satz(int typ) {
  switch (typ) {
    case 1:
      return {"Anforderungen gemäß RdErl. MWV/MU 2005 (LSA)"_cp,
              {"Betonaufbruch", "Ausbauasphalt", "Klinker, Ziegel, Steinzeug", "Kalks.-stein, Mörtel, ähnl. St."_cp,
               "nat. Festgestein", "nat. Lockergestein", "ind. Nebenprod. (Schlacke)",
               "min. L.-/D.-St., Poren-/Bimsbet.", "FS: Holz, Gummi, Kunstst., Text.", "Gips u. Anhyd. > 4 mm (petr.)"},
              {"", "<= 30", "<= 5", "<= 5", "", "", "", "<= 1", "<= 0.2", "<= 0.5"},
              10};
    case 2:
      return {"Anforderungen gemäß TL Gestein-StB 04, Tabelle B.2, HMVA"_cp,
              {"Metalle", "Unverbranntes", "Der Rest"},
              {"<= 5.0", "<= 0.5", ""},
              3};
    case 3:
      return {"Anforderungen gemäß ARS 6/2016"_cp,
              {"Betonprod., hydr. gebun. GK, ...", "Festgestein, Kies", "Schlacke", "Ziegel, Klinker, Steinzeug",
               "Kalksandstein, Mörtel u. ä."_cp, "Poren- und Bimsbeton", "Asphaltgranulat", "Glas",
               "Nicht schwimmende Fremdstoffe", "Gipshaltige Baustoffe", "Eisen-/ nichteisenhaltige Metalle",
               "Schwimmendes Material"},
              {},
              12};
    default:
      return {"Anforderungen gemäß TL Gestein-StB 04, Tabelle B.1, RC-Baustoffe"_cp,
              {"Ausbauasphalt", "Ziegel, Klinker, Steinzeug", "Kalksandstein, Putze", "Poren-, Bimsbeton",
               "Holz, Gummi, Kunstst., Text.", "Betonaufbruch", "Naturstein-Splitt", "Kies"},
              {"<= 30", "<= 30", "<= 5", "<= 1", "<= 0.2"},
              6};
  }
}

std::string Eintrag(const std::vector<std::string>& liste, int i) {
  return i < static_cast<int>(liste.size()) ? liste[static_cast<size_t>(i)] : std::string();
}

int AnforderungsTyp(const std::string& anforderung) {
  if (anforderung.find("HMVA") != std::string::npos) return 2;
  if (anforderung.find("RdErl_MWV_MU_2005_LSA") != std::string::npos) return 1;
  if (anforderung.find("RC_BAUSTOFFE") != std::string::npos) return 0;
  if (anforderung.find("ARS_2016_06") != std::string::npos) return 3;
  return 0;
}

// A free text for a field of the record (";" fields of "@" rows).
std::string RecordText(const std::string& text) {
  return GeoFeldText(CleanRecordText(text, ';'));
}

}  // namespace

bool CheckGrenzwert(std::string_view kriterium, std::string_view wert) {
  if (TrimmedCopy(kriterium).empty() || TrimmedCopy(wert).empty()) return false;
  const size_t ziffer = kriterium.find_first_of("0123456789");
  const std::string op = TrimmedCopy(kriterium.substr(0, ziffer));
  const double grenze = ziffer == std::string_view::npos ? 0.0 : StringToDouble(kriterium.substr(ziffer));
  const double x = StringToDouble(wert);
  // A bare limit is an upper limit.
  if (op == "<=" || op.empty()) return x <= grenze + kGrenzToleranz;
  if (op == "<") return x < grenze - kGrenzToleranz;
  if (op == ">=") return x >= grenze - kGrenzToleranz;
  if (op == ">") return x > grenze + kGrenzToleranz;
  if (op == "=") return std::fabs(x - grenze) <= kGrenzToleranz;
  return true;
}

CGeo_StofflZusammensetzungModel::CGeo_StofflZusammensetzungModel() : CGeoDialogModel(kPruefkriteriumId, "") {}

int CGeo_StofflZusammensetzungModel::FesteZeilen() const {
  return Satz(anforderungsTyp).festeZeilen;
}

int CGeo_StofflZusammensetzungModel::GespeicherteZeilen() const {
  return anforderungsTyp == 2 ? 3 : kZeilen;
}

bool CGeo_StofflZusammensetzungModel::IsMasseEditierbar(int zeile) const {
  if (zeile == kSchwimmZeile && anforderungsTyp != 3) return false;
  return zeile >= 0 && zeile < GespeicherteZeilen();
}

bool CGeo_StofflZusammensetzungModel::IsNameEditierbar(int zeile) const {
  return zeile >= FesteZeilen() && IsMasseEditierbar(zeile);
}

void CGeo_StofflZusammensetzungModel::Load() {
  DetermineAnforderungsTyp();
  SetupZeilen(ergebnis.empty());
  Recalc();
}

void CGeo_StofflZusammensetzungModel::DetermineAnforderungsTyp() {
  anforderung.clear();
  anforderungVorschrift.clear();
  vorschriftText.clear();
  if (material && vorschriften)
    for (const VORSCHRIFT& v : *vorschriften) {
      std::string text = material->FindAnforderung(v.ID, "STOFFL_ZUSAMMENSETZUNG");
      if (text.empty()) continue;
      anforderung = text;
      anforderungVorschrift = v.ID;
      vorschriftText = "(" + v.ID + ") " + v.FormatBezeichnung();
      break;
    }
  anforderungsTyp = AnforderungsTyp(anforderung);
  anforderungsText = Satz(anforderungsTyp).text;
}

void CGeo_StofflZusammensetzungModel::SetupZeilen(bool neu) {
  std::string record = ergebnis;
  if (record.starts_with("[")) record = GetField(record, ']', 1);
  const AnforderungsSatz satz = Satz(anforderungsTyp);
  for (int r = 0; r < kZeilen; ++r) {
    STOFFL_ZEILE& z = zeilen[static_cast<size_t>(r)];
    z = {};
    const std::string item = GetField(record, '@', r);
    z.name = GetField(item, ';', 0);
    z.kriterium = z.sollText = GetField(item, ';', 2);
    z.masse = GetField(item, ';', 3);
    if (neu || r < satz.festeZeilen) {
      z.name = Eintrag(satz.namen, r);
      z.kriterium = z.sollText = Eintrag(satz.grenzen, r);
    }
    if (anforderungsTyp == 3) {
      // The category choice record of the constituent (group 0 names the set).
      const std::string wahl = GetEnclosed(anforderung, '{', '}', r + 1);
      if (GetField(wahl, '|', 3) == "NURERMITTELN") {
        z.kriterium.clear();
        z.sollText = "nur ermitteln";
      } else {
        z.kriterium = FormatAnforderung(GetField(wahl, '|', 3));
        z.sollText = ReplaceAllCopy(GetField(wahl, '|', 2), "angegeben", "ange.");
        z.kategorien = GetField(wahl, '|', 4);
      }
    }
    // What cannot be entered is not kept either.
    if (!IsMasseEditierbar(r)) z.masse.clear();
  }
}

void CGeo_StofflZusammensetzungModel::UpdateIstKategorie(STOFFL_ZEILE& z) const {
  z.istKategorie = GetField(FindIstKategorie(z.anteil, z.kategorien), '|', 0);
  if (z.urteil == 1 && z.istKategorie.empty()) z.istKategorie = z.sollText;
}

void CGeo_StofflZusammensetzungModel::Recalc() {
  double gesamt = 0;
  for (int r = 0; r < kZeilen; ++r) {
    STOFFL_ZEILE& z = zeilen[static_cast<size_t>(r)];
    z.masse = FormatNumber(z.masse, 1, 1.0);
    if (r != kSchwimmZeile && !z.masse.empty()) gesamt += StringToDouble(z.masse);
  }
  const bool hatGesamt = gesamt > 0.001;
  massenSumme = hatGesamt ? FormatDouble(gesamt, 1) : std::string();

  double summe = 0;
  for (int r = 0; r < kZeilen; ++r) {
    STOFFL_ZEILE& z = zeilen[static_cast<size_t>(r)];
    z.anteil.clear();
    if (!hatGesamt) continue;
    if (!z.masse.empty()) {
      // Row 12 is the floating volume per kilogram of the sample.
      const double anteil = StringToDouble(z.masse) * (r == kSchwimmZeile ? 1000 : 100) / gesamt;
      z.anteil = FormatDouble(anteil, 1);
      if (r != kSchwimmZeile) summe += anteil;
    } else if (!z.kriterium.empty()) {
      // A constituent without a mass is absent from the sample.
      z.anteil = FormatDouble(0.0, 1);
    }
  }
  anteilSumme = hatGesamt ? FormatDouble(summe, 1) : std::string();

  // The largest share takes the rounding, so the shown shares add up to 100.0.
  int groesste = -1;
  for (int r = 0; r < kSchwimmZeile; ++r) {
    const STOFFL_ZEILE& z = zeilen[static_cast<size_t>(r)];
    if (z.masse.empty() || StringToDouble(z.anteil) <= 0.0001) continue;
    if (groesste < 0 || StringToDouble(z.anteil) > StringToDouble(zeilen[static_cast<size_t>(groesste)].anteil))
      groesste = r;
  }
  if (groesste >= 0) {
    double andere = 0;
    for (int r = 0; r < kSchwimmZeile; ++r)
      if (r != groesste) andere += StringToDouble(zeilen[static_cast<size_t>(r)].anteil);
    zeilen[static_cast<size_t>(groesste)].anteil = FormatDouble(100 - andere, 1);
  }

  for (STOFFL_ZEILE& z : zeilen) {
    // Without a share (no mass at all) a row is not judged.
    z.urteil = z.kriterium.empty() || z.anteil.empty() ? 0 : CheckGrenzwert(z.kriterium, z.anteil) ? 1 : 2;
    UpdateIstKategorie(z);
  }
}

void CGeo_StofflZusammensetzungModel::BuildErgebnis() {
  Recalc();
  bool hatMasse = false, nichtErfuellt = false, erfuellt = false;
  std::string zeilenText;
  for (int r = 0; r < GespeicherteZeilen(); ++r) {
    const STOFFL_ZEILE& z = zeilen[static_cast<size_t>(r)];
    zeilenText += RecordText(z.name) + ";" + z.anteil + ";" + RecordText(z.sollText) + ";" + z.masse + ";" +
                  RecordText(z.istKategorie) + ";" + std::to_string(z.urteil) + "@";
    hatMasse = hatMasse || !z.masse.empty();
    nichtErfuellt = nichtErfuellt || z.urteil == 2;
    erfuellt = erfuellt || z.urteil == 1;
  }
  ergebnis = (hatMasse ? "[1]" : "[0]") + zeilenText;
  erfuelltStatus = !hatMasse ? "9" : nichtErfuellt ? "2" : erfuellt ? "1" : "0";

  ergebnisAusgewertet.clear();
  if (material && vorschriften)
    for (const VORSCHRIFT& v : *vorschriften)
      if (!material->FindAnforderung(v.ID, "STOFFL_ZUSAMMENSETZUNG").empty())
        ergebnisAusgewertet += FormatVorschriftItem(v.ID, ergebnis);
}
