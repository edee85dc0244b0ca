#include "makepdf/zeugnis_quellen.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

// The client's address as the report prints it: the register's, or where
// the register lacks the client (a data folder before its first address, a
// client removed since) the plant's copy of its own client's. A report that
// names a client is printed with the address or not at all.
bool LoadAuftraggeber(const std::string& dataPath, ZeugnisQuellen& quellen, std::string& fehler) {
  const std::string nummer = ZeugnisAuftraggeberNummer(quellen.zeugnis);
  quellen.auftraggeberAdresse.clear();
  if (nummer.empty()) return true;
  const std::string path = AuftraggeberadressenPfad(dataPath);
  std::vector<std::string> adressen;
  bool ganz = false;
  const AdressenStatus status = LoadAuftraggeberadressen(path, adressen, &ganz);
  // An empty file is no register, as for `addressbook`, which restores it
  // from its copy at its start.
  const bool keinRegister = (status == AdressenStatus::NichtLesbar && !platform::NameTaken(path)) ||
                            (status == AdressenStatus::Leer && platform::FileSize(path) == 0u);
  const std::string gezeigt = ShownText(nummer);
  const std::string folge = "\n\nDer Prüfbericht nennt den Auftraggeber Nr. "_cp + gezeigt +
                            ", dessen Anschrift in dieser Datei steht; ohne sie wurde kein PDF erstellt."_cp;
  if (status == AdressenStatus::NichtLesbar && !keinRegister) {
    fehler = "Die Auftraggeberadressen "_cp + QuotedPath(path) + " konnten nicht gelesen werden: die Datei "_cp +
             UnlesbarGrund(path) + "." + folge;
    return false;
  }
  quellen.auftraggeberAdresse = FindAuftraggeberadresse(adressen, nummer);
  if (!quellen.auftraggeberAdresse.empty()) return true;
  // A register cut short may have lost the client's line.
  if (!ganz && !keinRegister) {
    fehler = "Die Auftraggeberadressen "_cp + QuotedPath(path) + " konnten nicht ganz gelesen werden: die Datei "_cp +
             NichtGanzGrund(path) + "." + folge + "\n\nBitte öffnen Sie das Adressbuch und prüfen Sie die Adressen."_cp;
    return false;
  }
  if (const std::string werk = quellen.werk.GetValue("AUFTRAGGEBERADRESSE"); IsAuftraggeber(werk, nummer)) {
    quellen.auftraggeberAdresse = werk;
    return true;
  }
  const std::string anlegen = "Bitte legen Sie im Adressbuch den Auftraggeber mit der Nummer "_cp + gezeigt +
                              " (wieder) an, oder legen Sie einen neuen Prüfbericht mit einem Auftraggeber des "
                              "Adressbuchs an."_cp;
  if (keinRegister)
    fehler = "Der Prüfbericht nennt den Auftraggeber Nr. "_cp + gezeigt + ", doch die Auftraggeberadressen "_cp +
             QuotedPath(path) + (status == AdressenStatus::Leer ? " sind leer"_cp : " fehlen"_cp) +
             "; ohne seine Anschrift wurde kein PDF erstellt.\n\n"_cp + anlegen +
             " Wo auch ihre Sicherungskopie fehlt, sagt das Adressbuch bei seinem Start, wie die Adressliste "
             "angelegt oder wiederhergestellt wird."_cp;
  else
    fehler = "Der Prüfbericht nennt den Auftraggeber Nr. "_cp + gezeigt + ", doch die Auftraggeberadressen "_cp +
             QuotedPath(path) + " enthalten ihn nicht (mehr); ohne seine Anschrift wurde kein PDF erstellt.\n\n"_cp +
             anlegen;
  return false;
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
  const std::string katalogPfad = systemPath + "/" + kVorschriftenDatei;
  if (!LoadVorschriftenFile(katalog, katalogPfad)) {
    fehler = "Der Vorschriftenkatalog "_cp + QuotedPath(katalogPfad) + " konnte nicht gelesen werden: die Datei "_cp +
             InstallationsGrund(katalogPfad) + "."_cp;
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
    fehler = "Die Nennkornsiebe "_cp + QuotedPath(siebe) + " konnten nicht gelesen werden: die Datei "_cp +
             InstallationsGrund(siebe) + "."_cp;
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
  // Taken ahead, every number was found; the search that proves them may
  // still find otherwise (BestaetigeZeugnisQuellen).
  fehler = LaborNummernFehlen(quellen, dataPath);
  return fehler.empty();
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

std::string LaborNummernFehlen(const ZeugnisQuellen& quellen, const std::string& dataPath) {
  // The numbers that cannot be printed, each once, grouped by why, in the
  // report's order.
  std::vector<std::pair<std::string_view, std::vector<std::string_view>>> gruende;
  std::unordered_map<std::string_view, size_t> gruppeDes;
  std::unordered_set<std::string_view> genannt;
  for (size_t i = 0; i < quellen.labornummern.size(); ++i) {
    if (i < quellen.laborNr.size() && quellen.laborNr[i]) continue;
    const std::string_view nummer = quellen.labornummern[i];
    if (!genannt.insert(nummer).second) continue;
    const std::string_view grund = i < quellen.laborNrFehlt.size() ? quellen.laborNrFehlt[i] : std::string_view();
    const auto [gruppe, neu] = gruppeDes.try_emplace(grund, gruende.size());
    if (neu) gruende.emplace_back(grund, std::vector<std::string_view>());
    gruende[gruppe->second].second.push_back(nummer);
  }
  if (genannt.empty()) return {};
  const bool eine = genannt.size() == 1;
  // What to do comes first: a message shows only so much of a long list.
  std::string text =
      (eine
           ? "Die Labornummer "_cp + ShownText(gruende[0].second[0]) + " des Prüfberichts kann nicht gedruckt werden"_cp
           : std::to_string(genannt.size()) + " Labornummern des Prüfberichts können nicht gedruckt werden"_cp) +
      "; ohne sie wurde kein PDF erstellt.\n\nBitte stellen Sie "_cp + (eine ? "ihre Datei" : "ihre Dateien") +
      " im Ordner der Labornummern "_cp + QuotedPath(dataPath + "/#daten/#labornummern") +
      " aus einer Datensicherung wieder her, oder nehmen Sie sie aus dem Prüfbericht: bei der Vorschrift "
      "\"Einstellungen\", dort bei den Labornummern \"auswählen\" und \"OK\" (eine Labornummer, die Veri "
      "nicht anzeigt, ist dort nicht angehakt und fällt so heraus)."_cp;
  constexpr size_t kGruende = 5, kNummern = 10;
  for (size_t g = 0; g < gruende.size() && g < kGruende; ++g) {
    const std::vector<std::string_view>& nummern = gruende[g].second;
    std::string liste;
    for (size_t k = 0; k < nummern.size() && k < kNummern; ++k) liste += (k ? ", " : "") + ShownText(nummern[k]);
    if (nummern.size() > kNummern) liste += " und " + std::to_string(nummern.size() - kNummern) + " weitere";
    text +=
        (nummern.size() == 1 ? "\n\nLabornummer " : "\n\nLabornummern ") + liste + ": " + std::string(gruende[g].first);
  }
  if (gruende.size() > kGruende) {
    size_t weitere = 0;
    for (size_t g = kGruende; g < gruende.size(); ++g) weitere += gruende[g].second.size();
    text += "\n\nUnd "_cp + std::to_string(weitere) + " weitere Labornummern aus anderen Gründen."_cp;
  }
  if (!quellen.laborNrNichtGelesen.empty()) text += "\n\n" + quellen.laborNrNichtGelesen;
  return text;
}
