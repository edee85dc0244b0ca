/*
 * Keeps the client register in memory, writes it back whole and words what the user is told about
 * it. Loading counts the records of the register and of its "~" copy; KopieBleibt follows from
 * these counts and the damage found, and decides whether a save may touch the copy. Edits change
 * the list and set modified_, and SaveAdressen brings them to disk. EnsureDatenFile and
 * CreateLeeresRegister work on the files alone, without a document. Several message functions look
 * at the disk again when called, so they describe what stands there at that moment.
 */
#include "addressbook/addressbook_doc.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "common/aufgegeben.h"
#include "common/gravimo_app.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/sicherungskopie.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

namespace fs = std::filesystem;

RegisterStatus CAddressbookDoc::OnNewDocument(const std::string& dataPath) {
  path_ = AuftraggeberadressenPfad(dataPath);
  return LoadAdressen();
}

namespace {

// The records of a register's file; false when it is not whole (not read,
// without "START" or "STOPP").
bool ReadWholeRegister(const std::string& path, std::vector<std::string>& zeilen) {
  std::string text;
  bool hasStart = false, hasStop = false;
  if (!platform::ReadTextFile(path, text)) return false;
  // The list is filled even when the result is false, so callers may use it only after true.
  zeilen = AdressRegisterZeilen(text, &hasStart, &hasStop);
  return hasStart && hasStop;
}

}  // namespace

// Everything is reset before the file is opened, so a failed reload leaves no records or counts of
// an earlier one. Unsaved changes are dropped as well.
RegisterStatus CAddressbookDoc::LoadAdressen() {
  DeleteContents();
  schaden_ = RegisterSchaden::Keiner;
  gelesen_ = 0;
  kopie_ = -1;
  std::string text;
  if (!platform::ReadTextFile(path_, text)) return status_ = RegisterStatus::NichtLesbar;
  bool hasStart = false, hasStop = false;
  for (const std::string& line : AdressRegisterZeilen(text, &hasStart, &hasStop))
    adressen_.push_back(std::make_unique<CAdresse>(line));
  // Leaves schaden_ at Keiner and the counts at 0 and -1, so KopieBleibt is false for a file that
  // is no register.
  if (!hasStart) return status_ = RegisterStatus::KeinRegister;
  gelesen_ = static_cast<int>(adressen_.size());
  std::vector<std::string> kopie;
  // A copy that is not whole leaves kopie_ at -1, which is below any count, even 0: such a copy is
  // never offered to the user.
  if (ReadWholeRegister(path_ + "~", kopie)) kopie_ = static_cast<int>(kopie.size());
  // The missing "STOPP" is tested first, whatever the counts are. With 12 records read and 12 in
  // the copy, the register is damaged but KopieBleibt is false, so the next save writes over the
  // copy. A whole register of 12 beside a copy of 15 gives WenigerAlsKopie, and the copy is kept.
  if (!hasStop)
    schaden_ = RegisterSchaden::OhneStopp;
  else if (kopie_ > gelesen_)
    schaden_ = RegisterSchaden::WenigerAlsKopie;
  return status_ = RegisterStatus::Gelesen;
}

// Each step that can fail comes before the first change to the document, so an early return leaves
// records, counts and damage as they were.
std::string CAddressbookDoc::AnswerKopieFrage(bool kopieLaden) {
  std::vector<std::string> kopie;
  // Loading only counted the copy's records, so they are read from disk here, and the copy must
  // still be whole.
  if (kopieLaden && !ReadWholeRegister(path_ + "~", kopie)) return {};
  std::string bytes, aufbewahrt;
  const fs::path nichtGeladen = kopieLaden ? path_ : path_ + "~";
  // The raw bytes are kept, not the parsed records, so a cut-off file is preserved exactly as it
  // is. The new name is built from the register's name even when it is the copy that is kept.
  if (!platform::ReadFileBytes(nichtGeladen, bytes) ||
      !CreateTimestampedFileAtOnce(bytes, aufbewahrt, nichtGeladen.parent_path().string(),
                                   fs::path(path_).filename().string() + "-", "alt"))
    return {};
  // For the other answer the register's records are already in the list and stay there.
  if (kopieLaden) {
    DeleteContents();
    for (const std::string& line : kopie) adressen_.push_back(std::make_unique<CAdresse>(line));
  }
  schaden_ = RegisterSchaden::Keiner;
  // Equal counts and Keiner make KopieBleibt false, which lets the next save write the copy again.
  gelesen_ = kopie_ = static_cast<int>(adressen_.size());
  // Register and copy differ from the records taken until both are written.
  modified_ = true;
  return aufbewahrt;
}

// The list holds pointers, so the returned reference stays valid while further records are added;
// DeleteContents ends it.
CAdresse& CAddressbookDoc::AddAdresse(std::string_view line) {
  modified_ = true;
  return *adressen_.emplace_back(std::make_unique<CAdresse>(line));
}

// The lines are not compared: setting an identical line also counts as a change and leads to a
// write.
void CAddressbookDoc::ChangeAdresse(CAdresse& adresse, std::string_view line) {
  modified_ = true;
  adresse.SetFromLine(line);
}

// The record is not removed from the list, so references and positions held elsewhere stay valid.
void CAddressbookDoc::DeleteAdresse(CAdresse& adresse) {
  modified_ = true;
  adresse.SetDeleted();
}

// A record being edited is not exempt: its own unchanged number counts as taken. Numbers are
// compared as text, so "07" is free beside "7".
bool CAddressbookDoc::IsNrFrei(std::string_view nr) const {
  const std::string wanted = TrimmedCopy(nr);
  return std::none_of(adressen_.begin(), adressen_.end(),
                      [&](const auto& a) { return !a->IsDeleted() && a->GetNr() == wanted; });
}

// Gaps are not filled: 1, 2 and 9 give 10. Once 9 is deleted the result is 3, so the number of a
// deleted record can come back. Starting from 0 means negative numbers have no effect, and long
// long leaves room for the 1 added to a highest number at the limit of int.
std::string CAddressbookDoc::NeueNummer() const {
  long long highest = 0;
  for (const auto& a : adressen_)
    if (!a->IsDeleted()) highest = std::max<long long>(highest, TextToInt(a->GetNr()));
  return std::to_string(highest + 1);
}

// Read-only is tested before modified_, so an edit made without a loaded register is reported as
// NurLesen and not passed over as unchanged.
SpeicherStatus CAddressbookDoc::SaveAdressen() {
  if (IsReadOnly()) return SpeicherStatus::NurLesen;
  if (!modified_) return SpeicherStatus::Unveraendert;
  std::vector<std::string> zeilen;
  zeilen.reserve(adressen_.size());
  // Deleted records are skipped here but remain in the list, so every later save has to skip them
  // again.
  for (const auto& a : adressen_)
    if (!a->IsDeleted()) zeilen.push_back(a->GetLine());
  // Line ends are converted before the size check, because the bound applies to the bytes that
  // reach the disk.
  const std::string bytes = platform::ToCrLf(FormatAdressRegister(zeilen));
  // Neither the copy nor the register is written past what their readers
  // take: both stay as they were.
  if (!platform::FitsReadBound(bytes)) {
    zuGross_ = bytes.size();
    return SpeicherStatus::ZuGross;
  }
  // When the copy must stay, Geschrieben merely stands in for a result so that the register is
  // still written. The damage and counts date from loading and a save does not change them: with
  // 12 records read and 15 in the copy, the copy stays untouched even after a save of 17, until
  // the question is answered or the register is loaded again.
  const KopieStand kopie = KopieBleibt() ? KopieStand::Geschrieben : WriteSicherungskopie(path_, bytes);
  if (kopie == KopieStand::NichtGeschrieben) return SpeicherStatus::KopieNichtGeschrieben;
  if (!platform::WriteFileAtomically(path_, bytes)) {
    // Asked first, because kopie says Geschrieben here although no copy was written.
    if (KopieBleibt()) return SpeicherStatus::NichtErsetztKopieAlt;
    return kopie == KopieStand::Belassen ? SpeicherStatus::NichtErsetztOhneKopie : SpeicherStatus::NichtErsetzt;
  }
  // Reached only once the register itself is replaced; a new copy alone does not count as saved.
  modified_ = false;
  return kopie == KopieStand::Belassen ? SpeicherStatus::KopieBelassen : SpeicherStatus::Gespeichert;
}

// Status, damage and counts are left alone, so callers set them where they need to. References to
// records become invalid.
void CAddressbookDoc::DeleteContents() {
  adressen_.clear();
  modified_ = false;
}

bool SaveAdressenOrTell(CAddressbookDoc& doc) {
  const SpeicherStatus status = doc.SaveAdressen();
  // KopieBelassen counts as saved, so it has to be told before the successful return below; the
  // other two saved results pass silently.
  if (status == SpeicherStatus::KopieBelassen) ShowMessage(SpeicherFehlerText(status, doc.GetPath()));
  if (IsSaved(status)) return true;
  ShowMessage(SpeicherFehlerText(status, doc.GetPath(), doc.ZuGrossGroesse()), MsgIcon::Error);
  return false;
}

bool EnsureDatenFile(const std::string& dataPath, const std::string& name) {
  const std::string file = (fs::path(dataPath) / "#daten" / name).string();
  // Even a link that leads to a good register is refused, before anything is asked about its
  // target.
  if (IsVerknuepfung(file)) return false;
  // A size that cannot be found counts as 0, so the copy is tried in that case too.
  if (platform::KindOf(file) == platform::PathKind::File && platform::FileSize(file).value_or(0) > 0) return true;
  // The copy is read as it is: a link placed at its name is never followed,
  // so no other file can be read into the register.
  std::string bytes;
  // An empty copy is not written over the file. The content is not examined: a copy without
  // "START" is restored here and then refused by LoadAdressen.
  return platform::ReadFileBytes(file + "~", bytes) && !bytes.empty() && platform::WriteFileAtomically(file, bytes);
}

LeeresRegister CreateLeeresRegister(const std::string& dataPath) {
  const std::string path = AuftraggeberadressenPfad(dataPath);
  // Both names are checked before the first write, so a lone copy also blocks a new register;
  // EnsureDatenFile can restore from it.
  if (platform::NameInUse(path) || platform::NameInUse(path + "~")) return LeeresRegister::Vorhanden;
  const std::string bytes = platform::ToCrLf(FormatAdressRegister({}));
  // If the register fails after the copy was made, the copy stays: a second call then returns
  // Vorhanden, and EnsureDatenFile can make the register from that copy.
  if (!platform::CreateFileExclusively(path + "~", bytes) || !platform::CreateFileExclusively(path, bytes))
    return LeeresRegister::NichtGeschrieben;
  return LeeresRegister::Angelegt;
}

std::string AdressenFehlenText() {
  return "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!"_cp;
}

std::string AdressenFehlenText(const std::string& path) {
  return AdressenFehlenText() + VerknuepfungHinweis(path) + VerknuepfungHinweis(path + "~");
}

namespace {

// Why a copy could not be written where something else stands at its name
// (a folder, a pipe another user put there, which the writer leaves
// alone): what it is and whose; empty for any other failure.
std::string KopieVersperrt(const std::string& copy) {
  std::string what;
  switch (platform::WhatNameHolds(copy)) {
    case platform::NameHolds::Folder:
      what = "ein Ordner";
      break;
    case platform::NameHolds::Special:
      what = "keine Datei, sondern eine Pipe, ein Socket oder ein Gerät"_cp;
      break;
    // A free name or an ordinary file explains nothing here, so the sentence is left out of the
    // message.
    default:
      return {};
  }
  // An owner that cannot be found drops only that clause. The name comes as UTF-8 and is converted
  // because the message texts are in code page 1252.
  const std::optional<std::string> owner = platform::OwnerOf(copy);
  return "\nAn ihrer Stelle steht "_cp + what +
         (owner ? " des Benutzers \"" + platform::Utf8ToCp1252(*owner) + "\"" : std::string()) +
         "; bitte lassen Sie diesen Eintrag entfernen.";
}

// What stands at one of the register's two names.
enum class Stelle {
  Frei,     // nothing
  Leer,     // an empty file
  Lesbar,   // a file that can be read
  Anderes,  // a folder, a pipe, a placeholder, a file that cannot be read
};

Stelle StelleOf(const std::string& path) {
  switch (platform::WhatNameHolds(path)) {
    case platform::NameHolds::Nothing:
      return Stelle::Frei;
    case platform::NameHolds::File:
      // Size is tested before readability, so an empty file counts as Leer even when this user may
      // not read it. An unknown size is not equal to 0 and goes on to the next test.
      if (platform::FileSize(path) == 0u) return Stelle::Leer;
      // A file beyond the read bound counts as Anderes, since the program could not load it
      // either.
      return platform::IsReadableFile(path) && !platform::IsTooLargeToRead(path) ? Stelle::Lesbar : Stelle::Anderes;
    default:
      return Stelle::Anderes;
  }
}

// The rest of a sentence that begins with the name: what stands there and,
// where something stands in the way, whose it is.
std::string StelleText(const std::string& path, Stelle stelle) {
  switch (stelle) {
    case Stelle::Frei:
      return "fehlt";
    case Stelle::Leer:
      return "ist leer";
    case Stelle::Lesbar:
      return "ist vorhanden";
    // Leaves the switch because this case needs the reason and the owner looked up, not a fixed
    // phrase.
    case Stelle::Anderes:
      break;
  }
  const std::optional<std::string> owner = platform::OwnerOf(path);
  return UnlesbarGrund(path) +
         (owner ? "; Eigentümer ist der Benutzer \""_cp + platform::Utf8ToCp1252(*owner) + "\"" : std::string());
}

}  // namespace

std::string AdresslisteHinweis(const std::string& installPath, const std::string& dataPath) {
  const std::string path = AuftraggeberadressenPfad(dataPath);
  // AdressenFehlenText already speaks of a link at either name, and the two texts are shown joined
  // together.
  if (IsVerknuepfung(path) || IsVerknuepfung(path + "~")) return {};
  const Stelle liste = StelleOf(path), kopie = StelleOf(path + "~");
  const std::string sicherung = "aus einer Datensicherung wieder her."_cp;
  const auto fehltOderLeer = [](Stelle stelle) { return stelle == Stelle::Frei || stelle == Stelle::Leer; };
  // Something other than an empty file stands at one of the names at least, so each is described
  // by itself.
  if (!fehltOderLeer(liste) || !fehltOderLeer(kopie)) {
    const std::string hinweis = "\n\nDie Adressliste "_cp + QuotedPath(path) + " " + StelleText(path, liste) +
                                ".\nIhre Sicherungskopie "_cp + QuotedPath(path + "~") + " " +
                                StelleText(path + "~", kopie) + ".";
    // Neither name is blocked, so at least one holds a readable file. With the register missing
    // and the copy readable, for example, the restore failed at writing, which is why the text
    // points to the folder.
    if (liste != Stelle::Anderes && kopie != Stelle::Anderes)
      return hinweis +
             "\n\nAus der Sicherungskopie konnte die Adressliste nicht geschrieben werden; bitte prüfen Sie, "
             "ob der Ordner "_cp +
             QuotedPath(fs::path(path).parent_path().string()) + " beschreibbar ist."_cp + AufgegebenHinweis();
    return hinweis +
           "\n\nWas dort steht, liest und ersetzt die Adressverwaltung nicht. Bitte lassen Sie es vom Eigentümer "
           "oder vom Systembetreuer entfernen oder lesbar machen; eine verlorene Adressliste stellen Sie "_cp +
           sicherung;
  }
  const std::string hinweis = "\n\nDie Adressliste "_cp + QuotedPath(path) + " und ihre Sicherungskopie "_cp +
                              QuotedPath(path + "~") + " fehlen oder sind leer."_cp;
  // The tool makes a register only where neither name is taken, not even
  // by an empty file.
  const std::string programm = DatenordnerProgramm(installPath);
  // A missing register beside an empty copy therefore gets the backup advice alone, as does an
  // installation where the tool's file does not exist.
  if (liste != Stelle::Frei || kopie != Stelle::Frei || !platform::FileExists(programm))
    return hinweis + " Bitte stellen Sie die Adressliste "_cp + sicherung;
  return hinweis +
         "\n\nEin Datenordner, der noch keine Adressen hatte, bekommt eine leere Adressliste mit dem "
         "Befehl\n"_cp +
         WholeLine(ShellPath(programm) + " adressliste " + ShellPath(dataPath)) +
         "\nSonst stellen Sie die Adressliste "_cp + sicherung;
}

std::string RegisterFehlerText(RegisterStatus status, const std::string& path) {
  switch (status) {
    case RegisterStatus::NichtLesbar:
      return "FEHLER:\nDie Datei "_cp + QuotedPath(path) +
             " konnte nicht gelesen werden!\nSie wird nicht verändert."_cp + UnlesbarHinweis(path);
    case RegisterStatus::KeinRegister:
      return "FEHLER:\nDie Datei "_cp + QuotedPath(path) +
             " enthält keine Adressliste (die Zeile \"START\" fehlt)!\nSie wird nicht verändert."_cp;
    // A register that was read has no error to tell, and the result is empty.
    case RegisterStatus::Gelesen:
      break;
  }
  return {};
}

std::string RegisterSchadenText(const CAddressbookDoc& doc) {
  const std::string& path = doc.GetPath();
  const std::string gelesen = std::to_string(doc.GeleseneAnzahl());
  // This can be "-1", but it reaches the text only where the copy holds more records: in the case
  // WenigerAlsKopie and in the question at the end.
  const std::string kopie = std::to_string(doc.KopieAnzahl());
  std::string text;
  switch (doc.GetSchaden()) {
    case RegisterSchaden::Keiner:
      return {};
    case RegisterSchaden::OhneStopp:
      text = "Die Adressliste "_cp + QuotedPath(path) +
             " ist unvollständig: ihre letzte Zeile \"STOPP\" fehlt (die Datei wurde vielleicht nicht ganz "
             "kopiert oder von Hand bearbeitet).\nGelesen wurden "_cp +
             gelesen + " Adressen.";
      break;
    case RegisterSchaden::WenigerAlsKopie:
      text = "Die Adressliste "_cp + QuotedPath(path) + " enthält nur "_cp + gelesen +
             " Adressen, ihre Sicherungskopie aber "_cp + kopie +
             ".\nDie fehlenden Adressen wurden nicht in der Adressverwaltung gelöscht."_cp;
      break;
  }
  // Without more records in the copy there is nothing to choose. OpenRegister tests the same
  // condition to decide between Yes/No buttons and a plain warning, so text and buttons agree.
  if (!doc.KopieBleibt()) return text;
  return text + "\n\nSollen die "_cp + kopie + " Adressen der Sicherungskopie "_cp + QuotedPath(path + "~") +
         " geladen werden?\n\nJa: Die Adressen der Sicherungskopie werden geladen und in die Adressliste "
         "geschrieben.\nNein: Die "_cp +
         gelesen +
         " Adressen der Adressliste werden geladen und in die Sicherungskopie geschrieben.\n\nDie Datei, deren "
         "Adressen nicht geladen werden, wird vorher unter einem eigenen Namen aufbewahrt."_cp;
}

// The flag says which records were loaded, so the file named here is the other one, and anzahl has
// to be that file's count from before the answer.
std::string AufbewahrtText(bool kopieGeladen, int anzahl, const std::string& aufbewahrt) {
  return (kopieGeladen ? "Die bisherige Adressliste mit "_cp : "Die bisherige Sicherungskopie mit "_cp) +
         std::to_string(anzahl) + " Adressen ist aufbewahrt in der Datei\n"_cp + QuotedPath(aufbewahrt) + "."_cp;
}

std::string NichtAufbewahrtText(const CAddressbookDoc& doc) {
  return "FEHLER:\nDie Adressen, die nicht geladen werden sollten, konnten nicht in einer eigenen Datei neben "_cp +
         QuotedPath(doc.GetPath()) + " aufbewahrt werden.\n\nDeshalb werden die "_cp +
         std::to_string(doc.GeleseneAnzahl()) + " Adressen der Adressliste geladen; die Sicherungskopie "_cp +
         QuotedPath(doc.GetPath() + "~") + " mit "_cp + std::to_string(doc.KopieAnzahl()) +
         " Adressen bleibt, wie sie ist, und die Frage kommt beim nächsten Start wieder."_cp;
}

// The size is used for ZuGross alone; other callers can leave it at 0.
std::string SpeicherFehlerText(SpeicherStatus status, const std::string& path, std::size_t groesse) {
  switch (status) {
    case SpeicherStatus::ZuGross:
      return "FEHLER:\nDie Adressen wurden nicht gespeichert: die Adressliste "_cp + QuotedPath(path) +
             " wäre mit "_cp + GroesseText(groesse) +
             " größer, als die Programme sie lesen.\nSie und ihre Sicherungskopie bleiben, wie sie waren.\n\nBitte "
             "löschen Sie nicht mehr gebrauchte Adressen oder kürzen Sie lange Angaben."_cp;
    case SpeicherStatus::KopieNichtGeschrieben:
      // KopieVersperrt adds a sentence only when a folder or special entry occupies the copy's
      // name.
      return "FEHLER:\nDie Datei "_cp + QuotedPath(path + "~") + " konnte nicht geschrieben werden!"_cp +
             KopieVersperrt(path + "~") + "\nDie Adressen wurden nicht gespeichert."_cp + AufgegebenHinweis();
    case SpeicherStatus::NichtErsetzt:
      return "FEHLER:\nDie Datei "_cp + QuotedPath(path) +
             " konnte nicht geschrieben werden!\nDie Adressen wurden nicht gespeichert; die Kopie "_cp +
             QuotedPath(path + "~") + " enthält den neuen Stand."_cp + AufgegebenHinweis();
    // Two causes can lead here, a link at the copy's name or something there that cannot be read;
    // the name is examined again to choose the matching text.
    case SpeicherStatus::NichtErsetztOhneKopie:
      return "FEHLER:\nDie Datei "_cp + QuotedPath(path) +
             " konnte nicht geschrieben werden!\nDie Adressen wurden nicht gespeichert."_cp + AufgegebenHinweis() +
             "\n\n" +
             (IsVerknuepfung(path + "~") ? VerknuepfungText(path + "~")
                                         : "Die Sicherungskopie "_cp + QuotedPath(path + "~") + " " +
                                               UnlesbarGrund(path + "~") + "; sie wird nicht verändert."_cp);
    case SpeicherStatus::NichtErsetztKopieAlt:
      return "FEHLER:\nDie Datei "_cp + QuotedPath(path) +
             " konnte nicht geschrieben werden!\nDie Adressen wurden nicht gespeichert; die Kopie "_cp +
             QuotedPath(path + "~") + " blieb, wie sie war."_cp + AufgegebenHinweis();
    case SpeicherStatus::NurLesen:
      return "Die Datei "_cp + QuotedPath(path) + " wurde nicht gelesen und wird deshalb nicht geschrieben."_cp;
    case SpeicherStatus::KopieBelassen:
      return KopieBelassenText(path);
    // Both mean there is nothing to report, and SaveAdressenOrTell returns before asking for their
    // text.
    case SpeicherStatus::Gespeichert:
    case SpeicherStatus::Unveraendert:
      break;
  }
  return {};
}

std::string NummerVergebenText() {
  return "Die Nummer ist bereits vergeben!\nWählen Sie bitte eine andere."_cp;
}
