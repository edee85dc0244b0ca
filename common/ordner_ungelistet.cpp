#include "common/ordner_ungelistet.h"

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_system.h"

bool IsUngelistet(bool gelistet, const std::string& folder) {
  return !gelistet && platform::WhatNameHolds(folder) != platform::NameHolds::Nothing;
}

std::string OrdnerUngelistetSatz(const std::string& was, const std::string& folder) {
  return "Der Ordner "_cp + was + " " + QuotedPath(folder) +
         " kann nicht aufgelistet werden (es fehlt das Recht, ihn zu lesen)."_cp;
}

std::string OrdnerLeserechtBitte(const std::string& programm) {
  return "Bitte lassen Sie den Benutzern des Labors vom Systembetreuer das Recht geben, den Ordner zu lesen, und "
         "starten Sie "_cp +
         programm + " danach neu."_cp;
}

std::string IndexUngelesenSatz(const std::string& dinge, IndexState index, const std::string& indexPath) {
  if (index == IndexState::Read) return {};
  return (index == IndexState::Missing
              ? "Das Verzeichnis der "_cp + dinge + " des Werks " + QuotedPath(indexPath) + " fehlt"_cp
              : "Das Verzeichnis der "_cp + dinge + " des Werks wurde nicht gelesen (die Datei " +
                    QuotedPath(indexPath) + " " + NichtGanzGrund(indexPath) + ")") +
         ", und ohne den Ordner aufzulisten, werden die "_cp + dinge + " des Werks nicht gefunden: die Liste der " +
         dinge + " ist leer. Das Verzeichnis wird nicht neu geschrieben."_cp;
}
