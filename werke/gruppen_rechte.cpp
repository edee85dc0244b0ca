#include "werke/gruppen_rechte.h"

#include <algorithm>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/group_access.h"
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
  rechte.maengel.push_back({name, access.mode, platform::GroupName(access.group)});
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
  if (!ordner || !(ordner->mode & 020)) return rechte;
  rechte.geteilt = true;
  rechte.gruppe = platform::GroupName(ordner->group);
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
      if (!found || found->holds == platform::NameHolds::Link || found->holds == platform::NameHolds::Placeholder)
        continue;
      Check(name, found->access, found->holds == platform::NameHolds::Folder, ordner->group, rechte);
    }
  return rechte;
}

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
  return text +
         "\n\nAndere Benutzer der Gruppe können solche Einträge nicht lesen oder nicht ändern. Der Eigentümer der "
         "Dateien oder der Systembetreuer gibt sie der Gruppe mit\n\nchgrp -R -H "_cp +
         gruppe + " " + ordner + "\nfind -H " + ordner + " -type d -exec chmod g+rwxs {} +\nfind -H " + ordner +
         " -type f ! -empty -exec chmod g+rw {} +\n\nJeder Benutzer des Datenordners braucht die Dateimaske 002 (umask "
         "002), sonst entstehen solche Einträge wieder."_cp;
}
