#include "veri/workspace/achs_texte.h"

#include <array>

#include "common/record_string.h"
#include "common/text_literal.h"
#include "platform/file_io.h"

namespace {

struct Vorgabe {
  const char* key;
  std::array<std::string, 2> texte;
};

// Titles by what each diagram shows across and up, so that no axis carries
// the unit of another diagram.
const std::array<Vorgabe, 8>& Vorgaben() {
  static const std::array<Vorgabe, 8> vorgaben{{
      {kAchsTextProctor, {"[ Mg/m³ ]"_cp, "[ M.-% ]"}},
      {kAchsTextKornverteilung, {"Korndurchmesser [mm]", "Siebdurchgang in M.-%"}},
      {kAchsTextPlattendruck, {"Normalspannung [MN/m²]"_cp, "Setzung [mm]"}},
      {kAchsTextRammsonde, {"Schlagzahl N10", "Tiefe [m]"}},
      {kAchsTextFliessgrenze, {"Schlagzahl", "Wassergehalt [%]"}},
      {kAchsTextAusrollgrenze, {"Wassergehalt", ""}},
      {kAchsTextKonsistenz, {"Konsistenzzahl Ic", ""}},
      {kAchsTextPlastizitaet, {"Fließgrenze wl"_cp, "Plastizitätszahl Ip"_cp}},
  }};
  return vorgaben;
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string AchsTextVorgabe(std::string_view key, int index) {
  if (index != 0 && index != 1) return "FEHLER";
  for (const Vorgabe& vorgabe : Vorgaben())
    if (key == vorgabe.key) return vorgabe.texte[static_cast<size_t>(index)];
  return index == 0 ? "[ Mg/m³ ]"_cp : "[ M.-% ]";
}

std::string CAchsTexte::LookupAxisText(std::string_view key, int index) const {
  const auto it = werte.find(std::string(key));
  if (it == werte.end()) return AchsTextVorgabe(key, index);
  return GetToken(it->second, trennZeichen, index);
}

bool CAchsTexte::ReadAxisTexts(std::string_view text) {
  static constexpr std::string_view kStart = "DATA_START=";
  bool imBlock = false;
  for (const std::string& zeile : platform::SplitLines(text)) {
    if (BeginsWith(zeile, kStart)) {
      const std::string zeichen = zeile.substr(kStart.size(), 3);
      anfangsZeichen = zeichen.substr(0, 1);
      trennZeichen = zeichen.size() > 1 ? zeichen.substr(1, 1) : std::string();
      endZeichen = zeichen.size() > 2 ? zeichen.substr(2, 1) : std::string();
      imBlock = true;
    } else if (BeginsWith(zeile, "DATA_STOP")) {
      imBlock = false;
    } else if (imBlock && !BeginsWith(zeile, ";")) {
      const size_t gleich = zeile.find('=');
      if (gleich == std::string::npos) continue;
      const std::string key = zeile.substr(0, gleich);
      const std::string wert = GetEnclosedText(zeile, anfangsZeichen, endZeichen, 0);
      if (!key.empty() && !wert.empty()) werte[key] = wert;
    }
  }
  return !imBlock;
}

bool CAchsTexte::LoadAxisTexts(const std::string& path) {
  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  return ReadAxisTexts(text);
}
