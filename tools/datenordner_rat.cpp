/*
 * Puts together the advice text for refusals from what the file system shows at the moment of the
 * call. One path handles a folder that is there and tries its cases in order: empty, holding data
 * folders, anything else. The other handles a path still to be made and looks at the right to
 * write before it looks at the folder above. Both append their commands line by line; the commands
 * are only text here and none is run.
 */
#include "tools/datenordner_rat.h"

#include <algorithm>
#include <filesystem>

#include "common/gravimo_app.h"
#include "common/messages.h"
#include "common/schreibrecht.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/group_access.h"

namespace fs = std::filesystem;

namespace {

// The data folders a folder's advice names at most.
constexpr size_t kGenannt = 3;

// The line break comes first, so calls can be appended one after another and each command gets its
// own line below the sentence.
std::string Zeile(const std::string& befehl) {
  return "\n" + WholeLine(befehl);
}

std::string Darin(const std::string& ordner, const std::string& name) {
  return (fs::path(ordner) / name).string();
}

}  // namespace

std::string DatenordnerBefehl(const std::string& installPath, const char* auftrag, const std::string& ordner) {
  const std::string programm = installPath.empty() ? "datenordner" : ShellPath(DatenordnerProgramm(installPath));
  return programm + " " + auftrag + " " + ShellPath(ordner);
}

std::vector<std::string> Inhalt(const std::string& ordner) {
  std::vector<std::string> inhalt;
  for (const platform::FolderEntry& entry : platform::ListFolder(ordner)) {
    const platform::NameHolds holds = platform::WhatNameHolds(Darin(ordner, entry.name));
    // The name alone does not decide: a folder called ".hidden" or a file called "lost+found"
    // still counts as content.
    const bool desktop = (entry.name == ".directory" || entry.name == ".hidden") && holds == platform::NameHolds::File;
    if (desktop || (entry.name == "lost+found" && holds == platform::NameHolds::Folder)) continue;
    inhalt.push_back(entry.name);
  }
  return inhalt;
}

bool IstLeer(const std::string& ordner) {
  std::vector<std::string> dateien;
  // Inhalt returns only a list and cannot report a folder that could not be listed, so
  // ListFolderFiles is called for its result; the names it fills in are dropped.
  return platform::ListFolderFiles(ordner, dateien) && Inhalt(ordner).empty();
}

bool IstDatenordner(const std::string& ordner) {
  return platform::DirectoryExists(Darin(ordner, "#daten")) && platform::DirectoryExists(Darin(ordner, "#lock"));
}

std::string RatOhneDatenordner(const std::string& installPath, const std::string& ordner) {
  const std::string neuHier = "\n\nEinen neuen Datenordner in diesem Ordner legt an:"_cp;
  if (IstLeer(ordner)) return neuHier + Zeile(DatenordnerBefehl(installPath, "anlegen", ordner));
  std::vector<std::string> darin;
  for (const platform::FolderEntry& entry : platform::ListFolder(ordner))
    if (entry.kind == platform::PathKind::Folder && IstDatenordner(Darin(ordner, entry.name)))
      darin.push_back(Darin(ordner, entry.name));
  if (!darin.empty()) {
    // Sorted before the cut, so the folders named do not depend on the listing's order. With five
    // found, the text says 5 and gives commands for the first three.
    std::sort(darin.begin(), darin.end());
    std::string text = darin.size() == 1 ? "\n\nIn ihm liegt der Datenordner "_cp + QuotedPath(darin.front()) +
                                               "; mit ihm arbeitet diese Installation nach:"_cp
                                         : "\n\nIn ihm liegen "_cp + std::to_string(darin.size()) +
                                               " Datenordner; mit einem davon arbeitet diese Installation nach "
                                               "einem dieser Befehle:"_cp;
    for (size_t i = 0; i < darin.size() && i < kGenannt; ++i)
      text += Zeile(DatenordnerBefehl(installPath, "verwenden", darin[i]));
    return text;
  }
  // A new one beside what is there: the first name that is free or an empty folder.
  std::string neu;
  for (int nummer = 1; nummer <= 1000; ++nummer) {
    // If "Gravimo-Daten" holds files and "Gravimo-Daten-2" is an empty folder, the second is
    // taken.
    neu = Darin(ordner, nummer == 1 ? "Gravimo-Daten" : "Gravimo-Daten-" + std::to_string(nummer));
    if (!platform::NameTaken(neu) || (platform::KindOf(neu) == platform::PathKind::Folder && IstLeer(neu))) break;
  }
  return neuHier + Zeile(DatenordnerBefehl(installPath, "anlegen", neu));
}

std::string RatNeuerOrdner(const std::string& ordner, const std::string& nochmal) {
  const std::string oben = fs::path(ordner).parent_path().string();
  const std::string netz =
      "\n\nLiegt er auf einem Netzlaufwerk, verbinden Sie es und geben Sie den Befehl dann noch einmal."_cp;
  // An empty answer means there is nothing to advise about writing, and the cases below decide.
  if (const std::string rat = SchreibRat(ordner, true, nochmal); !rat.empty()) return netz + rat;
  if (platform::KindOf(oben) == platform::PathKind::Folder)
    return netz + " Einen neuen Datenordner an diesem Ort legt an:"_cp + Zeile(nochmal);
  // Where the folder that is there passes its group on and lets it write
  // (a folder the lab's group shares), the new one does the same, so that
  // the data folder made in it is the group's as well.
  const auto access = platform::AccessOf(DaDarueber(oben));
  // Both bits must be set, set-group-ID (02000) and group write (00020): mode 2775 passes, 0775
  // and 2755 do not. Where the access cannot be read, the folder counts as not shared.
  const bool geteilt = access && (access->mode & 02020) == 02020;
  return netz + " Sonst legen diese Befehle den Ordner "_cp + QuotedPath(oben) + " an und darin den Datenordner:"_cp +
         Zeile("mkdir -p " + std::string(geteilt ? "-m 2775 " : "") + ShellPath(oben)) + Zeile(nochmal);
}
