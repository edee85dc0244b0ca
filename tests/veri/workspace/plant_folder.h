#pragma once
// A temporary installation (its own "#systemdaten" copy and "datenpfad.txt")
// with a demo data folder, for tests that open a plant the way `veri` does.
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tools/demo_data.h"

class PlantFolder {
 public:
  static constexpr const char* kPlantId = "230103080000";
  static constexpr const char* kOtherPlantId = "230201090000";

  // `dataFolderName` may hold blanks.
  explicit PlantFolder(const std::string& dataFolderName = "daten") {
    install = dir / "install";
    data = dir / dataFolderName;
    std::filesystem::create_directories(install);
    std::filesystem::copy(SystemData(), install + "/#systemdaten", std::filesystem::copy_options::recursive);
    testing_support::WriteBytes(install + "/datenpfad.txt", data + "\n");
  }

  static std::string SystemData() { return GRAVIMO_INSTALL_DIR "/#systemdaten"; }

  // Adds a demo plant, its numbers without results unless asked for (with
  // them, also a report); false (with the generator's reason in `error`)
  // when it cannot be made.
  bool AddPlant(const std::string& plantId, const std::string& name, int laborNummern, bool writeIndex,
                std::string* error = nullptr, bool ergebnisse = false) {
    DemoOptions options;
    options.dataPath = data;
    options.systemPath = SystemData();
    options.plantId = plantId;
    options.plantName = name;
    options.laborNummern = laborNummern;
    options.writeIndex = writeIndex;
    options.ergebnisse = ergebnisse;
    std::string reason;
    bool made = MakeDemoData(options, reason);
    if (error) *error = reason;
    return made;
  }

  std::string PlantPath(const std::string& plantId = kPlantId) const {
    return data + "/#daten/#werke/#" + plantId + ".veri";
  }
  std::string LockPath(const std::string& plantId = kPlantId) const {
    return data + "/#lock/#" + plantId + ".veri.lck";
  }
  std::string LaborNrIndex(const std::string& plantId = kPlantId) const {
    return data + "/#daten/#labornummern/#" + plantId + ".veriLabnrs";
  }
  std::string ZeugnisIndex(const std::string& plantId = kPlantId) const { return PlantPath(plantId) + "zeugn"; }
  std::string LaborNrFolder() const { return data + "/#daten/#labornummern"; }
  std::string ZeugnisFolder() const { return data + "/#daten/#zeugnisse"; }

  testing_support::TempDir dir;
  std::string install;
  std::string data;
};
