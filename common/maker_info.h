#pragma once
// The maker of Gravimo as the About dialog shows it. Texts are Windows-1252.
#include <string>

#include "common/crash_handler.h"
#include "common/text_literal.h"

inline constexpr const char* kMakerName = "Korvelt GmbH";
inline constexpr const char* kMakerWebsite = "https://www.korvelt.de";
inline constexpr const char* kMakerMail = kSupportContact;
inline constexpr const char* kVersionHistoryPage = "https://www.korvelt.de/gravimo/historie";
inline constexpr const char* kUpdatesPage = "https://www.korvelt.de/gravimo/updates";

// Postal address, telephone and fax, one per line ("\n").
inline std::string MakerContactBlock() {
  return "Korvelt GmbH\nAm Steinbruch 12\n49477 Ibbenbüren\nTelefon: 05451 93820-0\nTelefax: 05451 93820-29"_cp;
}

// The developers and their organisations.
inline std::string DeveloperCredits() {
  return "Korvelt GmbH, Laborsoftware (Ibbenbüren)\nin Zusammenarbeit mit den Prüflaboren der Kies- und Schotterwerke"_cp;
}
