#include "werke/gruppen_rechte.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/group_access.h"
#include "platform/system_info.h"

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
  rechte.maengel.push_back({name, access.mode, platform::GroupName(access.group), access.owner, ordner});
}

GruppenTeilung Teilung(const platform::Access& ordner) {
  if (!(ordner.mode & 020)) return GruppenTeilung::Keine;
  const platform::GroupMembers members = platform::MembersOf(ordner.group);
  if (!members.known) return GruppenTeilung::GruppeUnbekannt;
  std::vector<std::string> benutzer = members.users;
  // Root made the folder for the lab; another owner is one of its users.
  if (const std::string eigentuemer = platform::UserNameOf(ordner.owner);
      ordner.owner != 0 && std::find(benutzer.begin(), benutzer.end(), eigentuemer) == benutzer.end())
    benutzer.push_back(eigentuemer);
  if (benutzer.empty()) return GruppenTeilung::MitgliederUnbekannt;
  return benutzer.size() == 1 ? GruppenTeilung::EinBenutzer : GruppenTeilung::Geteilt;
}

}  // namespace

DatenordnerGruppe GruppeDesDatenordners(const std::string& dataPath) {
  DatenordnerGruppe gruppe;
  const auto ordner = platform::AccessOf(dataPath);
  if (!ordner) return gruppe;
  gruppe.id = ordner->group;
  gruppe.name = platform::GroupName(ordner->group);
  gruppe.teilung = Teilung(*ordner);
  return gruppe;
}

GruppenRechte CheckGruppenRechte(const std::string& dataPath, const std::vector<std::string>& baum,
                                 const DatenordnerGruppe& gruppe) {
  GruppenRechte rechte;
  rechte.gruppe = gruppe.name;
  rechte.gruppeId = gruppe.id;
  rechte.teilung = gruppe.teilung;
  rechte.geteilt = gruppe.teilung == GruppenTeilung::Geteilt;
  if (!rechte.geteilt) return rechte;
  // The tree's folders are followed where they are links, as the programs
  // follow them; the commands then start where they lead.
  for (const std::string& folder : baum) {
    const std::string path = dataPath + "/" + folder;
    if (platform::IsLink(path))
      if (const auto ziel = platform::ResolvedPath(path)) rechte.verknuepft.push_back({folder, *ziel});
    if (const auto access = platform::AccessOf(path)) Check(folder, *access, true, gruppe.id, rechte);
  }
  for (const char* folder : {"#daten", "#daten/#werke", "#lock"})
    for (const platform::FolderEntry& entry : platform::ListFolder(dataPath + "/" + folder)) {
      const std::string name = std::string(folder) + "/" + entry.name;
      if (entry.name.starts_with(".") || std::find(baum.begin(), baum.end(), name) != baum.end()) continue;
      // A creation's placeholder must stay closed to everybody, or it could
      // no longer be told from a file and would hold its name for good.
      const auto found = platform::AccessOfName(dataPath + "/" + name);
      if (!found || (found->holds != platform::NameHolds::File && found->holds != platform::NameHolds::Folder))
        continue;
      Check(name, found->access, found->holds == platform::NameHolds::Folder, gruppe.id, rechte);
    }
  return rechte;
}
