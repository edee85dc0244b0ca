/*
 * Brings the program up and shuts it down. Start checks the data folder, reads the column widths
 * and the reference tables into members, and only then works out the plant from the joined
 * arguments. Failures that end the start pass through helpers that show a message and give back
 * false, while unreadable column widths or remembered entries only bring a warning. ExitInstance
 * is the counterpart for the remembered entries, whose file Start ties to the plant id.
 */
#include "gradix/gradix_app.h"

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/plain_file_name.h"
#include "common/text_literal.h"
#include "gradix/kategorie_datenbank.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "veri/specs/system_daten.h"

bool CGradixApp::LoadBasistuerme() {
  // The leading "::" is needed: inside the class the bare name finds this member, which takes no
  // arguments, and hides the free function.
  return ::LoadBasistuerme(SystemDatei(kBasistuermeDatei), basistuerme);
}

bool CGradixApp::LoadNennkornsiebe() {
  if (!::LoadNennkornsiebe(SystemDatei("#nennkornsiebe"), nennkornsiebe)) return false;
  // The reverse map is emptied and rebuilt only after a successful read, so it keeps no sieves of
  // an earlier load. If two keys share a sieve, the later key in map order wins.
  nennkornsiebeNachWert.clear();
  for (const auto& [key, sieb] : nennkornsiebe) nennkornsiebeNachWert[sieb] = key;
  return true;
}

bool CGradixApp::LoadVorschriften() {
  return LoadVorschriftenFile(vorschriften, SystemDatei(kVorschriftenDatei));
}

// A Yes to the first question settles the result: if the developer's copy then cannot be read, the
// load fails without falling back to the installed database. A No to both questions leaves the
// copy in place, so the next start asks again.
bool CGradixApp::LoadKategorieDatenbank() {
  const std::string entwickler = SystemDatei(kEntwicklerKategorieDatenbank);
  if (platform::FileExists(entwickler)) {
    // Messages take Windows-1252 text while the file functions take the UTF-8 path, hence the two
    // forms of the same path.
    const std::string pfad = platform::Utf8ToCp1252(entwickler);
    if (AskYesNo("Wollen sie die Entwicklerdatenbank verwenden ?:\n" + pfad))
      return LoadKategorieZeilen(entwickler, kategorieZeilen);
    if (ShowMessage("!!!!!!!!!!! Wollen sie die Entwicklerdatenbank löschen ?????????????:\n"_cp + pfad,
                    MsgIcon::Warning, MsgButtons::YesNo) == MsgAnswer::Yes)
      platform::RemoveFile(entwickler);
  }
  return LoadKategorieZeilen(SystemDatei(kKategorieDatenbank), kategorieZeilen);
}

void CGradixApp::FillMaterialgruppen() {
  materialgruppen = {{"ng", "natürliche GK"_cp}, {"fg", "feine GK"}, {"gg", "grobe GK"},  {"kg", "Korngemisch"},
                     {"moe", "Mörtel"_cp},       {"sob", "SOB"},     {"pfl", "Pflaster"}, {"hos", "HOS"}};
}

bool CGradixApp::LoadReferenzdaten(std::string& datei) {
  struct Schritt {
    const char* name;
    bool (CGradixApp::*load)();
  };
  // The names in this table only serve to report the failing path; the member functions choose
  // their files themselves. The loop stops at the first failure, and tables loaded before it stay
  // filled.
  for (const Schritt& s : {Schritt{kVorschriftenDatei, &CGradixApp::LoadVorschriften},
                           Schritt{kBasistuermeDatei, &CGradixApp::LoadBasistuerme},
                           Schritt{"#nennkornsiebe", &CGradixApp::LoadNennkornsiebe},
                           Schritt{kKategorieDatenbank, &CGradixApp::LoadKategorieDatenbank}}) {
    if (!(this->*s.load)()) {
      datei = SystemDatei(s.name);
      return false;
    }
  }
  return true;
}

// The words "0001|Werk" and "Nord" join to "0001|Werk Nord", which gives the id "0001" and the
// name "Werk Nord". Joining before splitting keeps a name with blanks whole even though it arrives
// as several words. Without arguments both parts are empty, which Start rejects.
GradixWerk ParseGradixArgumente(const std::vector<std::string>& argumente) {
  std::string zeile;
  for (size_t i = 0; i < argumente.size(); ++i) zeile += (i > 0 ? " " : "") + argumente[i];
  const size_t strich = zeile.find('|');
  if (strich == std::string::npos) return {zeile, {}};
  return {zeile.substr(0, strich), zeile.substr(strich + 1)};
}

namespace {

bool EndeWeil(const std::string& text) {
  ShowMessage(text + "\n\nDie Materialdef.-Verwaltung wird beendet.", MsgIcon::Error, MsgButtons::Ok, kGradixTitel);
  return false;
}

bool DateiNichtLesbar(const std::string& path) {
  return EndeWeil("Die Datei \"" + platform::Utf8ToCp1252(path) + "\" kann nicht gelesen werden.");
}

}  // namespace

bool CGradixApp::Start(const std::vector<std::string>& argumente) {
  // Without its data folder nothing the list shows could be kept.
  if (!platform::DirectoryExists(dataPath)) return EndeWeil(DatenordnerFehlt(dataPath, installPath));
  const std::string breiten = SpaltenbreitenPfad(dataPath);
  if (!LoadSpaltenbreiten(breiten, spaltenbreiten)) {
    // ::The flag records that the defaults are in use because of a failed read, so that the
    // unreadable file is not overwritten with them later.
    spaltenbreitenBelassen = true;
    ShowMessage(SpaltenbreitenUnlesbarText(breiten), MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
  }
  std::string datei;
  if (!LoadReferenzdaten(datei)) {
    // The catalogue's reader names its file itself.
    if (datei == SystemDatei(kVorschriftenDatei)) return false;
    return DateiNichtLesbar(datei);
  }

  const GradixWerk werk = ParseGradixArgumente(argumente);
  if (werk.id.empty())
    return EndeWeil(
        "Die Materialdef.-Verwaltung wurde ohne Werk gestartet.\n"
        "Sie wird in Veri über \"Materialdefinitionen\" für das geöffnete Werk gestartet."_cp);
  // The id names the plant's list files in the material folder.
  if (!IsPlainFileName(werk.id)) return EndeWeil("Die Werks-ID \"" + werk.id + "\" ist ungültig."_cp);
  veriId = werk.id;
  veriName = werk.name;

  // A false from Load is not enough for a warning; the user is told only when the file is also
  // reported as unreadable. The plant id must be checked by now, since it becomes part of the file
  // name.
  if (!comboboxTexte.Load(dataPath, veriId + ".gradix") && comboboxTexte.IsUnlesbar())
    ShowMessage(GemerkteEingabenUnlesbarText(comboboxTexte.Path()), MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
  FillMaterialgruppen();
  return true;
}

void CGradixApp::ExitInstance() {
  // Unchanged entries are not written at all. A failed save is only reported, as the program is
  // already ending.
  if (comboboxTexte.IsModified() && !comboboxTexte.Save())
    ShowMessage("Die gemerkten Eingaben konnten nicht gespeichert werden:\n" +
                    platform::Utf8ToCp1252(comboboxTexte.Path()) + AufgegebenHinweis(),
                MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
}
