#include "common/unlesbare_datei.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/verknuepfung.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

std::string UnlesbarGrund(const std::string& path) {
  switch (platform::WhatNameHolds(path)) {
    case platform::NameHolds::Nothing:
      return "ist nicht (mehr) vorhanden"_cp;
    case platform::NameHolds::Link:
      if (platform::KindOf(path) == platform::PathKind::Missing)
        return "ist eine Verknüpfung (ein symbolischer Link), die ins Leere zeigt; sie wird weder gelesen noch "
               "verändert"_cp;
      return "ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei; sie wird weder gelesen noch "
             "verändert"_cp;
    case platform::NameHolds::Folder:
      return "ist ein Ordner, keine Datei"_cp;
    case platform::NameHolds::Special:
      return "ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)"_cp;
    case platform::NameHolds::Placeholder:
      return "ist ein leerer Platzhalter ohne Zugriffsrechte, den ein abgebrochenes Anlegen hinterlassen hat"_cp;
    case platform::NameHolds::File:
      if (platform::IsTooLargeToRead(path)) return ZuGrossGrund(path);
      return "kann nicht gelesen werden (keine Leseberechtigung oder ein Lesefehler)"_cp;
    case platform::NameHolds::Unknown:
      break;
  }
  return "kann nicht geprüft werden (keine Berechtigung für den Ordner)"_cp;
}

namespace {

// A size as a user reads it: whole megabytes or gigabytes, rounded.
std::string Groesse(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMB = std::uintmax_t{1} << 20, kGB = std::uintmax_t{1} << 30;
  if (bytes >= kGB) return std::to_string((bytes + kGB / 2) / kGB) + " GB";
  return std::to_string(std::max<std::uintmax_t>((bytes + kMB / 2) / kMB, 1)) + " MB";
}

}  // namespace

std::string ZuGrossGrund(const std::string& path) {
  const std::optional<std::uintmax_t> size = platform::FileSize(path);
  return (size ? "ist mit "_cp + Groesse(*size) + " viel zu groß"_cp : "ist viel zu groß"_cp) +
         " für eine Datei der Programme (eine Labornummer oder ein Prüfbericht hat einige KB) und wird nicht "
         "gelesen"_cp;
}

std::string UnvollstaendigGrund() {
  return "ist unvollständig: ihr Ende fehlt; sie wurde wohl beim Speichern oder Kopieren abgeschnitten"_cp;
}

std::string UnlesbarHinweis(const std::string& path) {
  if (platform::IsTooLargeToRead(path)) return "\n\nDie Datei "_cp + QuotedPath(path) + " " + ZuGrossGrund(path) + ".";
  return VerknuepfungHinweis(path);
}
