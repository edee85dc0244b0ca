#pragma once
// The specification catalogue: the technical rules (delivery specifications,
// product standards) that set requirements for a material. The catalogue is
// the reference file "#vorschriften" of the system-data folder; no program
// writes it. A laboratory number keeps its own filtered copy in its file, in
// the same block form (FormatVorschriften / ParseVorschriften).
//
// Format: blocks opened by a line beginning "VORSCHRIFT_START" and closed by a
// line beginning "VORSCHRIFT_STOPP"; inside, lines "KEY=value" for the five
// fields below; lines starting with ";" are comments; everything else is
// ignored. Texts are Windows-1252.
#include <string>
#include <string_view>
#include <vector>

struct VORSCHRIFT {
  std::string ID;        // key of the requirement block in a material; compared exactly
  std::string NAT_BEZ;   // national designation
  std::string EURO_BEZ;  // European designation
  std::string ANWENDUNGSBEREICH;
  // "1": a met fines requirement is reported with its required category.
  std::string FEINANTEILE_KEIN_SOLLIST_VERGLEICH;

  void Clear();
  // "NAT_BEZ / EURO_BEZ / ANWENDUNGSBEREICH": the display text.
  std::string FormatBezeichnung() const;

  bool operator==(const VORSCHRIFT&) const = default;
};

using VorschriftListe = std::vector<VORSCHRIFT>;

inline constexpr const char* kVorschriftenDatei = "#vorschriften";

// Files above this size are not read (15/16 of 4 GiB).
inline constexpr unsigned long long kMaxVorschriftenDateiGroesse = 4026531840ULL;

// Reads the catalogue "#vorschriften" of the system-data folder into the list
// (LoadVorschriftenFile).
bool LoadVorschriftenKatalog(VorschriftListe& list, const std::string& systemPath);

// The same for a full path. A file that cannot be opened shows an error
// message naming the path; a file that is too large fails quietly. On
// failure the list is unchanged.
bool LoadVorschriftenFile(VorschriftListe& list, const std::string& path);

// Empties the list and parses the text (LF or CR LF line ends) into it.
// Never fails: malformed content is skipped. Always true.
bool ParseVorschriften(VorschriftListe& list, std::string_view text);

// For each specification "\nVORSCHRIFT_START\nID=..\nNAT_BEZ=..\nEURO_BEZ=..\n
// ANWENDUNGSBEREICH=..\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=..\nVORSCHRIFT_STOPP\n",
// empty values included.
std::string FormatVorschriften(const VorschriftListe& list);

// Keeps only the specifications whose ID is among the ids, in their order.
void FilterVorschriften(VorschriftListe& list, const std::vector<std::string>& ids);

// A copy of element index; throws std::out_of_range outside 0 to count - 1.
VORSCHRIFT GetVorschriftAt(const VorschriftListe& list, int index);
int GetVorschriftCount(const VorschriftListe& list);

// The second bracketed group of the text ("[a] [b]" gives "b"); empty when
// there is none or it is not closed.
std::string GetVorschriftKlammertext(std::string_view text);
// GetVorschriftKlammertext after removing every " TL SoB", then every " ZTV SoB".
std::string NormalizeVorschriftName(std::string_view text);
