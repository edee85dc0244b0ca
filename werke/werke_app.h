#pragma once
// The application object of `werke`, the plant selection: the paths of every
// program and the data folder's sub-folders, which only `werke` creates.
#include <string>
#include <vector>

#include "common/gravimo_app.h"

class CWerkeApp : public CGravimoApp {
 public:
  // The folders every program needs, relative to the data folder, parents
  // before their children.
  static const std::vector<std::string>& DataFolders();

  // True when the data folder exists; otherwise tells the user and is false
  // (nothing is created then).
  bool CheckDataFolder() const;

  // Creates the folders of DataFolders() that are missing. A folder that
  // cannot be created (or a file of its name) is left as it is: the plant
  // operations report their own failures later.
  void CreateDataFolders() const;

  // What the group check of the data folder at the path says of its tree
  // (werke/gruppen_rechte.h); empty when there is nothing to say.
  static std::string GruppenWarnung(const std::string& dataPath);

  // Warns when this user may not write into a folder of the data folder's
  // tree, with what gives the right (common/schreibrecht.h); the start goes
  // on.
  void TellSchreibrecht() const;

  // Warns when the group that shares the data folder cannot read and write
  // all of what werke looks at, or when who shares it cannot be told; the
  // start goes on.
  void TellGruppenRechte() const;
};
