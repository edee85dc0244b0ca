#include "common/unlesbare_datei.h"

#include "common/text_literal.h"
#include "platform/file_system.h"

std::string UnlesbarGrund(const std::string& path) {
  switch (platform::WhatNameHolds(path)) {
    case platform::NameHolds::Nothing:
      return "ist nicht (mehr) vorhanden"_cp;
    case platform::NameHolds::Link:
      return "ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei; sie wird weder gelesen noch "
             "verändert"_cp;
    case platform::NameHolds::Folder:
      return "ist ein Ordner, keine Datei"_cp;
    case platform::NameHolds::Special:
      return "ist keine gewöhnliche Datei (eine Pipe, ein Socket oder ein Gerät)"_cp;
    case platform::NameHolds::Placeholder:
      return "ist ein leerer Platzhalter ohne Zugriffsrechte, den ein abgebrochenes Anlegen hinterlassen hat"_cp;
    case platform::NameHolds::File:
      return "kann nicht gelesen werden (keine Leseberechtigung oder ein Lesefehler)"_cp;
    case platform::NameHolds::Unknown:
      break;
  }
  return "kann nicht geprüft werden (keine Berechtigung für den Ordner)"_cp;
}

std::string UnvollstaendigGrund() {
  return "ist unvollständig: ihr Ende fehlt; sie wurde wohl beim Speichern oder Kopieren abgeschnitten"_cp;
}
