#include "tools/datenordner_rat.h"

#include <algorithm>
#include <filesystem>

#include "common/gravimo_app.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/group_access.h"
#include "platform/system_info.h"

namespace fs = std::filesystem;

namespace {

// The data folders a folder's advice names at most.
constexpr size_t kGenannt = 3;

std::string Zeile(const std::string& befehl) {
  return "\n" + WholeLine(befehl);
}

std::string Name(const std::string& utf8) {
  return platform::Utf8ToCp1252(utf8);
}

std::string Darin(const std::string& ordner, const std::string& name) {
  return (fs::path(ordner) / name).string();
}

// The nearest folder at or above the path that is there.
std::string DaDarueber(std::string pfad) {
  while (platform::KindOf(pfad) != platform::PathKind::Folder) {
    const std::string oben = fs::path(pfad).parent_path().string();
    if (oben.empty() || oben == pfad) return "/";
    pfad = oben;
  }
  return pfad;
}

bool IstMitglied(unsigned gruppe) {
  const std::vector<unsigned> gruppen = platform::GroupsOfUser();
  return std::find(gruppen.begin(), gruppen.end(), gruppe) != gruppen.end();
}

std::string Nochmal(const std::string& nochmal) {
  return "\n\nDanach geben Sie diesen Befehl noch einmal:"_cp + Zeile(nochmal);
}

// A file system mounted for reading only: the administrator mounts it for
// writing, where the medium allows it.
std::string RatNurLesbar(const std::string& da, const std::string& nochmal) {
  const std::string einhaengung = platform::MountPointOf(da);
  return "\n\nDas Dateisystem, auf dem "_cp + QuotedPath(da) + " liegt, ist nur zum Lesen eingehängt (unter "_cp +
         QuotedPath(einhaengung) +
         "): dort kann nichts angelegt werden. Der Systembetreuer hängt es zum Schreiben ein, wo der Datenträger das "
         "erlaubt (eine DVD etwa nicht: dann wählen Sie einen Ordner auf einem anderen Datenträger):"_cp +
         Zeile("sudo mount -o remount,rw " + ShellPath(einhaengung)) + Nochmal(nochmal);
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
    const bool desktop = (entry.name == ".directory" || entry.name == ".hidden") && holds == platform::NameHolds::File;
    if (desktop || (entry.name == "lost+found" && holds == platform::NameHolds::Folder)) continue;
    inhalt.push_back(entry.name);
  }
  return inhalt;
}

bool IstLeer(const std::string& ordner) {
  std::vector<std::string> dateien;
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
    neu = Darin(ordner, nummer == 1 ? "Gravimo-Daten" : "Gravimo-Daten-" + std::to_string(nummer));
    if (!platform::NameTaken(neu) || (platform::KindOf(neu) == platform::PathKind::Folder && IstLeer(neu))) break;
  }
  return neuHier + Zeile(DatenordnerBefehl(installPath, "anlegen", neu));
}

std::string RatOhneOrdnerDarueber(const std::string& ordner, const std::string& nochmal) {
  const std::string oben = fs::path(ordner).parent_path().string();
  const std::string da = DaDarueber(oben);
  const std::string netz =
      "\n\nLiegt er auf einem Netzlaufwerk, verbinden Sie es und geben Sie den Befehl dann noch einmal."_cp;
  if (platform::IsOnReadOnlyFileSystem(da) || !platform::MayWriteInto(da))
    return netz + RatZumSchreiben(ordner, true, nochmal);
  return netz + " Sonst legen diese Befehle ihn an und darin den Datenordner:"_cp +
         Zeile("mkdir -p " + ShellPath(oben)) + Zeile(nochmal);
}

std::string RatZumSchreiben(const std::string& ordner, bool neu, const std::string& nochmal) {
  const std::string da = neu ? DaDarueber(fs::path(ordner).parent_path().string()) : ordner;
  if (platform::IsOnReadOnlyFileSystem(da)) return RatNurLesbar(da, nochmal);
  if (platform::MayWriteInto(da)) return {};
  std::string text =
      "\n\nDas Schreiben in den Ordner "_cp + QuotedPath(da) + " wurde verweigert (keine Schreibrechte)."_cp;
  const auto access = platform::AccessOf(da);
  const std::string ich = Name(platform::UserNameOf(platform::CurrentUser()));
  // A folder a group may write into (not the administrator's own group):
  // the user writes there as its member.
  if (access && (access->mode & 020) && access->group != 0 && !platform::ActsInGroup(access->group)) {
    const std::string gruppe = Name(platform::GroupName(access->group));
    if (IstMitglied(access->group))
      return text + " Sie sind Mitglied der Gruppe \""_cp + gruppe +
             "\", die dort schreiben darf, aber erst seit Ihrer Anmeldung: eine neue Gruppe gilt erst nach einer "
             "neuen Anmeldung. Bitte melden Sie sich ab und wieder an und geben Sie dann diesen Befehl noch einmal:"_cp +
             Zeile(nochmal);
    return text + " Dort schreiben darf die Gruppe \""_cp + gruppe + "\". Der Systembetreuer nimmt Sie in sie auf:"_cp +
           Zeile("sudo usermod -aG " + gruppe + " " + ich) +
           "\n\nDanach melden Sie sich ab und wieder an und geben diesen Befehl noch einmal:"_cp + Zeile(nochmal);
  }
  // Else the administrator gives the folder to a group the user acts in.
  const unsigned gruppenId =
      access && access->group != 0 && platform::ActsInGroup(access->group) ? access->group : platform::CurrentGroup();
  const std::string gruppe = Name(platform::GroupName(gruppenId));
  return text + " Der Systembetreuer "_cp +
         (neu ? "legt den Ordner "_cp + QuotedPath(ordner) + " an und gibt ihn"_cp
              : "gibt den Ordner "_cp + QuotedPath(ordner)) +
         " Ihrer Gruppe \""_cp + gruppe +
         "\" zum Schreiben (einen Datenordner, den mehrere Benutzer teilen, der Gruppe aller Benutzer von Gravimo: "
         "README, \"A data folder shared by several computers\"), zum Beispiel mit:"_cp +
         (neu ? Zeile("sudo mkdir -p " + ShellPath(ordner)) : std::string()) +
         Zeile("sudo chgrp " + gruppe + " " + ShellPath(ordner)) + Zeile("sudo chmod 2775 " + ShellPath(ordner)) +
         Nochmal(nochmal);
}
