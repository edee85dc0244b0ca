/*
 * Carries out three orders on a data folder: make a new one, point an installation at an existing
 * one, or add an empty address list. RunDatenordner chooses the order by its word and hands on the
 * program's own folder as the installation. Each order brings the path into one form, checks what
 * stands there, and only then writes; the outcome comes back as a success flag with a German text,
 * which on failure mostly names the command to try next. The installation's "datenpfad.txt" is
 * written last, so an order that stops earlier leaves the installation with its previous data
 * folder.
 */
#include "tools/datenordner.h"

#include <filesystem>
#include <vector>

#include "addressbook/addressbook_doc.h"
#include "addressbook/adress_register.h"
#include "common/gravimo_app.h"
#include "common/messages.h"
#include "common/schreibrecht.h"
#include "common/text_literal.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/group_access.h"
#include "tools/datenordner_rat.h"
#include "werke/werke_app.h"

namespace fs = std::filesystem;

namespace {

// The folder as an absolute path without a trailing "/": the form
// "datenpfad.txt" holds.
std::string Absolut(const std::string& ordner) {
  // lexically_normal resolves "." and ".." by text alone but keeps a trailing "/", which shows as
  // an empty file name. "/srv/alt/../daten/" first becomes "/srv/daten/", and its parent path is
  // then "/srv/daten". The root "/" has an empty file name too and is left as it is.
  fs::path path = platform::AbsolutePath(ordner).lexically_normal();
  if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
  return path.string();
}

// Needs the form Absolut gives: for "/srv/daten" the result is "/srv", but with a trailing "/" it
// would be the folder itself.
std::string Oben(const std::string& ordner) {
  return fs::path(ordner).parent_path().string();
}

DatenordnerErgebnis Fehler(std::string text) {
  return {false, std::move(text)};
}

// Both must hold, as permission on the folder is of no use on a file system mounted read-only.
// This is only asked ahead of the work; the calls that make folders and files are still checked
// for themselves.
bool KannSchreiben(const std::string& ordner) {
  return !platform::IsOnReadOnlyFileSystem(ordner) && platform::MayWriteInto(ordner);
}

// What a group shares, every member must be able to change: what is made
// from now on gives the group what it gives the owner.
void TeilenWoGeteilt(const std::string& ordner) {
  // 020 is the group's write bit: a folder with mode 0775 switches the sharing on, one with 0755
  // does not. If the access can't be read, nothing changes. It affects only what is made
  // afterwards, so it has to run before the first folder or file is created.
  if (const auto access = platform::AccessOf(ordner); access && (access->mode & 020)) platform::LetGroupShareNewNames();
}

// Done, with what the group check of `werke` says.
DatenordnerErgebnis MitGruppenWarnung(const std::string& ordner, std::string text) {
  // A warning is appended to the text but does not turn the result into a failure, because the
  // work is already done by then.
  const std::string warnung = CWerkeApp::GruppenWarnung(ordner);
  if (!warnung.empty()) text += "\n\nWARNUNG: " + warnung;
  return {true, text};
}

// Points the installation at the folder and ends with what the group check
// of `werke` says.
DatenordnerErgebnis Eintragen(const std::string& ordner, const std::string& installPath, std::string text) {
  // The text passed in goes in front of both outcomes, so a failed write still reports what was
  // done before it. It must therefore be empty or end with its own line break.
  const std::string datenpfad = installPath + "/datenpfad.txt";
  if (!WriteDatenpfad(installPath, ordner))
    return Fehler(text + "Die Datei "_cp + QuotedPath(datenpfad) +
                  " konnte nicht geschrieben werden: die Installation arbeitet weiter mit ihrem bisherigen "
                  "Datenordner. Tragen Sie "_cp +
                  QuotedPath(ordner) + " von Hand in ihre erste Zeile ein.");
  return MitGruppenWarnung(ordner, text + "Die Installation "_cp + QuotedPath(installPath) +
                                       " arbeitet jetzt mit diesem Datenordner (" + QuotedPath(datenpfad) + ").");
}

// Where a new data folder cannot be made at the path: why, and what to do;
// none where it can.
std::optional<DatenordnerErgebnis> NichtAnzulegen(const std::string& ordner, const std::string& installPath) {
  // Only asks and changes nothing. An empty result means one of two states, on which
  // AnlegenDatenordner builds: nothing at the path and a writable parent, or an empty, writable
  // folder.
  const std::string nochmal = DatenordnerBefehl(installPath, "anlegen", ordner);
  const std::string nicht = " Der Datenordner wurde nicht angelegt."_cp;
  switch (platform::KindOf(ordner)) {
    // Only the last level may be missing. With "/srv/neu" absent, "/srv/neu/daten" is refused
    // instead of both levels being made.
    case platform::PathKind::Missing: {
      const std::string oben = Oben(ordner);
      if (platform::KindOf(oben) != platform::PathKind::Folder)
        return Fehler("Der Ordner "_cp + QuotedPath(oben) + " existiert nicht oder ist nicht erreichbar."_cp + nicht +
                      RatNeuerOrdner(ordner, nochmal));
      // The folder does not exist yet, so the right to write is asked of its parent. The true
      // given to SchreibRat goes with a path that is still to be made, false with a folder that is
      // there.
      if (!KannSchreiben(oben))
        return Fehler("Der Ordner "_cp + QuotedPath(ordner) + " kann nicht angelegt werden."_cp + nicht +
                      SchreibRat(ordner, true, nochmal));
      return std::nullopt;
    }
    case platform::PathKind::Folder: {
      // Only the success of the listing counts here. Inhalt returns a plain list with no sign of
      // failure, so an unreadable folder has to be sorted out before an empty list may mean an
      // empty folder.
      std::vector<std::string> dateien;
      if (!platform::ListFolderFiles(ordner, dateien))
        return Fehler("Der Ordner "_cp + QuotedPath(ordner) + " kann nicht gelesen werden."_cp + nicht +
                      SchreibRat(ordner, false, nochmal));
      const std::vector<std::string> inhalt = Inhalt(ordner);
      if (!inhalt.empty()) {
        std::string namen;
        // Names at most three entries: two give "a, b", three give "a, b, c", and five give "a, b,
        // c ...".
        for (size_t i = 0; i < inhalt.size() && i < 3; ++i) namen += (i ? ", " : "") + QuotedPath(inhalt[i]);
        if (inhalt.size() > 3) namen += " ...";
        return Fehler("Der Ordner "_cp + QuotedPath(ordner) + " enthält schon Daten ("_cp + namen +
                      "). Ein neuer Datenordner wird nur in einem neuen oder leeren Ordner angelegt; nichts wurde "
                      "verändert."_cp +
                      (IstDatenordner(ordner) ? "\n\nSoll diese Installation mit diesem Datenordner arbeiten:\n"_cp +
                                                    WholeLine(DatenordnerBefehl(installPath, "verwenden", ordner))
                                              : RatOhneDatenordner(installPath, ordner)));
      }
      if (!KannSchreiben(ordner))
        return Fehler("In den Ordner "_cp + QuotedPath(ordner) + " kann nichts geschrieben werden."_cp + nicht +
                      SchreibRat(ordner, false, nochmal));
      return std::nullopt;
    }
    case platform::PathKind::Unknown:
      return Fehler("Der Ordner "_cp + QuotedPath(ordner) +
                    " ist nicht erreichbar: ein Ordner darüber darf nicht betreten werden."_cp + nicht +
                    RatNeuerOrdner(ordner, nochmal));
    // A file or something else holds the name, so no folder can be made at this path and the
    // advice is about the parent instead.
    default:
      return Fehler("Unter "_cp + QuotedPath(ordner) + " steht schon etwas, das kein Ordner ist."_cp + nicht +
                    RatOhneDatenordner(installPath, Oben(ordner)));
  }
}

// For a path that holds no data folder: the data folder a folder there holds
// or a new one in it, or where nothing is there a new one at the path, or
// where something else stands there a new one beside it.
std::string NeuOderVorhanden(const std::string& ordner, const std::string& installPath) {
  switch (platform::KindOf(ordner)) {
    case platform::PathKind::Folder:
      return RatOhneDatenordner(installPath, ordner);
    case platform::PathKind::Missing:
    case platform::PathKind::Unknown:
      return RatNeuerOrdner(ordner, DatenordnerBefehl(installPath, "anlegen", ordner));
    default:
      return RatOhneDatenordner(installPath, Oben(ordner));
  }
}

}  // namespace

// The steps build on each other: the folder, its tree, the address list, then "datenpfad.txt".
// Nothing is taken back when a later step fails; what was made up to then stays.
DatenordnerErgebnis AnlegenDatenordner(const std::string& eingabe, const std::string& installPath) {
  const std::string ordner = Absolut(eingabe);
  if (auto nicht = NichtAnzulegen(ordner, installPath)) return std::move(*nicht);
  const std::string nochmal = DatenordnerBefehl(installPath, "anlegen", ordner);
  if (platform::KindOf(ordner) == platform::PathKind::Missing) {
    // A new folder in one that passes its group on (set-group-id) and lets
    // it write is the group's as well.
    if (const auto access = platform::AccessOf(Oben(ordner)); access && (access->mode & 02020) == 02020)
      platform::LetGroupShareNewNames();
    if (!platform::EnsureFolder(ordner))
      return Fehler("Der Ordner "_cp + QuotedPath(ordner) + " konnte nicht angelegt werden."_cp +
                    SchreibRat(ordner, true, nochmal));
  }
  // Now the data folder's own mode decides, which also covers an empty folder that was there
  // before and skipped the branch above.
  TeilenWoGeteilt(ordner);
  // The advice is about the parent of the failed folder, as that is where the writing failed: for
  // "#daten/#werke" it is "#daten".
  for (const std::string& folder : CWerkeApp::DataFolders())
    if (!platform::EnsureFolder(ordner + "/" + folder))
      return Fehler("Der Ordner "_cp + QuotedPath(ordner + "/" + folder) + " konnte nicht angelegt werden."_cp +
                    SchreibRat(Oben(ordner + "/" + folder), false, nochmal));
  // Any result but Angelegt counts as a failure, even a list that is already there. The tree
  // stands by now, so the command offered is the one for the address list alone.
  if (CreateLeeresRegister(ordner) != LeeresRegister::Angelegt)
    return Fehler("Die Adressliste "_cp + QuotedPath(AuftraggeberadressenPfad(ordner)) +
                  " konnte nicht angelegt werden."_cp +
                  SchreibRat(ordner + "/#daten", false, DatenordnerBefehl(installPath, "adressliste", ordner)));
  return Eintragen(ordner, installPath,
                   "Der Datenordner "_cp + QuotedPath(ordner) +
                       " ist angelegt: \"#daten\" mit \"#werke\", \"#materialien\", \"#labornummern\" und "
                       "\"#zeugnisse\", \"#lock\" und eine leere Adressliste.\n"_cp);
}

// Writes nothing into the data folder; the only change is the installation's "datenpfad.txt", and
// only after the kind of path, the folder's marks and the right to write have all been checked.
DatenordnerErgebnis VerwendenDatenordner(const std::string& eingabe, const std::string& installPath) {
  const std::string ordner = Absolut(eingabe);
  const std::string bleibt = " Die Installation bleibt bei ihrem bisherigen Datenordner."_cp;
  switch (platform::KindOf(ordner)) {
    case platform::PathKind::Folder:
      break;
    case platform::PathKind::File:
    case platform::PathKind::Other:
      return Fehler("Unter "_cp + QuotedPath(ordner) + " steht kein Ordner, sondern etwas anderes."_cp + bleibt +
                    RatOhneDatenordner(installPath, Oben(ordner)));
    default:
      return Fehler("Der Datenordner "_cp + QuotedPath(ordner) +
                    " existiert nicht oder ist nicht erreichbar (ein Netzlaufwerk muss verbunden sein)."_cp + bleibt +
                    RatNeuerOrdner(ordner, DatenordnerBefehl(installPath, "anlegen", ordner)));
  }
  if (!IstDatenordner(ordner))
    return Fehler("Der Ordner "_cp + QuotedPath(ordner) +
                  " ist kein Gravimo-Datenordner (\"#daten\" oder \"#lock\" fehlt)."_cp + bleibt +
                  RatOhneDatenordner(installPath, ordner));
  // Where this user may not write, every program would fail later, the
  // first being werke's or veri's start: told now.
  if (const auto nicht = NichtBeschreibbar(ordner, CWerkeApp::DataFolders())) {
    // The name found is relative to the data folder and is joined to it here. If no folder stands
    // there, SchreibRat is told that it still has to be made.
    const std::string pfad = (fs::path(ordner) / *nicht).string();
    return Fehler("In den Datenordner "_cp + QuotedPath(ordner) + " können Sie nicht schreiben."_cp + bleibt +
                  SchreibRat(pfad, platform::KindOf(pfad) != platform::PathKind::Folder,
                             DatenordnerBefehl(installPath, "verwenden", ordner)));
  }
  std::string text;
  const std::string register_ = AuftraggeberadressenPfad(ordner);
  // The hint appears only when neither the list nor its "~" copy has its name taken, since a
  // remaining copy means there were addresses once. It does not stop the order: the installation
  // is pointed at the folder all the same.
  if (!platform::NameTaken(register_) && !platform::NameTaken(register_ + "~"))
    text = "Der Datenordner "_cp + QuotedPath(ordner) +
           " hat keine Adressliste. Hatte er noch nie Adressen, legt eine leere an:\n"_cp +
           WholeLine(DatenordnerBefehl(installPath, "adressliste", ordner)) + "\n\n";
  return Eintragen(ordner, installPath, text);
}

// Asks only for "#daten" and leaves "datenpfad.txt" alone. The installation path is used just for
// the commands and advice in the texts, so it may be empty.
DatenordnerErgebnis AdresslisteAnlegen(const std::string& eingabe, const std::string& installPath) {
  const std::string ordner = Absolut(eingabe);
  if (!platform::DirectoryExists(ordner + "/#daten"))
    return Fehler("Der Ordner "_cp + QuotedPath(ordner + "/#daten") +
                  " existiert nicht oder ist nicht erreichbar: die Adressliste wurde nicht angelegt."_cp +
                  NeuOderVorhanden(ordner, installPath));
  const std::string register_ = AuftraggeberadressenPfad(ordner);
  // Before the list is created, so that in a shared folder the group can change the new file too.
  TeilenWoGeteilt(ordner);
  switch (CreateLeeresRegister(ordner)) {
    case LeeresRegister::Angelegt:
      return MitGruppenWarnung(ordner, "Die leere Adressliste "_cp + QuotedPath(register_) + " ist angelegt."_cp);
    case LeeresRegister::Vorhanden:
      return Fehler("Die Adressliste "_cp + QuotedPath(register_) + " oder ihre Sicherungskopie "_cp +
                    QuotedPath(register_ + "~") +
                    " ist schon da (vielleicht leer oder nicht lesbar); sie wird nicht überschrieben. Eine "
                    "verlorene Adressliste stellen Sie aus einer Datensicherung wieder her."_cp);
    // Leaves the switch for the failure text below; the other two results have already returned.
    case LeeresRegister::NichtGeschrieben:
      break;
  }
  return Fehler("Die Adressliste "_cp + QuotedPath(register_) + " konnte nicht angelegt werden."_cp +
                SchreibRat(ordner + "/#daten", false, DatenordnerBefehl(installPath, "adressliste", ordner)));
}

// An unknown word gives no result at all, before anything is looked at, so the caller can tell it
// from an order that failed.
std::optional<DatenordnerErgebnis> RunDatenordner(std::string_view auftrag, const std::string& ordner,
                                                  const std::optional<std::string>& programmOrdner) {
  if (auftrag != "anlegen" && auftrag != "verwenden" && auftrag != "adressliste") return std::nullopt;
  const bool gefunden =
      programmOrdner && !programmOrdner->empty() && platform::KindOf(*programmOrdner) == platform::PathKind::Folder;
  // Comes before the check for the program's folder because this order does not write
  // "datenpfad.txt"; without a usable folder it gets an empty path.
  if (auftrag == "adressliste") return AdresslisteAnlegen(ordner, gefunden ? *programmOrdner : std::string());
  if (!gefunden)
    return Fehler("Der Ordner"_cp + (programmOrdner ? " " + QuotedPath(*programmOrdner) : std::string()) +
                  ", in dem dieses Programm liegt, ist nicht zu finden. In ihm steht die Datei \"datenpfad.txt\" der "
                  "Installation, die den Datenordner nennt; nichts wurde verändert."_cp);
  // Reached only with a folder that was found, so reading the optional is valid for both orders.
  return auftrag == "anlegen" ? AnlegenDatenordner(ordner, *programmOrdner)
                              : VerwendenDatenordner(ordner, *programmOrdner);
}
