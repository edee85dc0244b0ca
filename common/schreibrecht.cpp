#include "common/schreibrecht.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "common/messages.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/group_access.h"
#include "platform/system_info.h"

namespace fs = std::filesystem;

namespace {

// The ids the system gives to the groups of its users (Debian Policy 9.2.2:
// 1000-59999); below them its own groups, which every user may be in.
constexpr unsigned kErsteBenutzerGruppe = 1000, kLetzteBenutzerGruppe = 59999;

// The lab's group where the user shares none: the README's.
constexpr const char* kGravimoGruppe = "gravimo";

const std::string kReadme = "README, \"A data folder shared by several computers\"";

std::string Zeile(const std::string& befehl) {
  return "\n" + WholeLine(befehl);
}

std::string Name(const std::string& utf8) {
  return platform::Utf8ToCp1252(utf8);
}

std::string Ich() {
  return platform::UserNameOf(platform::CurrentUser());
}

bool IstMitglied(unsigned gruppe) {
  const std::vector<unsigned> gruppen = platform::GroupsOfUser();
  return std::find(gruppen.begin(), gruppen.end(), gruppe) != gruppen.end();
}

// What the user does once the right is given, after "Danach" or "und".
std::string Nochmal(const std::string& nochmal) {
  return nochmal.empty() ? "versuchen Sie es noch einmal." : "geben Sie diesen Befehl noch einmal:"_cp + Zeile(nochmal);
}

// The paragraph that ends the advice: a new login first where the user's
// group counts only from then.
std::string Danach(bool anmelden, const std::string& nochmal) {
  return "\n\nDanach "_cp + (anmelden ? "melden Sie sich ab und wieder an und "_cp : std::string()) + Nochmal(nochmal);
}

// A file system mounted for reading only: the administrator mounts it for
// writing, where the medium allows it.
std::string RatNurLesbar(const std::string& da, const std::string& nochmal) {
  const std::string einhaengung = platform::MountPointOf(da);
  return "\n\nDas Dateisystem, auf dem "_cp + QuotedPath(da) + " liegt, ist nur zum Lesen eingehängt (unter "_cp +
         QuotedPath(einhaengung) +
         "): dort kann nichts angelegt werden. Der Systembetreuer hängt es zum Schreiben ein, wo der Datenträger das "
         "erlaubt (eine DVD etwa nicht: dann wählen Sie einen Ordner auf einem anderen Datenträger):"_cp +
         Zeile("sudo mount -o remount,rw " + ShellPath(einhaengung)) + Danach(false, nochmal);
}

// A folder a group other than root's may write into, which this login does
// not act in: the user joins it.
std::string RatGruppeDarfSchreiben(unsigned gruppenId, const std::string& nochmal) {
  const std::string gruppe = Name(platform::GroupName(gruppenId));
  if (IstMitglied(gruppenId))
    return " Sie sind Mitglied der Gruppe \""_cp + gruppe +
           "\", die dort schreiben darf, aber erst seit Ihrer Anmeldung: eine neue Gruppe gilt erst nach einer "
           "neuen Anmeldung. Bitte melden Sie sich ab und wieder an und "_cp +
           Nochmal(nochmal);
  return " Dort schreiben darf die Gruppe \""_cp + gruppe + "\". Der Systembetreuer nimmt Sie in sie auf:"_cp +
         Zeile("sudo usermod -aG " + gruppe + " " + Name(Ich())) + Danach(true, nochmal);
}

// Any other folder: the administrator gives it to the lab's group.
std::string RatLaborGruppe(const std::string& ordner, bool neu, std::optional<unsigned> ordnerGruppe,
                           const std::string& nochmal) {
  const LaborGruppe labor = LaborGruppeFuer(ordnerGruppe);
  const std::string gruppe = Name(labor.name);
  std::string befehle;
  if (labor.anlegen) befehle += Zeile("sudo groupadd " + gruppe);
  if (labor.aufnehmen) befehle += Zeile("sudo usermod -aG " + gruppe + " " + Name(Ich()));
  if (neu) befehle += Zeile("sudo mkdir -p " + ShellPath(ordner));
  befehle += Zeile("sudo chgrp " + gruppe + " " + ShellPath(ordner)) + Zeile("sudo chmod 2775 " + ShellPath(ordner));
  std::string text;
  if (labor.geteilt) {
    text = " Der Systembetreuer "_cp +
           (neu ? "legt den Ordner "_cp + QuotedPath(ordner) + " an und gibt ihn"_cp
                : "gibt den Ordner "_cp + QuotedPath(ordner)) +
           " Ihrer Gruppe \""_cp + gruppe +
           "\", die Sie mit anderen Benutzern teilen, zum Schreiben (einen Datenordner, den mehrere Benutzer teilen, "
           "der Gruppe aller Benutzer von Gravimo: "_cp +
           kReadme + "), zum Beispiel mit:" + befehle;
  } else {
    text =
        " Eine Gruppe, die Sie mit anderen Benutzern teilen, haben Sie nicht. Die Gruppe aller Benutzer von "
        "Gravimo ("_cp +
        kReadme + ") ist hier \"" + gruppe + "\": Der Systembetreuer " +
        (labor.anlegen ? "legt sie an, "_cp : std::string()) + "nimmt "_cp +
        (labor.aufnehmen ? "Sie und "_cp : std::string()) + "die anderen Benutzer von Gravimo in sie auf und "_cp +
        (neu ? "legt den Ordner "_cp + QuotedPath(ordner) + " an und gibt ihn der Gruppe zum Schreiben"_cp
             : "gibt der Gruppe den Ordner "_cp + QuotedPath(ordner) + " zum Schreiben"_cp) +
        ", zum Beispiel mit:" + befehle;
  }
  if (!labor.weitere.empty()) {
    std::string namen;
    for (const std::string& weitere : labor.weitere) namen += (namen.empty() ? "\"" : ", \"") + Name(weitere) + "\"";
    text += "\n\nSie teilen auch "_cp + (labor.weitere.size() == 1 ? "die Gruppe "_cp : "die Gruppen "_cp) + namen +
            " mit anderen Benutzern: Ist die Gruppe aller Benutzer von Gravimo darunter, nehmen Sie sie in den "
            "Befehlen an Stelle von \""_cp +
            gruppe + "\".";
  }
  return text + Danach(!labor.aktiv, nochmal);
}

}  // namespace

LaborGruppe LaborGruppeFuer(std::optional<unsigned> ordnerGruppe) {
  const std::string ich = Ich();
  std::vector<std::pair<std::string, unsigned>> geteilt;
  for (const unsigned gruppe : platform::GroupsOfUser()) {
    if (gruppe < kErsteBenutzerGruppe || gruppe > kLetzteBenutzerGruppe) continue;
    const std::vector<std::string> mitglieder = platform::MembersOf(gruppe).users;
    if (std::any_of(mitglieder.begin(), mitglieder.end(), [&](const std::string& name) { return name != ich; }))
      geteilt.emplace_back(platform::GroupName(gruppe), gruppe);
  }
  std::sort(geteilt.begin(), geteilt.end());
  geteilt.erase(std::unique(geteilt.begin(), geteilt.end()), geteilt.end());
  LaborGruppe labor;
  if (!geteilt.empty()) {
    auto gewaehlt =
        std::find_if(geteilt.begin(), geteilt.end(), [&](const auto& g) { return g.second == ordnerGruppe; });
    if (gewaehlt == geteilt.end())
      gewaehlt =
          std::find_if(geteilt.begin(), geteilt.end(), [](const auto& g) { return platform::ActsInGroup(g.second); });
    if (gewaehlt == geteilt.end()) gewaehlt = geteilt.begin();
    labor.name = gewaehlt->first;
    labor.geteilt = true;
    labor.aktiv = platform::ActsInGroup(gewaehlt->second);
    for (const auto& [name, id] : geteilt)
      if (id != gewaehlt->second) labor.weitere.push_back(name);
    return labor;
  }
  labor.name = kGravimoGruppe;
  const std::optional<unsigned> id = platform::GroupIdOf(labor.name);
  labor.anlegen = !id;
  labor.aufnehmen = !id || !IstMitglied(*id);
  labor.aktiv = id && platform::ActsInGroup(*id);
  return labor;
}

std::string DaDarueber(std::string pfad) {
  while (platform::KindOf(pfad) != platform::PathKind::Folder) {
    const std::string oben = fs::path(pfad).parent_path().string();
    if (oben.empty() || oben == pfad) return "/";
    pfad = oben;
  }
  return pfad;
}

std::string SchreibRat(const std::string& ordner, bool neu, const std::string& nochmal) {
  const std::string da = neu ? DaDarueber(fs::path(ordner).parent_path().string()) : ordner;
  if (platform::IsOnReadOnlyFileSystem(da)) return RatNurLesbar(da, nochmal);
  if (platform::MayWriteInto(da)) return {};
  const std::string text =
      "\n\nDas Schreiben in den Ordner "_cp + QuotedPath(da) + " wurde verweigert (keine Schreibrechte)."_cp;
  const auto access = platform::AccessOf(da);
  if (access && (access->mode & 020) && access->group != 0 && !platform::ActsInGroup(access->group))
    return text + RatGruppeDarfSchreiben(access->group, nochmal);
  const std::optional<unsigned> gruppe =
      access && access->group != 0 ? std::optional<unsigned>(access->group) : std::nullopt;
  return text + RatLaborGruppe(ordner, neu, gruppe, nochmal);
}

std::optional<std::string> NichtBeschreibbar(const std::string& dataPath, const std::vector<std::string>& baum) {
  for (const std::string& name : baum) {
    const std::string pfad = (fs::path(dataPath) / name).string();
    std::string da;
    switch (platform::KindOf(pfad)) {
      case platform::PathKind::Folder:
        da = pfad;
        break;
      case platform::PathKind::Missing:
        da = DaDarueber(fs::path(pfad).parent_path().string());
        break;
      default:
        continue;  // what stands there is told where it is used
    }
    if (!platform::MayWriteInto(da)) return name;
  }
  return std::nullopt;
}

std::string DatenordnerSchreibrechtText(const std::string& dataPath, const std::vector<std::string>& baum) {
  const std::optional<std::string> name = NichtBeschreibbar(dataPath, baum);
  if (!name) return {};
  const std::string pfad = (fs::path(dataPath) / *name).string();
  return "Im Datenordner "_cp + QuotedPath(dataPath) + " können Sie (Benutzer \""_cp + Name(Ich()) +
         "\") nichts speichern."_cp + SchreibRat(pfad, platform::KindOf(pfad) != platform::PathKind::Folder);
}
