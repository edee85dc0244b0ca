#include "common/gravimo_app.h"

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/text_literal.h"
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

bool WriteDatenpfad(const std::string& installPath, const std::string& dataPath) {
  const std::string datenpfad = installPath + "/datenpfad.txt";
  std::string gelesen;
  if (!platform::ReadInstalledTextFile(datenpfad, gelesen) && platform::FileExists(datenpfad)) return false;
  std::vector<std::string> lines = platform::SplitLines(gelesen);
  // Every further line (the service code) stays as it was.
  if (lines.empty())
    lines.push_back(dataPath);
  else
    lines[0] = dataPath;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return platform::WriteTextFileAtomically(datenpfad, text);
}

std::string DatenordnerProgramm(const std::string& installPath) {
  return installPath + "/datenordner";
}

bool CGravimoApp::InitPaths(const std::string& serviceCode) {
  std::string folder;
  GetProgramFolder(folder);
  return InitPathsFrom(folder, serviceCode);
}

std::string DatenordnerHinweis(const std::string& installPath) {
  std::string hinweis = "\n\nWelcher Datenordner gilt, steht in der ersten Zeile der Datei "_cp +
                        QuotedPath(installPath + "/datenpfad.txt") +
                        ". Liegt er auf einem Netzlaufwerk, muss es verbunden sein."_cp;
  const std::string programm = DatenordnerProgramm(installPath);
  if (!platform::FileExists(programm)) return hinweis;
  const std::string befehl = ShellPath(programm) + " ";
  return hinweis + "\n\nEinen neuen, leeren Datenordner legt der Befehl\n"_cp + WholeLine(befehl + "anlegen <Ordner>") +
         "\nan, einen vorhandenen trägt\n"_cp + WholeLine(befehl + "verwenden <Ordner>") +
         "\nin diese Installation ein."_cp;
}

std::string DatenordnerFehlt(const std::string& dataPath, const std::string& installPath) {
  return "Der Datenordner "_cp + QuotedPath(dataPath) + " existiert nicht oder ist nicht erreichbar!"_cp +
         DatenordnerHinweis(installPath);
}

bool CGravimoApp::InitPathsFrom(const std::string& programFolder, const std::string& serviceCode) {
  installPath = programFolder;
  dataPath = installPath;
  alleErzeugenFreigabe = false;

  // "datenpfad.txt" belongs to the installation: it is read from and written
  // to the program folder only, never the current directory.
  const std::string datenpfad = installPath + "/datenpfad.txt";
  std::vector<std::string> lines;
  std::string gelesen;
  const bool read = !installPath.empty() && platform::ReadInstalledTextFile(datenpfad, gelesen);
  if (read) lines = platform::SplitLines(gelesen);
  // An empty first line would put every data path at the file-system root:
  // it counts as a missing data folder.
  if (read && !lines.empty() && !lines[0].empty()) {
    dataPath = lines[0];
  } else {
    dataPath = installPath + "/gravimo_daten";
    if (!read && platform::FileExists(datenpfad)) {
      // Rewriting a file that cannot be read would lose its lines.
      ShowMessage("Die Datei "_cp + QuotedPath(datenpfad) + " konnte nicht gelesen werden.\nAls Datenordner wird "_cp +
                      QuotedPath(dataPath) + " verwendet."_cp,
                  MsgIcon::Warning);
    } else if (installPath.empty() || !WriteDatenpfad(installPath, dataPath)) {
      ShowMessage("Die Datei "_cp + QuotedPath(datenpfad) + " konnte nicht geschrieben werden."_cp +
                      AufgegebenHinweis() + "\nAls Datenordner wird "_cp + QuotedPath(dataPath) + " verwendet."_cp,
                  MsgIcon::Warning);
    }
  }
  alleErzeugenFreigabe = !serviceCode.empty() && lines.size() > 1 && lines[1] == serviceCode;
  platform::ChangeCurrentDirectory(dataPath);
  systemPath = installPath + "/#systemdaten";
  return true;
}
