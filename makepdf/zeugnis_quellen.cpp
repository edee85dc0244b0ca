#include "makepdf/zeugnis_quellen.h"

#include "common/key_value_file.h"
#include "common/messages.h"
#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "veri/reports/zeugnis_einstellungen.h"
#include "veri/specs/system_daten.h"
#include "veri/workspace/auftraggeber.h"

namespace {

// The client register as the report needs it: read where it is there, and
// whole, or holding the report's client.
bool LoadAuftraggeber(const std::string& dataPath, ZeugnisQuellen& quellen, std::string& fehler) {
  const std::string nummer = ZeugnisAuftraggeberNummer(quellen.zeugnis);
  const std::string path = AuftraggeberadressenPfad(dataPath);
  bool ganz = false;
  const AdressenStatus status = LoadAuftraggeberadressen(path, quellen.auftraggeberadressen, &ganz);
  // A report without a client needs no address; a data folder without a
  // register has none but the plant's.
  if (nummer.empty() || (status == AdressenStatus::NichtLesbar && !platform::NameTaken(path))) return true;
  const std::string folge = "\n\nDer Prüfbericht nennt den Auftraggeber Nr. "_cp + ShownText(nummer) +
                            ", dessen Anschrift in dieser Datei steht; ohne sie wurde kein PDF erstellt."_cp;
  if (status == AdressenStatus::NichtLesbar) {
    fehler = "Die Auftraggeberadressen "_cp + QuotedPath(path) + " konnten nicht gelesen werden: die Datei "_cp +
             UnlesbarGrund(path) + "." + folge;
    return false;
  }
  // A register cut short may have lost the client's line.
  if (!ganz && FindAuftraggeberadresse(quellen.auftraggeberadressen, nummer).empty()) {
    fehler = "Die Auftraggeberadressen "_cp + QuotedPath(path) + " konnten nicht ganz gelesen werden: die Datei "_cp +
             UnvollstaendigGrund() + "." + folge +
             "\n\nBitte öffnen Sie das Adressbuch und prüfen Sie die Adressen."_cp;
    return false;
  }
  return true;
}

}  // namespace

std::string ZeugnisAuftraggeberNummer(const ZEUGN_ITEM& zeugnis) {
  return TrimmedCopy(GetField(zeugnis.GetValue("NR"), '/', 0));
}

std::vector<std::string> GetZeugnisLabornummern(const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId) {
  return LabNummernItems(zeugnis.GetValue(EinstellungSchluessel(vorschriftId, "LABNUMMERN")));
}

bool LoadZeugnisQuellen(const std::string& dataPath, const std::string& systemPath, const std::string& zeugnisDatei,
                        const std::string& vorschriftId, ZeugnisQuellen& quellen, std::string& fehler,
                        const std::string& cacheFolder, bool vorab) {
  std::string bytes;
  const platform::ReadOutcome read = platform::ReadFileBytes(zeugnisDatei, bytes, platform::kSharedDataFile);
  if (read != platform::ReadOutcome::Read) {
    fehler = "Der Prüfbericht "_cp + QuotedPath(zeugnisDatei) + " konnte nicht gelesen werden: die Datei "_cp +
             (read == platform::ReadOutcome::TooLarge ? ZuGrossGrund(zeugnisDatei) : UnlesbarGrund(zeugnisDatei)) + ".";
    return false;
  }
  const std::string text = platform::FromCrLf(bytes);
  // A report cut short would print as a shorter report (without the numbers
  // it lost, "no test results"): none is printed from it. Whole is only a
  // file that ends as its writer ends it, with the empty line after its
  // last pair (a file cut at a line end lost pairs without a trace).
  if (!EndsWithEmptyLine(text)) {
    fehler = "Die Prüfberichtsdatei \""_cp + platform::Utf8ToCp1252(zeugnisDatei) + "\" " + UnvollstaendigGrund() +
             ".\n\nEs wurde kein PDF erstellt; bitte stellen Sie die Datei aus einer Sicherung wieder her."_cp;
    return false;
  }
  // The report names its plant; reading it for that plant keeps every pair.
  std::string plantId;
  for (const std::string& line : platform::SplitLines(text))
    if (line.starts_with("VERI_ID=")) {
      plantId = line.substr(8);
      TrimRight(plantId);
      break;
    }
  // The id names the plant's files: one that could lead out of their folders
  // is never followed.
  if (plantId.empty() || !CheckPlainFileName("#" + plantId, zeugnisDatei) ||
      !ParseZeugnisText(text, plantId, quellen.zeugnis)) {
    fehler = "Der Prüfbericht \""_cp + platform::Utf8ToCp1252(zeugnisDatei) + "\" nennt kein Werk (VERI_ID)."_cp;
    return false;
  }
  quellen.zeugnis.path = zeugnisDatei;
  quellen.vorschriftId = vorschriftId;

  const std::string werkPfad = dataPath + "/#daten/#werke/#" + platform::Cp1252ToUtf8(plantId) + ".veri";
  if (!quellen.werk.Load(werkPfad)) {
    fehler = "Die Werksdatei \""_cp + platform::Utf8ToCp1252(werkPfad) + "\" konnte nicht gelesen werden."_cp +
             UnlesbarHinweis(werkPfad);
    return false;
  }

  VorschriftListe katalog;
  if (!LoadVorschriftenFile(katalog, systemPath + "/" + kVorschriftenDatei)) {
    fehler = "Der Vorschriftenkatalog konnte nicht gelesen werden."_cp;
    return false;
  }
  quellen.vorschrift = {};
  quellen.vorschrift.ID = vorschriftId;
  for (const VORSCHRIFT& v : katalog)
    if (v.ID == vorschriftId) quellen.vorschrift = v;

  // The grading limits at d and D come from the nominal sieves, as in veri,
  // which does not start without them.
  const std::string siebe = systemPath + "/#nennkornsiebe";
  if (!LoadNennkornsiebe(siebe, quellen.nennkornsiebe)) {
    fehler = "Die Nennkornsiebe "_cp + QuotedPath(siebe) + " konnten nicht gelesen werden."_cp;
    return false;
  }
  // The client's address is not kept in the report: the register has it.
  if (!LoadAuftraggeber(dataPath, quellen, fehler)) return false;

  quellen.labornummern = GetZeugnisLabornummern(quellen.zeugnis, vorschriftId);
  auto suche = std::make_unique<ZeugnisLaborNrSuche>(dataPath, plantId, quellen.labornummern, katalog, cacheFolder);
  ZeugnisLaborNummern found;
  if (vorab && suche->HatErwartete()) {
    found = suche->Erwartete();
    quellen.laborNrOffen = std::move(suche);
  } else {
    found = suche->Ergebnis();
  }
  quellen.laborNr = std::move(found.laborNr);
  quellen.laborNrFehlt = std::move(found.fehlt);
  quellen.laborNrNichtGelesen = std::move(found.nichtGelesen);
  return true;
}

bool BestaetigeZeugnisQuellen(ZeugnisQuellen& quellen) {
  if (!quellen.laborNrOffen) return true;
  ZeugnisLaborNummern gefunden{std::move(quellen.laborNr), std::move(quellen.laborNrFehlt),
                               std::move(quellen.laborNrNichtGelesen)};
  const bool bestaetigt = quellen.laborNrOffen->Bestaetige(gefunden);
  quellen.laborNrOffen.reset();
  quellen.laborNr = std::move(gefunden.laborNr);
  quellen.laborNrFehlt = std::move(gefunden.fehlt);
  quellen.laborNrNichtGelesen = std::move(gefunden.nichtGelesen);
  return bestaetigt;
}
