#include "tools/demo_data.h"

#include <ctime>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "addressbook/adress_register.h"
#include "common/numbers.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "gradix/kategorie_datenbank.h"
#include "gradix/material_dlg_model.h"
#include "gradix/materialien_liste.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "veri/grading/kornsummenlinie_modell.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/reports/zeugnis_einstellungen.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/reports/zeugnis_neu.h"
#include "veri/specs/material.h"
#include "veri/specs/material_auswahl.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/system_daten.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labornr_dlg_model.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/workspace_files.h"

namespace {

// Specification ids of the shipped catalogue that the demo materials use.
const std::string kAsphalt = "0001";        // TL Gestein-StB, DIN EN 13043
const std::string kStrassenbeton = "0002";  // TL Gestein-StB, DIN EN 12620
const std::string kFrostschutz = "0004";    // TL SoB-StB, frost protection layers
const std::string kBeton = "0010";          // DIN 1045-2, DIN EN 12620
const std::string kMoertel = "0012";        // DIN EN 13139

const std::string kBasisturm = "0.063 0.125 0.25 0.5 0.71 1 1.4 2 2.8 4 5.6 8 11.2 16 22.4 31.5 45 63";

// The demo's times count from the plant's creation, its id read as a time
// (2023-01-03 08:00 when the id is no time).
std::time_t StartTime(const std::string& plantId) {
  std::tm tm{};
  if (plantId.size() == 12 && plantId.find_first_not_of("0123456789") == std::string::npos) {
    auto two = [&](size_t at) { return std::stoi(plantId.substr(at, 2)); };
    tm.tm_year = 100 + two(0);
    tm.tm_mon = two(2) - 1;
    tm.tm_mday = two(4);
    tm.tm_hour = two(6);
    tm.tm_min = two(8);
    tm.tm_sec = two(10);
    std::time_t t = platform::FromUtcTime(tm);
    if (t != static_cast<std::time_t>(-1)) return t;
  }
  return 1672732800;
}

std::string FormatTime(std::time_t seconds, const char* format) {
  const std::tm tm = platform::UtcTime(seconds);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, format, &tm);
  return buffer;
}

std::string Stamp(std::time_t seconds) {
  return FormatTime(seconds, "%y%m%d%H%M%S");
}

// The category choices of the demo materials, made from the shipped category
// database as the material editor makes them, so that the materials carry
// the categories a user would choose there.
struct Kategorien {
  std::vector<std::string> zeilen;
  std::string fehler;  // the first entry the database does not offer

  // The record of an entry of the property's choices ("category|criterion",
  // "|requirement" with its placeholder values).
  std::string Wahl(const std::string& id, const std::string& eigenschaft, const std::string& gruppe,
                   const std::string& eintrag, const Platzhalter& werte = {}) {
    KategorieAuswahl auswahl = FindKategorieAuswahl(zeilen, eigenschaft);
    for (bool kategorie : {true, false}) {
      for (const std::string& e : kategorie ? auswahl.kategorien : auswahl.anforderungen) {
        if (GetField(e, '|', 0) != gruppe || KategorieEintragText(eigenschaft, e) != eintrag) continue;
        std::string record;
        if (MakeKategorieWahl(zeilen, eigenschaft, gruppe, id, eintrag, kategorie, werte, record)) return record;
      }
    }
    if (fehler.empty()) fehler = eigenschaft + " " + gruppe + " " + eintrag;
    return {};
  }
};

const std::string kNurErmitteln = kNurErmittelnWahl;

struct Korngroessen {
  const char* d;
  const char* D;
  const char* dHalbe;
  const char* D14;
  const char* D2;
  const char* DDurch14;
  const char* DHalbe;
  const char* DDurchd;
};

std::unique_ptr<CMaterial> NewMaterial(const std::string& plantId, const std::string& bezeichnung,
                                       const Korngroessen& k, const std::string& ausdruck, const std::string& siebturm,
                                       const std::string& gesteinsart) {
  auto m = std::make_unique<CMaterial>();
  m->SetValue("BEZEICHNUNG", bezeichnung);
  m->SetValue("VERI_ID", plantId);
  m->SetValue("KL_D", k.d);
  m->SetValue("GR_D", k.D);
  m->SetValue("KL_D_DURCH_2", k.dHalbe);
  m->SetValue("GR_D_MAL_14", k.D14);
  m->SetValue("GR_D_MAL_2", k.D2);
  m->SetValue("GR_D_DURCH_14", k.DDurch14);
  m->SetValue("GR_D_DURCH_2", k.DHalbe);
  m->SetValue("GR_D_DURCH_KL_D", k.DDurchd);
  m->SetValue("GESTEINSKOERNUNG_AUSDRUCK", ausdruck);
  m->SetValue("SIEBTURM", siebturm);
  m->SetValue("BASISTURM", kBasisturm);
  m->SetValue("WERKUNABH_GESTEINSART", gesteinsart);
  return m;
}

// Grading limits: passing at 2D, 1.4D, D, d and d/2 (empty: no requirement).
void SetGrading(CMaterial& m, const std::string& id, const std::string& kategorie, const char* D2, const char* D14,
                const char* D, const char* d, const char* dHalbe) {
  m.SetAnforderung(id, "RELEVANT", "1");
  m.SetAnforderung(id, "UNTERUEBER_KAT", kategorie);
  m.SetAnforderung(id, "UEBERK_GR_D_MAL_2", D2);
  m.SetAnforderung(id, "UEBERK_GR_D_MAL_14", D14);
  m.SetAnforderung(id, "UEBERK_GR_D", D);
  m.SetAnforderung(id, "UNTERK_KL_D", d);
  m.SetAnforderung(id, "UNTERK_KL_D_DURCH_2", dHalbe);
  m.SetAnforderung(id, "DIAGRAMM_DRUCKEN", "1");
}

std::unique_ptr<CMaterial> Sand(const std::string& plantId, Kategorien& k) {
  auto m = NewMaterial(plantId, "Sand gewaschen", {"0", "2", "", "2.8", "4", "1.4", "1", ""}, "0/2 Natursand",
                       "0.063 0.125 0.25 0.5 1 2 2.8 4", "Quarz- und Kalksteinsand (Flusssand)");
  for (const std::string& id : {kBeton, kMoertel}) {
    SetGrading(*m, id, "G<t>F<n>|85", "100", "95-100", "85-99", "", "");
    m->SetAnforderung(id, "MAX_FEINANTEILE", k.Wahl(id, "max_feinanteile", "fg", "f<t>3<n>|LE_3"));
    m->SetAnforderung(id, "SAEURELOESLICHES_SULFAT", k.Wahl(id, "saeureloeslichessulfat", "", "AS<t>0,8<n>|LE_0.8"));
    m->SetAnforderung(id, "WASSERLOESLICHES_CHLORID", k.Wahl(id, "wasserloeslicheschlorid", "", "|LE_XXX", {"0.04"}));
    m->SetAnforderung(id, "GESAMTSCHWEFEL", k.Wahl(id, "gesamtschwefel", "", "|LE_XXX", {"1"}));
  }
  m->SetAnforderung(kBeton, "GROBFEIN", "1");
  m->SetAnforderung(kBeton, "GROBE_ORG_VERUNR",
                    "fg|0|m<t>LPC<n>0.25|*** augenscheinlich ***||[@@@m<t>LPC<n>0.25@*** augenscheinlich ***]");
  m->SetAnforderung(kBeton, "ROHDICHTE_STANDARD", kNurErmitteln);
  m->SetAnforderung(kMoertel, "METHYLEN_BLAU", k.Wahl(kMoertel, "methylenblau", "", "|LE_XXX", {"1.5"}));
  return m;
}

std::unique_ptr<CMaterial> Splitt(const std::string& plantId, const Korngroessen& kg, const std::string& siebturm,
                                  Kategorien& k) {
  std::string name = std::string(kg.d) + "/" + kg.D;
  auto m = NewMaterial(plantId, "Edelsplitt gebrochen", kg, name + " Edelsplitt", siebturm,
                       "Kies, gebrochen (Quarzit, Kalkstein)");

  SetGrading(*m, kAsphalt, "G<t>C<n>|90/10", "100", "98-100", "90-99", "0-10", "0-2");
  m->SetAnforderung(kAsphalt, "MAX_FEINANTEILE", k.Wahl(kAsphalt, "max_feinanteile", "gg", "f<t>1<n>|LE_1"));
  m->SetAnforderung(kAsphalt, "LA_SPLITT", k.Wahl(kAsphalt, "losangelessplitt", "", "LA<t>20<n>|LE_20"));
  m->SetAnforderung(kAsphalt, "FROST", k.Wahl(kAsphalt, "frostversuch", "", "F<t>1<n>|LE_1"));
  m->SetAnforderung(kAsphalt, "POLIEREN", k.Wahl(kAsphalt, "psv", "", "PSV<t>50<n>|GE_50"));
  m->SetAnforderung(kAsphalt, "KORNFORM_KAT", k.Wahl(kAsphalt, "kornformkennzahl", "", "SI<t>20<n>|LE_20"));
  m->SetAnforderung(kAsphalt, "PLATTIGKEIT_KAT", k.Wahl(kAsphalt, "plattigkeitskennzahl", "", "FI<t>20<n>|LE_20"));
  m->SetAnforderung(kAsphalt, "BRUCHFLAECHIGKEIT_KAT",
                    k.Wahl(kAsphalt, "bruchflaechigkeit", "", "C<t>90/1<n>|- GE_90 LE_1"));
  m->SetAnforderung(kAsphalt, "ROHDICHTE_STANDARD", kNurErmitteln);
  m->SetAnforderung(kAsphalt, "WASSERAUFNAHME", kNurErmitteln);

  SetGrading(*m, kStrassenbeton, "G<t>C<n>|85/20", "100", "98-100", "85-99", "0-20", "0-5");
  m->SetAnforderung(kStrassenbeton, "MAX_FEINANTEILE",
                    k.Wahl(kStrassenbeton, "max_feinanteile", "gg", "f<t>1,5<n>|LE_1.5"));
  m->SetAnforderung(kStrassenbeton, "LA_SPLITT", k.Wahl(kStrassenbeton, "losangelessplitt", "", "LA<t>35<n>|LE_35"));
  m->SetAnforderung(kStrassenbeton, "MAGNESIUMSULFAT",
                    k.Wahl(kStrassenbeton, "magesiumsulfat", "", "MS<t>18<n>|LE_18"));
  m->SetAnforderung(kStrassenbeton, "SAEURELOESLICHES_SULFAT",
                    k.Wahl(kStrassenbeton, "saeureloeslichessulfat", "", "AS<t>0,8<n>|LE_0.8"));
  m->SetAnforderung(kStrassenbeton, "WASSERLOESLICHES_CHLORID",
                    k.Wahl(kStrassenbeton, "wasserloeslicheschlorid", "", "|LE_XXX", {"0.04"}));
  m->SetAnforderung(kStrassenbeton, "KORNFORM_KAT", k.Wahl(kStrassenbeton, "kornformkennzahl", "", "SI<t>40<n>|LE_40"));
  return m;
}

std::unique_ptr<CMaterial> Frostschutz(const std::string& plantId, Kategorien& k) {
  auto m =
      NewMaterial(plantId, "Frostschutzgemisch", {"0", "32", "", "45", "63", "22.4", "16", ""},
                  "0/32 Frostschutzgemisch", "0.063 0.5 2 5.6 11.2 16 22.4 31.5 45 63", "Kies, teilweise gebrochen");
  SetGrading(*m, kFrostschutz, "O<t>C<n>|90", "100", "100", "90-99", "", "");
  m->SetAnforderung(kFrostschutz, "ZWSIEB_A0", "1|2||15|SP|45|1");
  m->SetAnforderung(kFrostschutz, "ZWSIEB_A1", "1|11.2||40|SP|75|1");
  m->SetAnforderung(kFrostschutz, "MAX_FEINANTEILE", k.Wahl(kFrostschutz, "max_feinanteile", "sob", "UF<t>5<n>|LE_5"));
  m->SetAnforderung(kFrostschutz, "LA_SPLITT", k.Wahl(kFrostschutz, "losangelessplitt", "", "LA<t>40<n>|LE_40"));
  m->SetAnforderung(kFrostschutz, "FROST", k.Wahl(kFrostschutz, "frostversuch", "", "F<t>4<n>|LE_4"));
  m->SetAnforderung(kFrostschutz, "PROCTOR", kNurErmitteln);
  m->SetAnforderung(kFrostschutz, "WASSERDU", kNurErmitteln);
  m->SetAnforderung(kFrostschutz, "ANW_MOEGLICHKEITEN", "Frostschutzschicht nach ZTV SoB-StB"_cp);
  return m;
}

// The material as the material editor writes it, confirmed unchanged in its
// dialog: a block for every specification of the catalogue (only the ones set
// above relevant), the parts of the geometry page each one asks for, the
// print designation and the grading standard.
void AsGradixWrites(CMaterial& m, const VorschriftListe& katalog) {
  CMaterialDlgModel dialog(katalog);
  dialog.LoadFrom(m);
  dialog.StoreTo(m);
}

// Short abbreviations that can stand in file names (no blanks, "/" or ":").
std::string Kuerzel(const std::string& id) {
  static const std::vector<std::pair<std::string, std::string>> known = {
      {"0001", "TLG-A"},   {"0002", "TLG-B"},   {"0003", "TLG-U"},    {"0004", "SoB-FSS"},
      {"0005", "SoB-STS"}, {"0006", "SoB-KTS"}, {"0007", "SoB-DoB"},  {"0008", "TLB-HGT"},
      {"0009", "TLP"},     {"0010", "DIN1045"}, {"0011", "RC-Beton"}, {"0012", "Moertel"},
      {"0013", "Estrich"}, {"0014", "DBS918"},  {"0015", "ZTVE"},     {"0016", "EBV"}};
  for (const auto& [knownId, kuerzel] : known)
    if (knownId == id) return kuerzel;
  return "V" + id;
}

const char* const kAdressen[] = {
    "[1001|Tiefbau Huber GmbH|Industriestra\xDF"
    "e 12|84034|Landshut|202301050815N]",
    "[1002|Asphaltmischwerk Isartal GmbH & Co. KG|Am Kieswerk 3|84137|Vilsbiburg|202301050822N]",
    "[1003|Betonwerk Rottal{{CR}}Niederlassung Eggenfelden|Pfarrkirchener Str. 40|84307|Eggenfelden|202301091410N]",
    "[1004|Landratsamt Landshut{{CR}}Kreisbauhof|Veldener Stra\xDF"
    "e 15|84036|Landshut|202302011003C]",
    "[1005|Stra\xDF"
    "enbau Meier & S\xF6hne|Hauptstra\xDF"
    "e 7|84028|Landshut|202302131655N]",
};

const char* const kEntnahmestellen[] = {"Bandabwurf Sandsieb", "Halde", "Verladung LKW", "Bandwaage Brecher"};

// "<folder>/#<time>.<extension>" of the first second from the time on that
// no file holds yet.
std::string FreeName(const std::string& folder, std::time_t time, const std::string& extension) {
  for (;; ++time) {
    std::string path = folder + "/#" + Stamp(time) + "." + extension;
    if (!platform::FileExists(path)) return path;
  }
}

bool Fail(std::string& error, const std::string& text) {
  error = text;
  return false;
}

bool WriteIfMissing(const std::string& path, const std::string& text, std::string& error) {
  if (platform::FileExists(path)) return true;
  return platform::WriteTextFileAtomically(path, text) || Fail(error, "Datei nicht schreibbar: " + path);
}

// The masses retained in the fractions of the sand's sieve set (0.063 to 4,
// the last the fraction above 4 mm) of 1000 g dry sample: 2 % fines, 93 %
// through 2 mm.
const char* const kSandMassen[] = {"40", "120", "250", "280", "220", "50", "20", "0"};
// The same for the frost-protection mixture (0.063 to 63): 4 % fines, 92 %
// through 31.5 mm.
const char* const kFrostschutzMassen[] = {"90", "160", "150", "140", "110", "110", "120", "80", "0"};

// A sieve analysis entered and confirmed in the grain-size dialog.
bool EnterGrading(CLaborNr& record, const WerkUmfeld& umfeld, const char* const* massen, size_t count,
                  std::string& error) {
  CGeo_KornsummenlinieModel model;
  model.LoadFrom(MakeKornsummenlinieAufruf(record, false, umfeld));
  for (size_t i = 0; i < count && model.IsMasseEditierbar(static_cast<int>(i) + 1); ++i)
    model.zeilen[i + 1].auswaage = massen[i];
  model.trockenmasse = "1000";
  model.Recalculate();
  kornsummenlinie::Ergebnis ergebnis;
  model.StoreTo(ergebnis);
  return StoreKornsummenlinie(record, ergebnis, &error);
}

// Single values entered in the criterion's result dialog and confirmed.
bool EnterValues(CLaborNr& record, int pruefkriteriumId, std::vector<std::string> werte, const WerkUmfeld& umfeld,
                 std::string& error) {
  const PruefDialogAufruf aufruf =
      MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(pruefkriteriumId)), false, umfeld);
  C_PCDlg_standardModel model(pruefkriteriumId);
  model.LoadFrom(aufruf);
  model.anzahlEinzelwerte = static_cast<int>(werte.size());
  for (size_t i = 0; i < werte.size(); ++i) model.einzelwerte[i] = werte[i];
  model.Recalculate();
  PruefErgebnis ergebnis;
  model.StoreTo(ergebnis);
  return StorePruefErgebnis(record, aufruf, ergebnis, &error);
}

// Closing the lab-number dialog: the status strings the list page draws its
// tiles from.
bool CloseLabornrDlg(CLaborNr& record, std::string& error) {
  CLabornrDlgModel hub(record, false);
  hub.Open();
  return hub.SaveStatusStrings(error);
}

// Results of the first numbers, as the lab would enter them: the sand's
// grading (number 0), the chippings' Los Angeles value (1), and the
// frost-protection mixture's grading, Los Angeles value, frost resistance and
// permeability (3).
bool EnterFirstResults(CLaborNr& record, size_t n, const WerkUmfeld& umfeld, std::string& error) {
  constexpr int kLosAngeles = 15, kFrost = 36, kWasserdurchlaessigkeit = 14;
  switch (n) {
    case 0:
      return EnterGrading(record, umfeld, kSandMassen, std::size(kSandMassen), error) && CloseLabornrDlg(record, error);
    case 1:
      return EnterValues(record, kLosAngeles, {"17.6"}, umfeld, error) && CloseLabornrDlg(record, error);
    case 3:
      return EnterGrading(record, umfeld, kFrostschutzMassen, std::size(kFrostschutzMassen), error) &&
             EnterValues(record, kLosAngeles, {"31.4"}, umfeld, error) &&
             EnterValues(record, kFrost, {"1.8"}, umfeld, error) &&
             EnterValues(record, kWasserdurchlaessigkeit, {"3.2e-5"}, umfeld, error) && CloseLabornrDlg(record, error);
    default:
      return true;
  }
}

// The masses retained in the fractions of the chippings' sieve sets (2/8:
// 0.063 to 16, 8/16: 0.063 to 31.5, the last the fraction above the top
// sieve) of 1000 g dry sample, about 1 % fines.
const char* const kSplitt2_8Massen[] = {"5", "40", "250", "300", "330", "60", "4", "0"};
const char* const kSplitt8_16Massen[] = {"10", "15", "60", "380", "440", "85", "0", "0"};

// The masses of number `n`: each fraction 0 to 10 % lighter, so that no two
// neighbouring numbers have the same grading and the pan keeps its fines.
std::vector<std::string> Abgewandelt(const char* const* massen, size_t count, size_t n) {
  std::vector<std::string> result;
  for (size_t j = 0; j < count; ++j) {
    const double factor = 1 - static_cast<double>((n * 7 + j * 3) % 11) / 100;
    result.push_back(FormatDouble(StringToDouble(massen[j]) * factor, 1));
  }
  return result;
}

bool EnterGrading(CLaborNr& record, const WerkUmfeld& umfeld, const std::vector<std::string>& massen,
                  std::string& error) {
  std::vector<const char*> texte;
  for (const std::string& masse : massen) texte.push_back(masse.c_str());
  return EnterGrading(record, umfeld, texte.data(), texte.size(), error);
}

// Results in every number, by its material (the sieve set tells them
// apart): the grading, then the sand's sulfate and chloride contents, the
// chippings' Los Angeles value and frost resistance, the frost-protection
// mixture's Los Angeles value, frost resistance and permeability. `n` is the
// number's place in the plant.
bool EnterResultsInNumber(CLaborNr& record, size_t n, const WerkUmfeld& umfeld, std::string& error) {
  constexpr int kWasserdurchlaessigkeit = 14, kLosAngeles = 15, kFrost = 36, kChlorid = 53, kSulfat = 54;
  const std::string turm = std::as_const(record).GetMaterial()->GetValue("SIEBTURM");
  const std::string wert = FormatDouble(0.9 + static_cast<double>(n % 13) / 10, 1);
  bool ok = true;
  if (turm.starts_with("0.063 0.125")) {
    ok = EnterGrading(record, umfeld, Abgewandelt(kSandMassen, std::size(kSandMassen), n), error) &&
         EnterValues(record, kSulfat, {FormatDouble(0.1 + static_cast<double>(n % 9) / 10, 2)}, umfeld, error) &&
         EnterValues(record, kChlorid, {"0.01"}, umfeld, error);
  } else if (turm.starts_with("0.063 0.5")) {
    ok = EnterGrading(record, umfeld, Abgewandelt(kFrostschutzMassen, std::size(kFrostschutzMassen), n), error) &&
         EnterValues(record, kLosAngeles, {FormatDouble(28 + static_cast<double>(n % 9), 1)}, umfeld, error) &&
         EnterValues(record, kFrost, {wert}, umfeld, error) &&
         EnterValues(record, kWasserdurchlaessigkeit, {"3.2e-5"}, umfeld, error);
  } else {
    const bool fein = turm.starts_with("0.063 1 ");
    ok = EnterGrading(record, umfeld,
                      fein ? Abgewandelt(kSplitt2_8Massen, std::size(kSplitt2_8Massen), n)
                           : Abgewandelt(kSplitt8_16Massen, std::size(kSplitt8_16Massen), n),
                      error) &&
         EnterValues(record, kLosAngeles, {FormatDouble(15 + static_cast<double>(n % 7), 1)}, umfeld, error) &&
         EnterValues(record, kFrost, {wert}, umfeld, error);
  }
  return ok && CloseLabornrDlg(record, error);
}

// One test report of the frost-protection mixture for its client, covering
// the frost-protection specification with the numbers given (the first
// frost-protection number; with results in every number the first ten, each
// with its grading), made as the report page and its settings dialog make it.
bool MakeReport(const DemoOptions& o, const CVeriDatei& werk, const std::vector<std::string>& nummern,
                const VorschriftListe& katalog, std::time_t start, std::string& error) {
  if (nummern.empty()) return true;
  const std::string datum = FormatTime(start + 14 * 86400, "%Y%m%d");
  const std::string kuerzel = LoadVorschriftKuerzel(o.dataPath + "/#daten/#vorschriftenkuerzel");
  const std::string folder = o.dataPath + "/#daten/#zeugnisse";
  std::unique_ptr<ZEUGN_ITEM> zeugnis =
      NewZeugnis(ComposeZeugnisNummer("1001", "7", FormatTime(start, "%Y")), o.plantId, kuerzel, datum,
                 FreeName(folder, start + 14 * 86400, "zeugn"));
  StoreDeckblatt(*zeugnis, {"Thomas Brandl (Werkslabor)", "Halde Frostschutz, Werk Ergolding", datum}, datum);
  ZeugnisEinstellungen einstellungen = LoadZeugnisEinstellungen(*zeugnis, kFrostschutz, werk);
  einstellungen.wahl = 1;
  einstellungen.labNummern.clear();
  for (const std::string& nummer : nummern) einstellungen.labNummern += "[" + nummer + "]";
  StoreZeugnisEinstellungen(*zeugnis, kFrostschutz, ZeugnisNummer(*zeugnis, kFrostschutz), einstellungen);
  // What the report dialog leaves on closing: the report list's summary.
  zeugnis->values["TMP_VORSCHRIFTEN"] = FormatTmpVorschriften(*zeugnis, katalog);
  if (!zeugnis->Save())
    return Fail(error,
                "Pr\xFC"
                "fbericht nicht schreibbar: " +
                    zeugnis->path);
  if (!o.writeIndex) return true;
  // The plant's report index, written as `veri` writes it.
  CVeriApp app;
  app.veriDatei.path = werk.path;
  return app.AddZeugnis(std::move(zeugnis)) || Fail(error,
                                                    "Pr\xFC"
                                                    "fberichtsindex nicht schreibbar");
}

}  // namespace

namespace {

bool MakeDemoFolder(const DemoOptions& o, std::string& error) {
  VorschriftListe katalog;
  std::string text;
  std::string katalogPath = o.systemPath + "/" + kVorschriftenDatei;
  if (!platform::ReadInstalledTextFile(katalogPath, text))
    return Fail(error, "Vorschriftenkatalog fehlt: " + katalogPath);
  ParseVorschriften(katalog, text);
  Kategorien kategorien;
  const std::string datenbank = o.systemPath + "/" + kKategorieDatenbank;
  if (!LoadKategorieZeilen(datenbank, kategorien.zeilen)) return Fail(error, "Kategoriedatenbank fehlt: " + datenbank);

  const std::time_t start = StartTime(o.plantId);
  const std::string daten = o.dataPath + "/#daten";
  for (const std::string& folder : {o.dataPath, daten, daten + "/#werke", daten + "/#materialien",
                                    daten + "/#labornummern", daten + "/#zeugnisse", o.dataPath + "/#lock"}) {
    if (!platform::EnsureFolders(folder)) return Fail(error, "Ordner nicht anlegbar: " + folder);
  }

  // The plant, created as the plant selection does, then its master data.
  const std::string werkPath = daten + "/#werke/#" + o.plantId + ".veri";
  if (platform::FileExists(werkPath)) return Fail(error, "Das Werk gibt es schon: " + werkPath);
  CVeriDatei werk;
  if (!werk.Create(werkPath, o.plantId, o.plantName)) return Fail(error, "Werksdatei nicht schreibbar: " + werkPath);
  werk.values["PETROGR_TYP"] = "Kies und Sand (Flussablagerung)";
  werk.values["HANDELSNAME"] = "Nordkies";
  werk.values["BRECHRUNDRCETC"] = "Rundkorn und gebrochenes Korn";
  werk.values["WBK_BEAUFTRAGTER"] = "Dipl.-Ing. Karin Weber";
  werk.values["WBK_INTERN"] = "Thomas Brandl";
  werk.values["WBK_INTERN_ADRESSE"] = "Werkslabor, Kiesgrubenweg 1, 84030 Ergolding";
  werk.values["WBK_EXTERN"] =
      "Baustoffpr\xFC"
      "fstelle S\xFC"
      "dbayern GmbH";
  werk.values["WBK_EXTERN_ADRESSE"] =
      "Am Pr\xFC"
      "ffeld 4, 80939 M\xFCnchen";
  werk.values["ZERTIFIZIERUNGSSTELLE"] = "Zertifizierungsstelle Gesteinsk\xF6rnungen Bayern";
  werk.values["ZERTIFIZIERUNGSSTELLEN_CODE"] = "0999";
  werk.values["BOOL_RCWERK"] = "0";
  werk.values["BOOL_NOTPGESTEIN"] = "1";
  werk.values["WERKSADRESSE"] = o.plantName + "|Werk Ergolding|Kiesgrubenweg 1|84030|Ergolding|";
  werk.values["AUFTRAGGEBERADRESSE"] =
      "1001|Tiefbau Huber GmbH|Industriestra\xDF"
      "e 12|84034|Landshut|202301050815N";
  werk.values["VERTEILER"] =
      "Auftraggeber@1-fach|Werk@1-fach|Fremd\xFC"
      "berwachung@1-fach";
  werk.values["TEXT1"] = "Nassabbau im Grundwasser; Kiese und Sande der Isar-Niederterrasse.";
  if (!werk.Save()) return Fail(error, "Werksdatei nicht schreibbar: " + werkPath);

  // Materials, the plant's material list and the order file.
  std::vector<std::unique_ptr<CMaterial>> materials;
  materials.push_back(Sand(o.plantId, kategorien));
  materials.push_back(
      Splitt(o.plantId, {"2", "8", "1", "11.2", "16", "5.6", "4", "4"}, "0.063 1 2 4 5.6 8 11.2 16", kategorien));
  materials.push_back(Splitt(o.plantId, {"8", "16", "4", "22.4", "31.5", "11.2", "8", "2"},
                             "0.063 4 5.6 8 11.2 16 22.4 31.5", kategorien));
  materials.push_back(Frostschutz(o.plantId, kategorien));
  if (!kategorien.fehler.empty()) return Fail(error, "Die Kategoriedatenbank bietet nicht an: " + kategorien.fehler);
  std::vector<std::string> namen;
  for (size_t i = 0; i < materials.size(); ++i) {
    CMaterial& m = *materials[i];
    AsGradixWrites(m, katalog);
    m.SetPath(FreeName(GetMaterialOrdner(o.dataPath), start + 900 + static_cast<std::time_t>(i) * 60, "material"));
    if (!m.Save()) return Fail(error, "Materialdatei nicht schreibbar: " + m.GetPath());
    namen.push_back(m.GetFileName());
  }
  if (!platform::WriteTextFileAtomically(GetMaterialListePfad(o.dataPath, o.plantId), FormatMaterialListe(namen)) ||
      !platform::WriteTextFileAtomically(GetReihenfolgePfad(o.dataPath, o.plantId), FormatReihenfolge(namen)))
    return Fail(error, "Materialliste nicht schreibbar");

  // Shared files of the data folder; an existing one is kept.
  const std::string adressen =
      FormatAdressRegister(std::vector<std::string>(std::begin(kAdressen), std::end(kAdressen)));
  if (!WriteIfMissing(AuftraggeberadressenPfad(o.dataPath), adressen, error)) return false;
  std::string kuerzel;
  for (const VORSCHRIFT& v : katalog) kuerzel += v.ID + "=" + Kuerzel(v.ID) + "\n";
  if (!WriteIfMissing(daten + "/#vorschriftenkuerzel", kuerzel, error)) return false;

  WerkUmfeld umfeld;
  umfeld.dataPath = o.dataPath;
  if (o.ergebnisse && !LoadNennkornsiebe(o.systemPath + "/#nennkornsiebe", umfeld.nennkornsiebe))
    return Fail(error, "Nennkornsiebe fehlen: " + o.systemPath + "/#nennkornsiebe");

  // Lab numbers: one sample every five hours, numbered per year. Each number
  // is written, given its results and let go before the next one, so that a
  // plant of any size takes the memory of one number; the index grows by a
  // line each.
  std::string index = LaborNrIndexAnfang();
  // Every fourth number, from the fourth on, is of the frost-protection
  // mixture: the report covers the first (with results in every number, the
  // first ten).
  const size_t imBericht = !o.ergebnisse ? 0 : o.ergebnisseInAllen ? 10 : 1;
  std::vector<std::string> berichtsNummern;
  int jahr = -1;
  int laufend = 0;
  for (int i = 0; i < o.laborNummern; ++i) {
    std::time_t probenahme = start + 86400 + static_cast<std::time_t>(i) * 5 * 3600;
    int year = std::stoi(FormatTime(probenahme, "%Y"));
    laufend = year == jahr ? laufend + 1 : 1;
    jahr = year;
    const CMaterial& m = *materials[static_cast<size_t>(i) % materials.size()];

    CLaborNr record;
    record.SetMaterial(std::make_unique<CMaterial>(m), katalog);
    char nummer[32];
    std::snprintf(nummer, sizeof nummer, "%s-%03d", FormatTime(probenahme, "%y").c_str(), laufend);
    record.SetValue("LABORNUMMER", nummer);
    record.SetValue("VERI_ID", o.plantId);
    record.SetMaterialBezeichnung(m.GetValue("KL_D") + "/" + m.GetValue("GR_D") + " " + m.GetValue("BEZEICHNUNG"));
    record.SetValue("PROBENAHME_DATUM", FormatTime(probenahme, "%Y%m%d"));
    record.SetValue("PROBENAHME_JAHR", FormatTime(probenahme, "%y"));
    record.SetValue("PROBENAHME_STELLE", kEntnahmestellen[static_cast<size_t>(i) % std::size(kEntnahmestellen)]);
    record.SetStatus("ALLGEMEINES", "0");
    if (i % 7 == 3) record.SetValue("GEO_BEMERKUNG", "Probe feucht angeliefert");
    record.SetPath(FreeName(daten + "/#labornummern", probenahme + 1800, "labnr"));
    if (!record.Save()) return Fail(error, "Labornummer nicht schreibbar: " + record.GetPath());
    AddLaborNrIndexName(index, LaborNrIndexName(record.GetPath()));

    const size_t n = static_cast<size_t>(i);
    if (o.ergebnisse && !(o.ergebnisseInAllen ? EnterResultsInNumber(record, n, umfeld, error)
                                              : EnterFirstResults(record, n, umfeld, error)))
      return false;
    if (n % 4 == 3 && berichtsNummern.size() < imBericht) berichtsNummern.push_back(nummer);
  }
  if (o.writeIndex && !WriteLaborNrIndexText(LaborNrIndexPath(o.dataPath, o.plantId), index))
    return Fail(error, "Labornummernindex nicht schreibbar");

  return !o.ergebnisse || MakeReport(o, werk, berichtsNummern, katalog, start, error);
}

}  // namespace

bool MakeDemoData(const DemoOptions& o, std::string& error) {
  // Nobody uses the folder before it is complete: one flush at the end.
  platform::BulkWrite bulk(o.dataPath);
  return MakeDemoFolder(o, error) && (bulk.Finish() || Fail(error, "Datenordner nicht schreibbar: " + o.dataPath));
}
