#include "werke/werke_app.h"

#include "common/messages.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"

const std::vector<std::string>& CWerkeApp::DataFolders() {
  static const std::vector<std::string> folders = {
      "#daten", "#daten/#werke", "#daten/#materialien", "#daten/#labornummern", "#daten/#zeugnisse", "#lock"};
  return folders;
}

bool CWerkeApp::CheckDataFolder() const {
  if (platform::DirectoryExists(dataPath)) return true;
  ShowMessage("Der Pfad \"" + platform::Utf8ToCp1252(dataPath) + "\" existiert nicht oder ist nicht erreichbar!",
              MsgIcon::None);
  return false;
}

void CWerkeApp::CreateDataFolders() const {
  for (const std::string& folder : DataFolders()) platform::EnsureFolder(dataPath + "/" + folder);
}
