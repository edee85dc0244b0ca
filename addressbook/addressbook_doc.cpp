#include "addressbook/addressbook_doc.h"

#include <algorithm>
#include <filesystem>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

namespace fs = std::filesystem;

RegisterStatus CAddressbookDoc::OnNewDocument(const std::string& dataPath) {
  path_ = AuftraggeberadressenPfad(dataPath);
  return LoadAdressen();
}

RegisterStatus CAddressbookDoc::LoadAdressen() {
  DeleteContents();
  std::string text;
  if (!platform::ReadTextFile(path_, text)) return status_ = RegisterStatus::NichtLesbar;
  bool hasStart = false;
  for (const std::string& line : AdressRegisterZeilen(text, &hasStart))
    adressen_.push_back(std::make_unique<CAdresse>(line));
  return status_ = hasStart ? RegisterStatus::Gelesen : RegisterStatus::KeinRegister;
}

CAdresse& CAddressbookDoc::AddAdresse(std::string_view line) {
  modified_ = true;
  return *adressen_.emplace_back(std::make_unique<CAdresse>(line));
}

void CAddressbookDoc::ChangeAdresse(CAdresse& adresse, std::string_view line) {
  modified_ = true;
  adresse.SetFromLine(line);
}

void CAddressbookDoc::DeleteAdresse(CAdresse& adresse) {
  modified_ = true;
  adresse.SetDeleted();
}

bool CAddressbookDoc::IsNrFrei(std::string_view nr) const {
  const std::string wanted = TrimmedCopy(nr);
  return std::none_of(adressen_.begin(), adressen_.end(),
                      [&](const auto& a) { return !a->IsDeleted() && a->GetNr() == wanted; });
}

std::string CAddressbookDoc::NeueNummer() const {
  long long highest = 0;
  for (const auto& a : adressen_)
    if (!a->IsDeleted()) highest = std::max<long long>(highest, TextToInt(a->GetNr()));
  return std::to_string(highest + 1);
}

SpeicherStatus CAddressbookDoc::SaveAdressen() {
  if (IsReadOnly()) return SpeicherStatus::NurLesen;
  if (!modified_) return SpeicherStatus::Unveraendert;
  std::vector<std::string> zeilen;
  zeilen.reserve(adressen_.size());
  for (const auto& a : adressen_)
    if (!a->IsDeleted()) zeilen.push_back(a->GetLine());
  const std::string bytes = platform::ToCrLf(FormatAdressRegister(zeilen));
  if (!platform::WriteFileAtomically(path_ + "~", bytes)) return SpeicherStatus::KopieNichtGeschrieben;
  if (!platform::WriteFileAtomically(path_, bytes)) return SpeicherStatus::NichtErsetzt;
  modified_ = false;
  return SpeicherStatus::Gespeichert;
}

void CAddressbookDoc::DeleteContents() {
  adressen_.clear();
  modified_ = false;
}

bool SaveAdressenOrTell(CAddressbookDoc& doc) {
  const SpeicherStatus status = doc.SaveAdressen();
  if (IsSaved(status)) return true;
  ShowMessage(SpeicherFehlerText(status, doc.GetPath()), MsgIcon::Error);
  return false;
}

namespace {

bool IsNonEmptyFile(const fs::path& path) {
  return platform::KindOf(path) == platform::PathKind::File && platform::FileSize(path).value_or(0) > 0;
}

}  // namespace

bool EnsureDatenFile(const std::string& dataPath, const std::string& name) {
  const fs::path file = fs::path(dataPath) / "#daten" / name;
  if (IsNonEmptyFile(file)) return true;
  fs::path copy = file;
  copy += "~";
  return IsNonEmptyFile(copy) && platform::CopyFileAtomically(copy, file);
}

std::string AdressenFehlenText() {
  return "FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!"_cp;
}

namespace {

std::string Quoted(const std::string& path) {
  return "\"" + platform::Utf8ToCp1252(path) + "\"";
}

}  // namespace

std::string RegisterFehlerText(RegisterStatus status, const std::string& path) {
  switch (status) {
    case RegisterStatus::NichtLesbar:
      return "FEHLER:\nDie Datei "_cp + Quoted(path) + " konnte nicht gelesen werden!\nSie wird nicht verändert."_cp;
    case RegisterStatus::KeinRegister:
      return "FEHLER:\nDie Datei "_cp + Quoted(path) +
             " enthält keine Adressliste (die Zeile \"START\" fehlt)!\nSie wird nicht verändert."_cp;
    case RegisterStatus::Gelesen:
      break;
  }
  return {};
}

std::string SpeicherFehlerText(SpeicherStatus status, const std::string& path) {
  switch (status) {
    case SpeicherStatus::KopieNichtGeschrieben:
      return "FEHLER:\nDie Datei "_cp + Quoted(path + "~") +
             " konnte nicht geschrieben werden!\nDie Adressen wurden nicht gespeichert."_cp;
    case SpeicherStatus::NichtErsetzt:
      return "FEHLER:\nDie Datei "_cp + Quoted(path) +
             " konnte nicht geschrieben werden!\nDie Adressen wurden nicht gespeichert; die Kopie "_cp +
             Quoted(path + "~") + " enthält den neuen Stand."_cp;
    case SpeicherStatus::NurLesen:
      return "Die Datei "_cp + Quoted(path) + " wurde nicht gelesen und wird deshalb nicht geschrieben."_cp;
    case SpeicherStatus::Gespeichert:
    case SpeicherStatus::Unveraendert:
      break;
  }
  return {};
}

std::string NummerVergebenText() {
  return "Die Nummer ist bereits vergeben!\nWählen Sie bitte eine andere."_cp;
}
