#include "common/unlesbare_datei.h"

#include <optional>

#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

const platform::ReadBound& LeseGrenze(DateiArt art) {
  return art == DateiArt::Material ? platform::kMaterialFile : platform::kSharedDataFile;
}

bool IsZuGross(const std::string& path, DateiArt art) {
  return platform::IsTooLargeToRead(path, LeseGrenze(art));
}

namespace {

// What stands at a name instead of a file, or why the file is not read:
// the rest of a sentence that begins with the name.
std::string FehltText() {
  return "ist nicht (mehr) vorhanden"_cp;
}
std::string OrdnerText() {
  return "ist ein Ordner, keine Datei"_cp;
}
std::string SonderdateiText() {
  return "ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)"_cp;
}
std::string KeinLesenText() {
  return "kann nicht gelesen werden (keine Leseberechtigung oder ein Lesefehler)"_cp;
}
std::string NichtPruefbarText() {
  return "kann nicht geprüft werden (keine Berechtigung für den Ordner)"_cp;
}
std::string InsLeereText() {
  return "ist eine Verknüpfung (ein symbolischer Link), die ins Leere zeigt"_cp;
}

}  // namespace

std::string UnlesbarGrund(const std::string& path, DateiArt art) {
  switch (platform::WhatNameHolds(path)) {
    case platform::NameHolds::Nothing:
      return FehltText();
    case platform::NameHolds::Link:
      if (platform::KindOf(path) == platform::PathKind::Missing)
        return InsLeereText() + "; sie wird weder gelesen noch verändert"_cp;
      return "ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei; sie wird weder gelesen noch "
             "verändert"_cp;
    case platform::NameHolds::Folder:
      return OrdnerText();
    case platform::NameHolds::Special:
      return SonderdateiText();
    case platform::NameHolds::Placeholder:
      return "ist ein leerer Platzhalter ohne Zugriffsrechte, den ein abgebrochenes Anlegen hinterlassen hat"_cp;
    case platform::NameHolds::File:
      if (IsZuGross(path, art)) return ZuGrossGrund(path, art);
      return KeinLesenText();
    case platform::NameHolds::Unknown:
      break;
  }
  return NichtPruefbarText();
}

std::string InstallationsGrund(const std::string& path) {
  switch (platform::KindOf(path)) {
    case platform::PathKind::Missing:
      return platform::IsLink(path) ? InsLeereText() : FehltText();
    case platform::PathKind::Folder:
      return OrdnerText();
    case platform::PathKind::Other:
      return SonderdateiText();
    case platform::PathKind::File:
      return KeinLesenText();
    case platform::PathKind::Unknown:
      break;
  }
  return NichtPruefbarText();
}

std::string GroesseText(std::uintmax_t bytes) {
  struct Einheit {
    std::uintmax_t bytes;
    const char* name;
  };
  constexpr Einheit kEinheiten[] = {{1'000'000'000, "GB"}, {1'000'000, "MB"}, {1'000, "KB"}};
  for (const Einheit& einheit : kEinheiten) {
    if (bytes < einheit.bytes) continue;
    // Tenths, rounded down: the text never says more than the size.
    const std::uintmax_t zehntel = bytes / (einheit.bytes / 10);
    const bool rest = bytes % (einheit.bytes / 10) != 0;
    std::string zahl = std::to_string(zehntel / 10);
    if (zehntel % 10 != 0) zahl += "," + std::to_string(zehntel % 10);
    return (rest ? "mehr als " : "") + zahl + " " + einheit.name;
  }
  return std::to_string(bytes) + (bytes == 1 ? " Byte" : " Bytes");
}

namespace {

// A count of bytes with its thousands marked ("33.554.432 Bytes").
std::string BytesText(std::uintmax_t bytes) {
  std::string zahl = std::to_string(bytes);
  for (size_t at = zahl.size(); at > 3; at -= 3) zahl.insert(at - 3, ".");
  return zahl + " Bytes";
}

}  // namespace

std::string ZuGrossGrund(const std::string& path, DateiArt art) {
  const std::uintmax_t grenze = LeseGrenze(art).largest;
  const std::optional<std::uintmax_t> size = platform::FileSize(path);
  // Far larger than any of its kind (a sparse file of gigabytes), or just
  // above the bound (a file grown past it): both are told as they are.
  const std::string zuGross =
      size ? "ist mit "_cp + GroesseText(*size) + (*size / 2 > grenze ? " viel" : "") + " zu groß für "_cp
           : "ist zu groß für "_cp;
  if (art == DateiArt::Material)
    return zuGross + "eine Materialdefinition: die Programme lesen Materialdateien bis "_cp + GroesseText(grenze) +
           ", damit jede Labornummer mit dem Material lesbar bleibt; sie wird nicht gelesen"_cp;
  return zuGross + "eine Datei des Datenordners (die Programme lesen solche Dateien bis "_cp + BytesText(grenze) +
         ") und wird nicht gelesen"_cp;
}

std::string UnvollstaendigGrund() {
  return "ist unvollständig: ihr Ende fehlt; sie wurde wohl beim Speichern oder Kopieren abgeschnitten"_cp;
}

std::string NichtGanzGrund(const std::string& path) {
  if (platform::WhatNameHolds(path) != platform::NameHolds::File || IsZuGross(path) || !platform::IsReadableFile(path))
    return UnlesbarGrund(path);
  if (platform::FileSize(path).value_or(1) == 0) return "ist leer"_cp;
  return UnvollstaendigGrund();
}

std::string UnlesbarHinweis(const std::string& path, DateiArt art) {
  if (IsZuGross(path, art)) return "\n\nDie Datei "_cp + QuotedPath(path) + " " + ZuGrossGrund(path, art) + ".";
  return VerknuepfungHinweis(path);
}

bool IsVerknuepfung(const std::string& path) {
  return platform::IsLink(path);
}

std::string VerknuepfungText(const std::string& path) {
  return "Die Datei \""_cp + platform::Utf8ToCp1252(path) +
         "\" ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei.\nSie wird weder gelesen noch "
         "verändert; bitte lassen Sie die Verknüpfung entfernen."_cp;
}

std::string VerknuepfungHinweis(const std::string& path) {
  return IsVerknuepfung(path) ? "\n\n" + VerknuepfungText(path) : std::string();
}
