#pragma once
// Versions of the program files. Every program of the installation carries
// the marker kFileVersionMarker followed by its version ("1.4.10.0") and a
// zero byte in its file; the build puts it there (cmake/Gravimo.cmake).
// CFileVersion finds it by scanning the file's bytes, so the version of any
// program file can be read without starting it.
#include <string>
#include <string_view>

inline constexpr std::string_view kFileVersionMarker = "GRAVIMO-FILEVERSION:";

class CFileVersion {
 public:
  // True when the file exists and carries a version marker.
  bool Load(const std::string& path);
  // The value of a key of the version: "FileVersion" and "ProductVersion"
  // give the marker's version; empty for other keys or when nothing is loaded.
  std::string QueryString(std::string_view key) const;

 private:
  std::string version_;
};

// The version of this build ("1.4.10.0").
std::string ProductVersion();

// The program files whose versions the version dialog lists, in its order.
inline constexpr const char* kProgramFileNames[] = {"addressbook", "gradix", "menu", "veri", "werke"};

// The text of the version dialog: one line "%-18s   %s" per program file of
// the installation folder (its version, or "konnte nicht ermittelt werden!"),
// an empty line, then the installation and the data folder. Lines end with
// "\n"; paths stay as given.
std::string VersionInfoText(const std::string& installPath, const std::string& dataPath);

// The version label of a main window: "Version 1.4.10.0 (12.01.2024)" for the
// build date "Jan 12 2024" (the compiler's __DATE__ form). A month that
// cannot be read shows as 00.
std::string VersionLabelText(std::string_view buildDate);

// The year of a build date ("2024" of "Jan 12 2024"); empty when unreadable.
std::string BuildYear(std::string_view buildDate);
