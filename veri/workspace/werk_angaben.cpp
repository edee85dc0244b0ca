#include "veri/workspace/werk_angaben.h"

#include <algorithm>

#include "common/aufgegeben.h"
#include "common/cr_marker.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "veri/workspace/veri_datei.h"

bool SaveVeriDatei(const CVeriDatei& plant) {
  if (plant.Save()) return true;
  ShowMessage("Die Werksdatei \""_cp + platform::Utf8ToCp1252(plant.path) + "\" konnte nicht gespeichert werden!"_cp +
                  AufgegebenHinweis() +
                  "\n\nDie Änderung bleibt erhalten und wird mit der nächsten Speicherung der Werksdaten "
                  "geschrieben."_cp,
              MsgIcon::Error);
  return false;
}

std::string LinesToCrMarker(std::string_view text) {
  std::string result(text);
  TrimRight(result);
  return EncodeCrMarker(result);
}

std::string CleanFieldText(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), '|', ';');
  return result;
}

// --- The page -------------------------------------------------------------

std::string FormatAuftraggeberZeile(std::string_view adresse) {
  if (adresse.empty()) return {};
  const std::string text = DecodeCrMarker(adresse, ", ");
  return "Nr.: " + GetField(text, '|', 0) + ", " + GetField(text, '|', 1) + ", " + GetField(text, '|', 3) + " " +
         GetField(text, '|', 4);
}

std::string FormatWerksadresseZeile(std::string_view adresse) {
  if (adresse.empty()) return {};
  const WerksadresseFelder f = SplitWerksadresse(adresse);
  std::string line = f[0] + ", " + f[1] + ", " + f[2] + ", " + f[3] + " " + f[4];
  // Closes the gaps of up to three empty fields in a row.
  for (int pass = 0; pass < 3; ++pass) ReplaceAll(line, ", , ", ", ");
  return line;
}

std::vector<std::pair<std::string, std::string>> WerkSeitenFelder(const CVeriDatei& plant) {
  auto value = [&plant](const char* key) { return plant.GetValue(key); };
  std::vector<std::pair<std::string, std::string>> felder = {
      {"1008", value("NAME")},
      {"1010", value("PETROGR_TYP")},
      {"1033", value("HANDELSNAME")},
      {"1031", value("WBK_BEAUFTRAGTER")},
      {"1014", value("WBK_INTERN")},
      {"1015", value("WBK_INTERN_ADRESSE")},
      {"1023", value("WBK_EXTERN")},
      {"1024", value("WBK_EXTERN_ADRESSE")},
      {"1017", value("ZERTIFIZIERUNGSSTELLEN_CODE")},
      {"1016", value("ZERTIFIZIERUNGSSTELLE")},
      {"1021", FormatAuftraggeberZeile(value("AUFTRAGGEBERADRESSE"))},
      {"1025", value("BRECHRUNDRCETC")},
      {"1027", FormatWerksadresseZeile(value("WERKSADRESSE"))},
      {"1029", value("BOOL_RCWERK") == "1" ? "Ja" : "Nein"},
      {"1032", value("BOOL_NOTPGESTEIN") == "0" ? "Nein" : "Ja"},
      {"1030", DecodeCrMarker(value("UMWELTVERTRAEGLICHKEIT_NACH"))},
  };
  for (auto& feld : felder) feld.second = ShownText(feld.second);
  return felder;
}

// --- "Angaben ändern" -----------------------------------------------------

namespace {

size_t AenderIndex(std::string_view key) {
  for (size_t i = 0; i < kAenderTextKeys.size(); ++i)
    if (key == kAenderTextKeys[i]) return i;
  return kAenderTextKeys.size();
}

}  // namespace

std::string& CAenderModel::Text(std::string_view key) {
  return texts.at(AenderIndex(key));
}

const std::string& CAenderModel::Text(std::string_view key) const {
  return texts.at(AenderIndex(key));
}

void CAenderModel::LoadFrom(const CVeriDatei& plant) {
  for (size_t i = 0; i < kAenderTextKeys.size(); ++i) texts[i] = plant.GetValue(kAenderTextKeys[i]);
  rcWerk = plant.GetValue("BOOL_RCWERK") == "1";
  ohneTpGestein = plant.GetValue("BOOL_NOTPGESTEIN") != "0";
  umwelt = plant.GetValue("UMWELTVERTRAEGLICHKEIT_NACH");
}

void CAenderModel::StoreTo(CVeriDatei& plant) const {
  for (size_t i = 0; i < kAenderTextKeys.size(); ++i) plant.values[kAenderTextKeys[i]] = texts[i];
  plant.values["BOOL_RCWERK"] = rcWerk ? "1" : "0";
  plant.values["BOOL_NOTPGESTEIN"] = ohneTpGestein ? "1" : "0";
  // An empty value leaves the file at the save.
  plant.values["UMWELTVERTRAEGLICHKEIT_NACH"] = rcWerk ? umwelt : std::string();
}

// --- "Werksadresse" -------------------------------------------------------

WerksadresseFelder SplitWerksadresse(std::string_view adresse) {
  WerksadresseFelder felder;
  for (size_t i = 0; i < felder.size(); ++i) felder[i] = GetField(adresse, '|', static_cast<int>(i));
  return felder;
}

std::string JoinWerksadresse(const WerksadresseFelder& felder) {
  std::string text;
  for (const std::string& feld : felder) text += CleanFieldText(feld) + "|";
  return text;
}

// --- The nine deposit texts -----------------------------------------------

std::string WerkTextKey(int index) {
  return "TEXT" + std::to_string(index + 1);
}

WerkTexte LoadWerkTexte(const CVeriDatei& plant) {
  WerkTexte texte;
  for (int i = 0; i < kTexteAnzahl; ++i) texte[static_cast<size_t>(i)] = plant.GetValue(WerkTextKey(i));
  return texte;
}

void StoreWerkTexte(const WerkTexte& texte, CVeriDatei& plant) {
  for (int i = 0; i < kTexteAnzahl; ++i) plant.values[WerkTextKey(i)] = LinesToCrMarker(texte[static_cast<size_t>(i)]);
}

// --- Recycling-plant data -------------------------------------------------

bool IsRcAnlageTextFeld(int field) {
  return field == 5 || field == 11 || field == 16;
}

RcAnlageFelder SplitRcAnlage(std::string_view value) {
  RcAnlageFelder felder;
  for (int i = 0; i < kRcAnlageFelder; ++i) {
    std::string feld = GetField(value, '|', i);
    felder[static_cast<size_t>(i)] = IsRcAnlageTextFeld(i) ? DecodeCrMarker(feld) : feld;
  }
  return felder;
}

std::string JoinRcAnlage(const RcAnlageFelder& felder) {
  std::string value;
  for (int i = 0; i < kRcAnlageFelder; ++i) {
    const std::string& feld = felder[static_cast<size_t>(i)];
    value += CleanFieldText(IsRcAnlageTextFeld(i) ? LinesToCrMarker(feld) : feld);
    if (i + 1 < kRcAnlageFelder) value += "|";
  }
  return value;
}
