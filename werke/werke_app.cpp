/*
 * Checks and creates the folder tree of the data folder and tells the user what the checks find.
 * One list of folders feeds the creation and both checks of access rights, so a folder added there
 * is covered by all of them. The rights checks build their text first; an empty text means no
 * message.
 */
#include "werke/werke_app.h"

#include "common/messages.h"
#include "common/schreibrecht.h"
#include "common/text_literal.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "werke/gruppen_rechte.h"

const std::vector<std::string>& CWerkeApp::DataFolders() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. CreateDataFolders goes through it front to back, so "#daten" has to stand before
  // "#daten/#werke".
  static const std::vector<std::string> folders = {
      "#daten", "#daten/#werke", "#daten/#materialien", "#daten/#labornummern", "#daten/#zeugnisse", "#lock"};
  return folders;
}

bool CWerkeApp::CheckDataFolder() const {
  if (platform::DirectoryExists(dataPath)) return true;
  const std::string pfad = "Der Pfad " + QuotedPath(dataPath);
  // A file at the data folder's path is there: saying it does not exist
  // would send the user looking for the wrong thing.
  if (platform::KindOf(dataPath) == platform::PathKind::File)
    ShowMessage(pfad + " ist eine Datei, kein Ordner!\n\nAls Datenordner muss dort ein Ordner stehen."_cp +
                    DatenordnerHinweis(installPath),
                MsgIcon::None);
  else
    ShowMessage(pfad + " existiert nicht oder ist nicht erreichbar!" + DatenordnerHinweis(installPath), MsgIcon::None);
  return false;
}

void CWerkeApp::CreateDataFolders() const {
  for (const std::string& folder : DataFolders()) platform::EnsureFolder(dataPath + "/" + folder);
}

std::string CWerkeApp::GruppenWarnung(const std::string& dataPath) {
  return GruppenRechteText(CheckGruppenRechte(dataPath, DataFolders(), GruppeDesDatenordners(dataPath)), dataPath);
}

void CWerkeApp::TellSchreibrecht() const {
  const std::string text = DatenordnerSchreibrechtText(dataPath, DataFolders());
  if (!text.empty()) ShowMessage(text, MsgIcon::Warning);
}

void CWerkeApp::TellGruppenRechte() const {
  const std::string text = GruppenWarnung(dataPath);
  if (!text.empty()) ShowMessage(text, MsgIcon::Warning);
}
