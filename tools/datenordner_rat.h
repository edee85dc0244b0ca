#pragma once
// What `datenordner` (tools/datenordner.h) finds in a folder and what it
// tells the user to do next where it refuses: every refusal ends with a step
// that works, the user's own command or the administrator's commands (each
// with "sudo") and then the user's, never a command that refuses again.
// Texts are Windows-1252; each advice starts with a blank line.
#include <string>
#include <vector>

// The command of the installation's tool for the folder, as typed.
std::string DatenordnerBefehl(const std::string& installPath, const char* auftrag, const std::string& ordner);

// What the folder holds beyond what a fresh file system and the desktop put
// there themselves ("lost+found", a file manager's ".directory" and
// ".hidden"): a folder holding only those is empty for a new data folder.
std::vector<std::string> Inhalt(const std::string& ordner);

// True when the folder can be listed and holds nothing (Inhalt).
bool IstLeer(const std::string& ordner);

// True when the folder is a data folder: "#daten" and "#lock" in it.
bool IstDatenordner(const std::string& ordner);

// For a folder that is there but no data folder: the command that makes
// one in it (where it is empty), takes the data folders it holds, or makes
// a new one in it ("Gravimo-Daten", an empty folder of that name too, else
// the first free "Gravimo-Daten-2", ...).
std::string RatOhneDatenordner(const std::string& installPath, const std::string& ordner);

// For a new folder at the path, where it is not there: a share to connect;
// else what makes it, then `nochmal`: where this user may not write where it
// is to be made, the administrator's commands (common/schreibrecht.h); where
// the folder above is missing, the user's command that makes it (passing on
// the group of a folder the lab's group shares, with its right to write);
// else `nochmal` alone.
std::string RatNeuerOrdner(const std::string& ordner, const std::string& nochmal);
