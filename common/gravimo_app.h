#pragma once
// The folders every program works with: the installation folder (where the
// program file lies), the data folder (shared by all programs and computers;
// also the current directory after start-up) and the system-data folder with
// the reference data of the installation. Paths have no trailing "/"; users
// append "/" and a relative name ("/#daten/#werke/", "/#lock/").
#include <string>

class CGravimoApp {
 public:
  CGravimoApp();
  virtual ~CGravimoApp();
  CGravimoApp(const CGravimoApp&) = delete;
  CGravimoApp& operator=(const CGravimoApp&) = delete;

  // Finds the folders from the program's own file and "datenpfad.txt" in the
  // installation folder, and makes the data folder the current directory.
  // Without a data folder in line 1 of that file (no file, or an empty first
  // line) the data folder is the installation's "gravimo_daten", written into
  // line 1 of "datenpfad.txt" in the installation folder (its other lines
  // kept); a file that cannot be read or written is told to the user.
  // `serviceCode` is the installation's service code (from the settings);
  // line 2 of "datenpfad.txt" equal to it sets alleErzeugenFreigabe. An empty
  // code never matches. Always true.
  bool InitPaths(const std::string& serviceCode = {});

  // The same with a given installation folder.
  bool InitPathsFrom(const std::string& programFolder, const std::string& serviceCode = {});

  std::string systemPath;   // installPath + "/#systemdaten"
  std::string installPath;  // folder of the program file
  std::string dataPath;     // the data folder
  bool alleErzeugenFreigabe = false;

  // The application object of the running program (the last one constructed).
  static CGravimoApp* Current();
};

// The folder of the running program file; false when it cannot be read.
bool GetProgramFolder(std::string& folder);

// Creates (or empties) a text file holding the text and a line end; false
// when it cannot be written.
bool WriteTextLine(const std::string& fileName, const std::string& text);

// Lines 1 and 2 of a text file (empty when missing); false when it cannot be opened.
bool ReadFirstTwoLines(std::string& line1, const std::string& fileName, std::string& line2);

// Points the installation at the data folder: line 1 of its "datenpfad.txt"
// becomes the folder, every further line (the service code) stays. False when
// the file is there but cannot be read (its lines would be lost), or when it
// cannot be written.
bool WriteDatenpfad(const std::string& installPath, const std::string& dataPath);

// The installation's tool that makes a new data folder, points the
// installation at one or gives one an empty address register
// (tools/datenordner.cpp): "<installation>/datenordner".
std::string DatenordnerProgramm(const std::string& installPath);

// What a message about a data folder that is not there adds, so that the
// user knows what to do: where the installation names its data folder and,
// where the installation has the tool, the commands that make a new one or
// point the installation at another. Starts with a blank line.
std::string DatenordnerHinweis(const std::string& installPath);

// The message of every program that finds no folder at the data folder's
// path, with DatenordnerHinweis; the program adds how it goes on.
std::string DatenordnerFehlt(const std::string& dataPath, const std::string& installPath);
