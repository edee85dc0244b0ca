#pragma once
// Why this user may not make names in a folder (of a data folder, or where
// one is to be made) and the next step that works, by whom: one rule for the
// installation's tool `datenordner` and for every program that meets such a
// folder. Each command a line of its own (WholeLine), each run as it stands
// without an error:
//
// - a file system mounted for reading only: the administrator mounts it for
//   writing, where the medium allows it;
// - a folder a group may write into (not root's): the user acts in that
//   group after a new login, where the user database has the user in it
//   already; else the administrator takes the user in ("sudo usermod -aG"),
//   then a new login;
// - any other folder: the administrator gives it to the lab's group
//   (LaborGruppeFuer; "sudo chgrp", "sudo chmod 2775"; a folder to be made
//   first made, "sudo mkdir -p"), where needed first making that group
//   ("sudo groupadd") and taking the user in; then a new login where this
//   login does not act in the group yet.
//
// Then the user gives the command again, or tries once more. Texts are
// Windows-1252.
#include <optional>
#include <string>
#include <vector>

// The group a folder of the lab is given to, as this user's advice names it.
struct LaborGruppe {
  std::string name;
  bool geteilt = false;    // other users share it with the user
  bool anlegen = false;    // no such group yet: the administrator makes it
  bool aufnehmen = false;  // the user database does not have the user in it
  bool aktiv = false;      // this login acts in it
  // The user's other groups that other users share, which may be the lab's.
  std::vector<std::string> weitere;
};

// The lab's group of this user: among the user's groups (the user database's,
// whether this login has them yet or not) a group of users (ids 1000 to 59999,
// as the system gives them to users, its own groups below) that other users
// share; the folder's own group (`ordnerGruppe`) where it is one, else the
// first by name this login acts in, else the first by name. Where the user
// shares none, the group "gravimo" of the README, made where it is not there.
LaborGruppe LaborGruppeFuer(std::optional<unsigned> ordnerGruppe);

// The nearest folder at or above the path that is there ("/" at the last).
std::string DaDarueber(std::string pfad);

// For a folder this user may not make names in (`neu`: one to be made, of
// which the nearest folder above that is there is looked at): why, and what
// makes it writable, by whom, then `nochmal`, the user's command given again
// (empty: "try again", for a program). Empty where the user may write there.
// Starts with a blank line.
std::string SchreibRat(const std::string& ordner, bool neu, const std::string& nochmal = {});

// The first folder of a data folder's tree (relative to it, parents before
// their children) that this user may not make names in; a folder that is not
// there is looked at through the nearest folder above it that is, as it is to
// be made there. None where the user may write into each.
std::optional<std::string> NichtBeschreibbar(const std::string& dataPath, const std::vector<std::string>& baum);

// For a program's start where NichtBeschreibbar finds a folder: that nothing
// can be saved in the data folder, which folder refuses and what gives the
// right to write (SchreibRat); empty where the user may write into the tree.
std::string DatenordnerSchreibrechtText(const std::string& dataPath, const std::vector<std::string>& baum);
