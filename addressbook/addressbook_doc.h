#pragma once
// The document of `addressbook`: every record of the client register in file
// order (new ones at the end), read once at start and written back whole.
//
// A record deleted in this run stays in the list, flagged and invisible, and is
// left out of every write. The register is written only when something
// changed, first to the copy "#auftraggeberadressen~" and then over the
// register itself, each crash-safe; the copy stays as the backup of the last
// write. A register that could not be read, or that is no register (no
// "START" line), is never written: the document is then read-only.
//
// The copy is written like the register, and first: no deletion made here
// leaves the register with fewer records than a whole copy. A register cut
// off (no "STOPP") or shorter than its whole copy lost records elsewhere (a
// failed copy, a network share, a hand edit); then the copy is not written
// over until the user has chosen which records to take (AnswerKopieFrage).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "addressbook/adress_register.h"

enum class RegisterStatus {
  Gelesen,
  NichtLesbar,   // the file cannot be opened or read
  KeinRegister,  // the file holds no "START" line
};

// A register that was read, beside its copy.
enum class RegisterSchaden {
  Keiner,
  OhneStopp,        // the "STOPP" line is missing: the register may be cut off
  WenigerAlsKopie,  // whole, but with fewer records than its whole copy
};

enum class SpeicherStatus {
  Gespeichert,
  Unveraendert,           // nothing changed: nothing written
  NurLesen,               // the register was not read: it is never written
  KopieNichtGeschrieben,  // the "~" copy could not be written; the register is as it was
  NichtErsetzt,           // the copy is written, the register could not be replaced
  NichtErsetztOhneKopie,  // what stood at the copy's name was left alone, and the
                          // register could not be replaced: nothing is written
  NichtErsetztKopieAlt,   // the copy is kept as it was (KopieBleibt), and the
                          // register could not be replaced: nothing is written
  ZuGross,                // larger than the register's readers take: nothing is written
  KopieBelassen,          // written; what stands at the copy's name was left alone (told)
};

inline bool IsSaved(SpeicherStatus status) {
  return status == SpeicherStatus::Gespeichert || status == SpeicherStatus::Unveraendert ||
         status == SpeicherStatus::KopieBelassen;
}

class CAddressbookDoc {
 public:
  // The register of the data folder: sets the path and reads it.
  RegisterStatus OnNewDocument(const std::string& dataPath);
  // Reads the register at the path; anything held before is dropped.
  RegisterStatus LoadAdressen();
  void SetPath(std::string path) { path_ = std::move(path); }
  const std::string& GetPath() const { return path_; }

  RegisterStatus GetStatus() const { return status_; }
  RegisterSchaden GetSchaden() const { return schaden_; }
  // The records read from the register, and those of its copy (-1 when the
  // copy is not whole: missing, unreadable, without "START" or "STOPP").
  int GeleseneAnzahl() const { return gelesen_; }
  int KopieAnzahl() const { return kopie_; }
  // Whether a damaged register's copy holds more records: it is not written
  // over while the records come from the register.
  bool KopieBleibt() const { return schaden_ != RegisterSchaden::Keiner && kopie_ > gelesen_; }
  // The user's answer to the question of a register whose copy holds more
  // (KopieBleibt): the records of the copy (kopieLaden) or of the register.
  // The file whose records are not taken is first kept whole under a new name
  // beside the register ("#auftraggeberadressen-<time stamp>.alt"), so no
  // later answer can drop what is typed from now on; then the register and its
  // copy count as changed, and the next save writes both with the records
  // taken: the copy is the backup of the last write again, and the question
  // does not come back. Returns the kept file's path; empty when it could
  // not be written (or the copy no longer read whole): then nothing changes,
  // the records stay the register's and the copy is not written over.
  std::string AnswerKopieFrage(bool kopieLaden);
  bool IsReadOnly() const { return status_ != RegisterStatus::Gelesen; }
  bool IsModified() const { return modified_; }

  // Every record in file order, deleted ones too (IsDeleted).
  const std::vector<std::unique_ptr<CAdresse>>& GetAdressen() const { return adressen_; }

  // A new record of the line at the end.
  CAdresse& AddAdresse(std::string_view line);
  // Gives the record a new line (its fields follow).
  void ChangeAdresse(CAdresse& adresse, std::string_view line);
  // Flags the record deleted; it goes at the next write.
  void DeleteAdresse(CAdresse& adresse);

  // True when no record that is not deleted has the number; both sides
  // without white space at their ends, compared as they are (case-sensitive).
  bool IsNrFrei(std::string_view nr) const;
  // The highest number of the records that are not deleted, plus 1 ("%d");
  // "1" for an empty register. A number counts by its leading digits (an
  // optional sign first); one without digits counts 0.
  std::string NeueNummer() const;

  // Writes the register when something changed. On a failure the changes
  // stay and count as unsaved, so a later save writes them. A register
  // larger than its readers take (platform::kSharedDataFile: `veri`'s client
  // choice, the report generator, the next start) is not written at all,
  // nor its copy.
  SpeicherStatus SaveAdressen();
  // The size on disk of the last save refused as ZuGross, which tells it.
  std::size_t ZuGrossGroesse() const { return zuGross_; }

  void DeleteContents();

 private:
  std::string path_;
  std::vector<std::unique_ptr<CAdresse>> adressen_;
  RegisterStatus status_ = RegisterStatus::NichtLesbar;
  RegisterSchaden schaden_ = RegisterSchaden::Keiner;
  int gelesen_ = 0;
  int kopie_ = -1;
  bool modified_ = false;
  std::size_t zuGross_ = 0;
};

// True when "<data>/#daten/<name>" exists and is not empty. Otherwise, when
// "<name>~" there is a file that is not empty, its bytes are written over the
// file (crash-safe) and the write's success is returned; otherwise false.
// Neither name is read through a link (common/unlesbare_datei.h): a link at the
// file's name, or at the copy's when it is needed, gives false.
bool EnsureDatenFile(const std::string& dataPath, const std::string& name);

// The register an installation supplies to a data folder: no addresses,
// the bytes SaveAdressen writes, the copy "~" first and then the register,
// each made as a new file. Vorhanden (nothing written) when either name is
// taken already, by anything: a register is never made anew over one that
// is there but cannot be read.
enum class LeeresRegister { Angelegt, Vorhanden, NichtGeschrieben };
LeeresRegister CreateLeeresRegister(const std::string& dataPath);

// Writes the register when it changed (SaveAdressen); a failure is told to
// the user in German, and so is what was left alone at the copy's name. True
// when nothing is left unsaved.
bool SaveAdressenOrTell(CAddressbookDoc& doc);

// --- Messages -----------------------------------------------------------------

// The register and its copy are both missing or empty.
std::string AdressenFehlenText();
// The same for the register at the path, with the links (never read) that
// stood in the way: the register's or its copy's.
std::string AdressenFehlenText(const std::string& path);
// What the message of a missing register adds where no link stood in the
// way (AdressenFehlenText tells a link). Where the register and its copy
// are missing or empty: that they are, how a data folder that never had
// addresses gets an empty register (the installation's tool, offered only
// where neither name is taken, as only there it makes one), else that it
// is restored from a backup. Where anything else stands at either name (a
// folder, a pipe, a placeholder, a file that cannot be read): what stands
// at each name, whose it is, and that it must go or be made readable.
// Starts with a blank line.
std::string AdresslisteHinweis(const std::string& installPath, const std::string& dataPath);
// The register was found but not read (NichtLesbar, KeinRegister); it is left
// as it is.
std::string RegisterFehlerText(RegisterStatus status, const std::string& path);
// A damaged register (GetSchaden): what is wrong and, when its copy holds
// more records (KopieBleibt), the question whether to read them from there.
std::string RegisterSchadenText(const CAddressbookDoc& doc);
// Where the file of the records the user did not take is kept
// (AnswerKopieFrage): the old register when the copy's records were taken,
// else the old copy, with the number of its records.
std::string AufbewahrtText(bool kopieGeladen, int anzahl, const std::string& aufbewahrt);
// It could not be kept: the register's records are read, its copy stays.
std::string NichtAufbewahrtText(const CAddressbookDoc& doc);
// A save that failed (KopieNichtGeschrieben, NichtErsetzt,
// NichtErsetztOhneKopie, NichtErsetztKopieAlt, NurLesen, ZuGross with
// the register's size), or that left what stands at the copy's name alone
// (KopieBelassen): a link or a file that cannot be read.
std::string SpeicherFehlerText(SpeicherStatus status, const std::string& path, std::size_t groesse = 0);
// The number of a new address is taken.
std::string NummerVergebenText();
