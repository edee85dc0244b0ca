#pragma once
// Whether every member of the group that shares a data folder can use it.
// A data folder counts as shared by its group when that group may write into
// it (README: a shared group, set-group-id folders, umask 002) and more than
// one user may use it: the group's members (named in its entry, or with it
// as their own group) and the folder's owner, root aside (the administrator
// who made the folder for the lab is none of its users). A group of one
// user (a user's private group, a one-person lab's group) shares nothing,
// whatever its modes and whoever made the folder. A group this computer does
// not know, or one of which it knows no member, cannot be told: that is
// said, with what to do, and nothing is checked.
//
// Where the group shares the folder, the folders of its tree (given by the
// caller, parents first) and every name directly in "#daten",
// "#daten/#werke" and "#lock" (the shared files, the plant files, the locks)
// must belong to that group and let it read and write (a folder also enter).
// A folder of the tree that is a link is looked at where it leads, as the
// programs follow it. The lab-number, material and report folders' own files
// are not looked at: thousands of them at every start of `werke`, on a
// network share, would hold up the plant list. A program's working names
// (".<file>." temporary files, tokens) are made for their maker alone and are
// passed over, and so are links (told where a program meets them) and a
// creation's placeholders (platform/name_owner.h), which must stay closed to
// all, and pipes and sockets (no program reads them); each such name is
// looked at once, itself.
//
// The warning gives the commands that mend exactly what the check names
// (and the same names below, which it does not look at), passing over what
// it passes over, so that once they have run the check is quiet: they start
// from "#daten" and "#lock" and from where each linked folder of the tree
// leads, and follow no other link. They are the administrator's (run as
// root), unless every name named is the own of the user who runs the check,
// the user acts in the group and may list every folder named: then they
// touch only that user's own names in the folders that user may list, and
// the user runs them without an error.
#include <string>
#include <vector>

// Who uses a data folder its group may write into, as far as this computer
// can tell.
enum class GruppenTeilung {
  Keine,                // its group may not write into it: one user's folder
  EinBenutzer,          // one user: nothing is shared
  Geteilt,              // several users
  GruppeUnbekannt,      // the group database has no such group: not checked
  MitgliederUnbekannt,  // it names no member and is nobody's own group: not checked
};

// The group of a data folder and who shares it.
struct DatenordnerGruppe {
  unsigned id = 0;
  std::string name;  // its number where the group database does not know it
  GruppenTeilung teilung = GruppenTeilung::Keine;
};

DatenordnerGruppe GruppeDesDatenordners(const std::string& dataPath);

// A name of the data folder that the group cannot use.
struct GruppenMangel {
  std::string name;          // relative to the data folder ("#lock/#230103080000.veri.lck")
  unsigned mode = 0;         // its permission bits
  std::string gruppe;        // the group it belongs to
  unsigned eigentuemer = 0;  // the user id it belongs to
  bool ordner = false;       // a folder (links followed)
};

// A folder of the tree that is a link, and the folder it leads to.
struct VerknuepfterOrdner {
  std::string name;  // relative to the data folder ("#daten/#zeugnisse")
  std::string ziel;  // absolute, every link on the way followed
};

struct GruppenRechte {
  bool geteilt = false;  // the data folder's group may write into it and has several users
  std::string gruppe;    // the data folder's group
  unsigned gruppeId = 0;
  GruppenTeilung teilung = GruppenTeilung::Keine;
  std::vector<GruppenMangel> maengel;
  std::vector<VerknuepfterOrdner> verknuepft;
};

// Checks the data folder's tree (`baum`, relative to it, parents before
// their children) for the group.
GruppenRechte CheckGruppenRechte(const std::string& dataPath, const std::vector<std::string>& baum,
                                 const DatenordnerGruppe& gruppe);

// The warning for the names the group cannot use, with the commands that
// mend them (a creation's placeholder and a program's working names they
// leave alone), each a line of its own (WholeLine); or, where who shares the
// folder cannot be told, that it was not checked and what the administrator
// does; empty when there is nothing to say.
std::string GruppenRechteText(const GruppenRechte& rechte, const std::string& dataPath);
