#pragma once
// The axis titles of the diagrams. A painter asks the store for the text of
// its key and an index (0 and 1 for its two axes). veri's application object
// holds one store (CVeriApp::achsTexte) and hands it to the dialogs with
// their call, so the store sits with the workspace, below the painters of
// veri/diagrams. Nothing loads it as yet, so the painters get the default
// titles of their keys.
//
// File form (LoadAxisTexts): lines outside a block are ignored. A block opens
// with "DATA_START=" followed by three characters: the opening mark, the
// separator of the texts within a value and the closing mark. Inside it a
// line starting with ";" is a comment, and "KEY=...(text0;text1)..." sets the
// value of KEY to what stands between the first opening mark and the next
// closing mark. "DATA_STOP" closes the block.
#include <map>
#include <string>
#include <string_view>

// The keys of the painters.
inline constexpr const char* kAchsTextProctor = "DIA_ACHS_BESCHR_PROCTOR";
inline constexpr const char* kAchsTextKornverteilung = "DIA_ACHS_BESCHR_KORNVERT";
inline constexpr const char* kAchsTextPlattendruck = "DIA_ACHS_BESCHR_PLATTENDR";
inline constexpr const char* kAchsTextRammsonde = "DIA_ACHS_BESCHR_RAMMSONDE";
inline constexpr const char* kAchsTextFliessgrenze = "DIA_ACHS_BESCHR_ZUST_1_WL";
inline constexpr const char* kAchsTextAusrollgrenze = "DIA_ACHS_BESCHR_ZUST_2_WP";
inline constexpr const char* kAchsTextKonsistenz = "DIA_ACHS_BESCHR_ZUST_3_IC";
inline constexpr const char* kAchsTextPlastizitaet = "DIA_ACHS_BESCHR_ZUST_4_IP";

class CAchsTexte {
 public:
  std::map<std::string, std::string> werte;
  // One character each; empty until a file sets them.
  std::string anfangsZeichen;
  std::string endZeichen;
  std::string trennZeichen;

  // Text `index` of the key's value (empty beyond its last text); for a key
  // the store does not hold, the key's default title (AchsTextVorgabe).
  std::string LookupAxisText(std::string_view key, int index) const;

  // Reads the lines of a file's text into the store. True when every block
  // was closed (or there was none); entries read before a missing
  // "DATA_STOP" stay.
  bool ReadAxisTexts(std::string_view text);
  // Reads the file; false when it cannot be read (the store stays as it was)
  // or ends inside a block.
  bool LoadAxisTexts(const std::string& path);
};

// The default title of a key's axis. Index 0 is the horizontal axis and 1
// the vertical one, except for the Proctor diagram, which puts the names in
// front of these units itself and uses 1 across and 0 up. Other keys: index
// 0 "[ Mg/m³ ]", 1 "[ M.-% ]"; any other index "FEHLER".
std::string AchsTextVorgabe(std::string_view key, int index);
