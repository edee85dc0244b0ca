#include "common/gravimo_app.h"

#include "platform/file_io.h"
#include "platform/system_info.h"

namespace {
CGravimoApp* g_currentApp = nullptr;
}

CGravimoApp::CGravimoApp() {
  g_currentApp = this;
}

CGravimoApp::~CGravimoApp() {
  if (g_currentApp == this) g_currentApp = nullptr;
}

CGravimoApp* CGravimoApp::Current() {
  return g_currentApp;
}

bool GetProgramFolder(std::string& folder) {
  auto programFolder = platform::ProgramFolder();
  if (!programFolder) return false;
  folder = *programFolder;
  return true;
}

bool WriteTextLine(const std::string& fileName, const std::string& text) {
  return platform::WriteTextFileAtomically(fileName, text + "\n");
}

bool ReadFirstTwoLines(std::string& line1, const std::string& fileName, std::string& line2) {
  line1.clear();
  line2.clear();
  std::vector<std::string> lines;
  if (!platform::ReadTextLines(fileName, lines)) return false;
  if (lines.size() > 0) line1 = lines[0];
  if (lines.size() > 1) line2 = lines[1];
  return true;
}

bool CGravimoApp::InitPaths(const std::string& serviceCode) {
  std::string folder;
  GetProgramFolder(folder);
  return InitPathsFrom(folder, serviceCode);
}

bool CGravimoApp::InitPathsFrom(const std::string& programFolder, const std::string& serviceCode) {
  installPath = programFolder;
  dataPath = installPath;
  alleErzeugenFreigabe = false;

  std::string line1, line2;
  // An empty first line would put every data path at the file-system root:
  // it counts as a missing file.
  if (ReadFirstTwoLines(line1, installPath + "/datenpfad.txt", line2) && !line1.empty()) {
    dataPath = line1;
    alleErzeugenFreigabe = !serviceCode.empty() && line2 == serviceCode;
  } else {
    dataPath = installPath + "/gravimo_daten";
    WriteTextLine("datenpfad.txt", dataPath);
  }
  platform::ChangeCurrentDirectory(dataPath);
  systemPath = installPath + "/#systemdaten";
  return true;
}
