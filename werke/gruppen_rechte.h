#pragma once
// Whether every member of the group that shares a data folder can use it.
// A data folder counts as shared by its group when that group may write into
// it (README: a shared group, set-group-id folders, umask 002) and has a
// member other than the folder's owner (a user's private group shares
// nothing, whatever its modes). Then the
// folders of its tree (CWerkeApp::DataFolders) and every name directly in
// "#daten", "#daten/#werke" and "#lock" (the shared files, the plant files,
// the locks) must belong to that group and let it read and write (a folder
// also enter). The lab-number, material and report folders' own files are
// not looked at: thousands of them at every start of `werke`, on a network
// share, would hold up the plant list. A program's working names (".<file>."
// temporary files, tokens) are made for their maker alone and are passed
// over, and so are links (told where a program meets them) and a creation's
// placeholders (platform/name_owner.h), which must stay closed to all, and
// pipes and sockets (no program reads them); each such name is looked at
// once, itself.
//
// The warning gives the commands that mend exactly what the check names
// (and the same names below, which it does not look at), passing over what
// it passes over, so that once they have run the check is quiet. They are
// the administrator's (run as root), unless every name named is the own of
// the user who runs the check and that user acts in the group: then they
// touch only that user's own names, and the user runs them.
#include <string>
#include <vector>

// A name of the data folder that the group cannot use.
struct GruppenMangel {
  std::string name;          // relative to the data folder ("#lock/#230103080000.veri.lck")
  unsigned mode = 0;         // its permission bits
  std::string gruppe;        // the group it belongs to
  unsigned eigentuemer = 0;  // the user id it belongs to
};

struct GruppenRechte {
  bool geteilt = false;  // the data folder's group may write into it
  std::string gruppe;    // the data folder's group
  unsigned gruppeId = 0;
  std::vector<GruppenMangel> maengel;
};

GruppenRechte CheckGruppenRechte(const std::string& dataPath);

// The warning for the names the group cannot use, with the commands that
// mend them (a creation's placeholder and a program's working names they
// leave alone), each a line of its own (WholeLine); empty when there are none.
std::string GruppenRechteText(const GruppenRechte& rechte, const std::string& dataPath);
