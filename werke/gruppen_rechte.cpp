#include "werke/gruppen_rechte.h"

#include <algorithm>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/group_access.h"
#include "platform/system_info.h"
#include "werke/werke_app.h"

namespace {

constexpr unsigned kGruppeLiestSchreibt = 060, kGruppeBetritt = 010;

// What the group needs: reading and writing, a folder also entering.
bool GruppeKann(const platform::Access& access, bool ordner, unsigned gruppe) {
  const unsigned noetig = kGruppeLiestSchreibt | (ordner ? kGruppeBetritt : 0);
  return access.group == gruppe && (access.mode & noetig) == noetig;
}

void Check(const std::string& name, const platform::Access& access, bool ordner, unsigned gruppe,
           GruppenRechte& rechte) {
  if (GruppeKann(access, ordner, gruppe)) return;
  rechte.maengel.push_back({name, access.mode, platform::GroupName(access.group), access.owner});
}

// "rwxrwsr-x" as a listing shows the bits.
std::string RechteText(unsigned mode) {
  std::string text = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit)
    if (!(mode & (0400u >> bit))) text[bit] = '-';
  if (mode & 02000) text[5] = text[5] == 'x' ? 's' : 'S';
  return text;
}

}  // namespace

GruppenRechte CheckGruppenRechte(const std::string& dataPath) {
  GruppenRechte rechte;
  const auto ordner = platform::AccessOf(dataPath);
  if (!ordner || !(ordner->mode & 020) || !platform::GroupHasOtherMember(ordner->group, ordner->owner)) return rechte;
  rechte.geteilt = true;
  rechte.gruppe = platform::GroupName(ordner->group);
  rechte.gruppeId = ordner->group;
  const std::vector<std::string>& baum = CWerkeApp::DataFolders();
  // The tree's folders are followed where they are links, as the programs follow them.
  for (const std::string& folder : baum)
    if (const auto access = platform::AccessOf(dataPath + "/" + folder))
      Check(folder, *access, true, ordner->group, rechte);
  for (const char* folder : {"#daten", "#daten/#werke", "#lock"})
    for (const platform::FolderEntry& entry : platform::ListFolder(dataPath + "/" + folder)) {
      const std::string name = std::string(folder) + "/" + entry.name;
      if (entry.name.starts_with(".") || std::find(baum.begin(), baum.end(), name) != baum.end()) continue;
      // A creation's placeholder must stay closed to everybody, or it could
      // no longer be told from a file and would hold its name for good.
      const auto found = platform::AccessOfName(dataPath + "/" + name);
      if (!found || (found->holds != platform::NameHolds::File && found->holds != platform::NameHolds::Folder))
        continue;
      Check(name, found->access, found->holds == platform::NameHolds::Folder, ordner->group, rechte);
    }
  return rechte;
}

namespace {

// The commands that give the group what the check names, one a line, in
// the data folder (so that they stay short whatever its path): every name
// below "#daten" and "#lock" (followed where they are links, as the check
// follows them) the group's, every folder the group's to use and pass on,
// every file but a placeholder and a program's working name (".<file>...")
// readable and writable by the group. `nurVon`: only the names of that user.
std::string Befehle(const std::string& dataPath, const std::string& gruppe, const std::string& nurVon) {
  const std::string orte = std::string("find -H \"#daten\" \"#lock\"") + (nurVon.empty() ? "" : " -user " + nurVon);
  const std::string chgrp = nurVon.empty() ? "chgrp -R -H " + gruppe + " \"#daten\" \"#lock\""
                                           : orte + " ! -group " + gruppe + " -exec chgrp -h " + gruppe + " {} +";
  return WholeLine("cd " + ShellPath(dataPath)) + "\n" + WholeLine(chgrp) + "\n" +
         WholeLine(orte + " -type d -exec chmod g+rwxs {} +") + "\n" +
         WholeLine(
             orte +
             " -type f ! -name '.*' ! \\( -empty -links 1 \\( -perm 0 -o -perm 200 \\) \\) -exec chmod g+rw {} +");
}

// True when every name named is this user's own and the user acts in the
// group: the user can mend them alone.
bool EigeneMaengel(const GruppenRechte& rechte) {
  const unsigned ich = platform::CurrentUser();
  if (ich == 0 || !platform::ActsInGroup(rechte.gruppeId)) return false;
  return std::all_of(rechte.maengel.begin(), rechte.maengel.end(),
                     [ich](const GruppenMangel& mangel) { return mangel.eigentuemer == ich; });
}

}  // namespace

std::string GruppenRechteText(const GruppenRechte& rechte, const std::string& dataPath) {
  if (rechte.maengel.empty()) return {};
  constexpr size_t kGezeigt = 8;
  const std::string ordner = QuotedPath(dataPath);
  const std::string gruppe = ShownText(platform::Utf8ToCp1252(rechte.gruppe));
  std::string text =
      "Der Datenordner "_cp + ordner + " ist für die Gruppe \""_cp + gruppe +
      "\" freigegeben (sie darf in ihn schreiben), aber "_cp +
      (rechte.maengel.size() == 1 ? "einen Eintrag"_cp : std::to_string(rechte.maengel.size()) + " Einträge"_cp) +
      " darin kann sie nicht lesen und schreiben:\n"_cp;
  for (size_t i = 0; i < rechte.maengel.size() && i < kGezeigt; ++i) {
    const GruppenMangel& mangel = rechte.maengel[i];
    text += "\n" + ShownText(platform::Utf8ToCp1252(mangel.name)) + "   " + RechteText(mangel.mode) + "   Gruppe \"" +
            ShownText(platform::Utf8ToCp1252(mangel.gruppe)) + "\"";
  }
  if (rechte.maengel.size() > kGezeigt)
    text += "\nund "_cp + std::to_string(rechte.maengel.size() - kGezeigt) + " weitere"_cp;
  text += "\n\nAndere Benutzer der Gruppe können solche Einträge nicht lesen oder nicht ändern. "_cp;
  if (EigeneMaengel(rechte)) {
    const std::string ich = platform::UserNameOf(platform::CurrentUser());
    text += "Sie gehören Ihnen ("_cp + ShownText(platform::Utf8ToCp1252(ich)) +
            "); Sie geben sie der Gruppe selbst mit diesen Befehlen, die nur Ihre eigenen Einträge ändern:\n\n"_cp +
            Befehle(dataPath, platform::Utf8ToCp1252(rechte.gruppe), platform::Utf8ToCp1252(ich));
  } else {
    text +=
        "Der Systembetreuer gibt sie der Gruppe mit diesen Befehlen, in einer Shell als root (zum Beispiel "
        "nach \"sudo -s\"); sie ändern die Einträge aller Benutzer:\n\n"_cp +
        Befehle(dataPath, platform::Utf8ToCp1252(rechte.gruppe), {});
  }
  return text +
         "\n\nJeder Benutzer des Datenordners braucht die Dateimaske 002 (umask 002), sonst entstehen solche Einträge "
         "wieder."_cp;
}
