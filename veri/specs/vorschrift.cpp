#include "veri/specs/vorschrift.h"

#include <stdexcept>

#include "common/block_text.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

namespace {

void SetField(VORSCHRIFT& v, std::string_view key, std::string_view value) {
  if (key == "ID")
    v.ID = value;
  else if (key == "NAT_BEZ")
    v.NAT_BEZ = value;
  else if (key == "EURO_BEZ")
    v.EURO_BEZ = value;
  else if (key == "ANWENDUNGSBEREICH")
    v.ANWENDUNGSBEREICH = value;
  else if (key == "FEINANTEILE_KEIN_SOLLIST_VERGLEICH")
    v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH = value;
}

}  // namespace

void VORSCHRIFT::Clear() {
  *this = VORSCHRIFT{};
}

std::string VORSCHRIFT::FormatBezeichnung() const {
  return NAT_BEZ + " / " + EURO_BEZ + " / " + ANWENDUNGSBEREICH;
}

bool LoadVorschriftenKatalog(VorschriftListe& list, const std::string& systemPath) {
  return LoadVorschriftenFile(list, systemPath + "/" + kVorschriftenDatei);
}

bool LoadVorschriftenFile(VorschriftListe& list, const std::string& path) {
  const auto size = platform::FileSize(path);
  if (size && *size > kMaxVorschriftenDateiGroesse) return false;
  std::string text;
  if (!platform::ReadInstalledTextFile(path, text)) {
    ShowMessage(path, MsgIcon::Error);
    return false;
  }
  ParseVorschriften(list, text);
  return true;
}

bool ParseVorschriften(VorschriftListe& list, std::string_view text) {
  list.clear();
  VORSCHRIFT work;
  ReadBlocks(
      text, "VORSCHRIFT", [&] { work.Clear(); },
      [&](std::string_view key, std::string_view value) { SetField(work, key, value); }, [&] { list.push_back(work); });
  return true;
}

std::string FormatVorschriften(const VorschriftListe& list) {
  std::string text;
  for (const VORSCHRIFT& v : list) {
    text += "\nVORSCHRIFT_START\nID=" + v.ID;
    text += "\nNAT_BEZ=" + v.NAT_BEZ;
    text += "\nEURO_BEZ=" + v.EURO_BEZ;
    text += "\nANWENDUNGSBEREICH=" + v.ANWENDUNGSBEREICH;
    text += "\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=" + v.FEINANTEILE_KEIN_SOLLIST_VERGLEICH;
    text += "\nVORSCHRIFT_STOPP\n";
  }
  return text;
}

void FilterVorschriften(VorschriftListe& list, const std::vector<std::string>& ids) {
  std::erase_if(list, [&ids](const VORSCHRIFT& v) {
    for (const std::string& id : ids)
      if (v.ID == id) return false;
    return true;
  });
}

VORSCHRIFT GetVorschriftAt(const VorschriftListe& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) throw std::out_of_range("GetVorschriftAt");
  return list[static_cast<size_t>(index)];
}

int GetVorschriftCount(const VorschriftListe& list) {
  return static_cast<int>(list.size());
}

std::string GetVorschriftKlammertext(std::string_view text) {
  size_t first = text.find('[');
  if (first == std::string_view::npos) return {};
  size_t second = text.find('[', first + 1);
  if (second == std::string_view::npos) return {};
  size_t close = text.find(']', second + 1);
  if (close == std::string_view::npos) return {};
  return std::string(text.substr(second + 1, close - second - 1));
}

std::string NormalizeVorschriftName(std::string_view text) {
  std::string copy(text);
  ReplaceAll(copy, " TL SoB", "");
  ReplaceAll(copy, " ZTV SoB", "");
  return GetVorschriftKlammertext(copy);
}
