#include "tools/datenordner.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "addressbook/addressbook_doc.h"
#include "addressbook/adress_register.h"
#include "common/gravimo_app.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/group_access.h"
#include "werke/gruppen_rechte.h"
#include "werke/werke_app.h"

namespace fs = std::filesystem;

namespace {

// The folder as an absolute path without a trailing "/": the form
// "datenpfad.txt" holds.
std::string Absolut(const std::string& ordner) {
  fs::path path = platform::AbsolutePath(ordner).lexically_normal();
  if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
  return path.string();
}

std::string Befehl(const std::string& installPath, const char* auftrag, const std::string& ordner) {
  return ShellPath(DatenordnerProgramm(installPath)) + " " + auftrag + " " + ShellPath(ordner);
}

// What the folder holds beyond what a fresh file system and the desktop put
// there themselves: "lost+found" of a file system's root (the file system's
// own folder, whatever fsck keeps in it) and the hidden files a file manager
// leaves in a folder it showed. A folder holding only those is empty for a
// new data folder.
std::vector<std::string> Inhalt(const std::string& ordner) {
  std::vector<std::string> inhalt;
  for (const platform::FolderEntry& entry : platform::ListFolder(ordner)) {
    const platform::NameHolds holds = platform::WhatNameHolds(ordner + "/" + entry.name);
    const bool desktop = (entry.name == ".directory" || entry.name == ".hidden") && holds == platform::NameHolds::File;
    if (desktop || (entry.name == "lost+found" && holds == platform::NameHolds::Folder)) continue;
    inhalt.push_back(entry.name);
  }
  return inhalt;
}

bool IstDatenordner(const std::string& ordner) {
  return platform::DirectoryExists(ordner + "/#daten") && platform::DirectoryExists(ordner + "/#lock");
}

// For a folder that holds other data: a new data folder in it, where that
// name is free. Starts with a blank line; empty where the name is taken.
std::string NeuerOrdnerDarin(const std::string& installPath, const std::string& ordner) {
  const std::string neu = ordner + "/Gravimo-Daten";
  if (platform::NameTaken(neu)) return {};
  return "\n\nEinen neuen Datenordner in diesem Ordner legt an:\n"_cp + WholeLine(Befehl(installPath, "anlegen", neu));
}

DatenordnerErgebnis Fehler(std::string text) {
  return {false, std::move(text)};
}

// Why a folder could not be made in `oben`: where writing there is refused,
// says so, and where the folder's group is one the user was given since the
// login, that it counts only from the next login. Starts with a blank.
std::string WarumNicht(const std::string& oben) {
  if (platform::MayWriteInto(oben)) return {};
  std::string text =
      " Das Schreiben in den Ordner "_cp + QuotedPath(oben) + " wurde verweigert (keine Schreibrechte)."_cp;
  const auto access = platform::AccessOf(oben);
  if (!access || !(access->mode & 020) || platform::ActsInGroup(access->group)) return text;
  const std::vector<unsigned> gruppen = platform::GroupsOfUser();
  if (std::find(gruppen.begin(), gruppen.end(), access->group) == gruppen.end()) return text;
  return text + " Sie sind Mitglied der Gruppe \""_cp + platform::Utf8ToCp1252(platform::GroupName(access->group)) +
         "\", die dort schreiben darf, aber erst seit Ihrer Anmeldung: eine neue Gruppe gilt erst nach einer neuen "
         "Anmeldung. Bitte melden Sie sich ab und wieder an und geben Sie den Befehl dann noch einmal."_cp;
}

// What a group shares, every member must be able to change: what is made
// from now on gives the group what it gives the owner.
void TeilenWoGeteilt(const std::string& ordner) {
  if (const auto access = platform::AccessOf(ordner); access && (access->mode & 020)) platform::LetGroupShareNewNames();
}

// Done, with what the group check of `werke` says.
DatenordnerErgebnis MitGruppenWarnung(const std::string& ordner, std::string text) {
  const std::string warnung = GruppenRechteText(CheckGruppenRechte(ordner), ordner);
  if (!warnung.empty()) text += "\n\nWARNUNG: " + warnung;
  return {true, text};
}

// Points the installation at the folder and ends with what the group check
// of `werke` says.
DatenordnerErgebnis Eintragen(const std::string& ordner, const std::string& installPath, std::string text) {
  const std::string datenpfad = installPath + "/datenpfad.txt";
  if (!WriteDatenpfad(installPath, ordner))
    return Fehler(text + "Die Datei "_cp + QuotedPath(datenpfad) +
                  " konnte nicht geschrieben werden: die Installation arbeitet weiter mit ihrem bisherigen "
                  "Datenordner. Tragen Sie "_cp +
                  QuotedPath(ordner) + " von Hand in ihre erste Zeile ein.");
  return MitGruppenWarnung(ordner, text + "Die Installation "_cp + QuotedPath(installPath) +
                                       " arbeitet jetzt mit diesem Datenordner (" + QuotedPath(datenpfad) + ").");
}

}  // namespace

DatenordnerErgebnis AnlegenDatenordner(const std::string& eingabe, const std::string& installPath) {
  const std::string ordner = Absolut(eingabe);
  switch (platform::KindOf(ordner)) {
    case platform::PathKind::Missing: {
      const std::string oben = fs::path(ordner).parent_path().string();
      if (platform::KindOf(oben) != platform::PathKind::Folder)
        return Fehler("Der Ordner "_cp + QuotedPath(oben) +
                      " existiert nicht oder ist nicht erreichbar (ein Netzlaufwerk muss verbunden sein). Der "
                      "Datenordner wurde nicht angelegt."_cp);
      // A new folder in one that passes its group on (set-group-id) and lets
      // it write is the group's as well.
      if (const auto access = platform::AccessOf(oben); access && (access->mode & 02020) == 02020)
        platform::LetGroupShareNewNames();
      if (!platform::EnsureFolder(ordner))
        return Fehler("Der Ordner "_cp + QuotedPath(ordner) + " konnte nicht angelegt werden."_cp + WarumNicht(oben));
      break;
    }
    case platform::PathKind::Folder: {
      std::vector<std::string> dateien;
      if (!platform::ListFolderFiles(ordner, dateien))
        return Fehler("Der Ordner "_cp + QuotedPath(ordner) + " kann nicht gelesen werden."_cp);
      const std::vector<std::string> inhalt = Inhalt(ordner);
      if (!inhalt.empty()) {
        std::string namen;
        for (size_t i = 0; i < inhalt.size() && i < 3; ++i) namen += (i ? ", " : "") + QuotedPath(inhalt[i]);
        if (inhalt.size() > 3) namen += " ...";
        return Fehler("Der Ordner "_cp + QuotedPath(ordner) + " enthält schon Daten ("_cp + namen +
                      "). Ein neuer Datenordner wird nur in einem neuen oder leeren Ordner angelegt; nichts wurde "
                      "verändert."_cp +
                      (IstDatenordner(ordner) ? "\n\nSoll diese Installation mit diesem Datenordner arbeiten:\n"_cp +
                                                    WholeLine(Befehl(installPath, "verwenden", ordner))
                                              : NeuerOrdnerDarin(installPath, ordner)));
      }
      break;
    }
    default:
      return Fehler("Unter "_cp + QuotedPath(ordner) +
                    " steht schon etwas, das kein Ordner ist. Der Datenordner wurde nicht angelegt."_cp);
  }

  TeilenWoGeteilt(ordner);
  for (const std::string& folder : CWerkeApp::DataFolders())
    if (!platform::EnsureFolder(ordner + "/" + folder))
      return Fehler("Der Ordner "_cp + QuotedPath(ordner + "/" + folder) + " konnte nicht angelegt werden."_cp +
                    WarumNicht(fs::path(ordner + "/" + folder).parent_path().string()));
  if (CreateLeeresRegister(ordner) != LeeresRegister::Angelegt)
    return Fehler("Die Adressliste "_cp + QuotedPath(AuftraggeberadressenPfad(ordner)) +
                  " konnte nicht angelegt werden."_cp + WarumNicht(ordner + "/#daten"));
  return Eintragen(ordner, installPath,
                   "Der Datenordner "_cp + QuotedPath(ordner) +
                       " ist angelegt: \"#daten\" mit \"#werke\", \"#materialien\", \"#labornummern\" und "
                       "\"#zeugnisse\", \"#lock\" und eine leere Adressliste.\n"_cp);
}

DatenordnerErgebnis VerwendenDatenordner(const std::string& eingabe, const std::string& installPath) {
  const std::string ordner = Absolut(eingabe);
  if (platform::KindOf(ordner) != platform::PathKind::Folder)
    return Fehler("Der Datenordner "_cp + QuotedPath(ordner) +
                  " existiert nicht oder ist nicht erreichbar (ein Netzlaufwerk muss verbunden sein)."_cp);
  if (!platform::DirectoryExists(ordner + "/#daten") || !platform::DirectoryExists(ordner + "/#lock"))
    return Fehler("Der Ordner "_cp + QuotedPath(ordner) +
                  " ist kein Gravimo-Datenordner (\"#daten\" oder \"#lock\" fehlt). Die Installation bleibt bei "
                  "ihrem bisherigen Datenordner."_cp +
                  // Only where `anlegen` takes it: the two never send the user to each other.
                  (Inhalt(ordner).empty() ? "\n\nEinen neuen Datenordner in diesem Ordner legt an:\n"_cp +
                                                WholeLine(Befehl(installPath, "anlegen", ordner))
                                          : NeuerOrdnerDarin(installPath, ordner)));
  std::string text;
  const std::string register_ = AuftraggeberadressenPfad(ordner);
  if (!platform::NameTaken(register_) && !platform::NameTaken(register_ + "~"))
    text = "Der Datenordner "_cp + QuotedPath(ordner) +
           " hat keine Adressliste. Hatte er noch nie Adressen, legt eine leere an:\n"_cp +
           WholeLine(Befehl(installPath, "adressliste", ordner)) + "\n\n";
  return Eintragen(ordner, installPath, text);
}

DatenordnerErgebnis AdresslisteAnlegen(const std::string& eingabe) {
  const std::string ordner = Absolut(eingabe);
  if (!platform::DirectoryExists(ordner + "/#daten"))
    return Fehler("Der Ordner "_cp + QuotedPath(ordner + "/#daten") +
                  " existiert nicht oder ist nicht erreichbar: die Adressliste wurde nicht angelegt."_cp);
  const std::string register_ = AuftraggeberadressenPfad(ordner);
  TeilenWoGeteilt(ordner);
  switch (CreateLeeresRegister(ordner)) {
    case LeeresRegister::Angelegt:
      return MitGruppenWarnung(ordner, "Die leere Adressliste "_cp + QuotedPath(register_) + " ist angelegt."_cp);
    case LeeresRegister::Vorhanden:
      return Fehler("Die Adressliste "_cp + QuotedPath(register_) + " oder ihre Sicherungskopie "_cp +
                    QuotedPath(register_ + "~") +
                    " ist schon da (vielleicht leer oder nicht lesbar); sie wird nicht überschrieben. Eine "
                    "verlorene Adressliste stellen Sie aus einer Datensicherung wieder her."_cp);
    case LeeresRegister::NichtGeschrieben:
      break;
  }
  return Fehler("Die Adressliste "_cp + QuotedPath(register_) + " konnte nicht angelegt werden."_cp +
                WarumNicht(ordner + "/#daten"));
}

std::optional<DatenordnerErgebnis> RunDatenordner(std::string_view auftrag, const std::string& ordner,
                                                  const std::optional<std::string>& programmOrdner) {
  if (auftrag == "adressliste") return AdresslisteAnlegen(ordner);
  if (auftrag != "anlegen" && auftrag != "verwenden") return std::nullopt;
  if (!programmOrdner || programmOrdner->empty() || platform::KindOf(*programmOrdner) != platform::PathKind::Folder)
    return Fehler("Der Ordner"_cp + (programmOrdner ? " " + QuotedPath(*programmOrdner) : std::string()) +
                  ", in dem dieses Programm liegt, ist nicht zu finden. In ihm steht die Datei \"datenpfad.txt\" der "
                  "Installation, die den Datenordner nennt; nichts wurde verändert."_cp);
  return auftrag == "anlegen" ? AnlegenDatenordner(ordner, *programmOrdner)
                              : VerwendenDatenordner(ordner, *programmOrdner);
}
