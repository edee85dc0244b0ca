#include "gradix/gradix_app.h"

#include "common/messages.h"
#include "common/text_literal.h"
#include "gradix/kategorie_datenbank.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "veri/workspace/workspace_files.h"

bool CGradixApp::LoadBasistuerme() {
  return ::LoadBasistuerme(SystemDatei(kBasistuermeDatei), basistuerme);
}

bool CGradixApp::LoadNennkornsiebe() {
  if (!::LoadNennkornsiebe(SystemDatei("#nennkornsiebe"), nennkornsiebe)) return false;
  nennkornsiebeNachWert.clear();
  for (const auto& [key, sieb] : nennkornsiebe) nennkornsiebeNachWert[sieb] = key;
  return true;
}

bool CGradixApp::LoadVorschriften() {
  return LoadVorschriftenFile(vorschriften, SystemDatei(kVorschriftenDatei));
}

bool CGradixApp::LoadKategorieDatenbank() {
  const std::string entwickler = SystemDatei(kEntwicklerKategorieDatenbank);
  if (platform::FileExists(entwickler)) {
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
