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

  // Adds that many files of the plant, named as the programs name them and
  // named by no index, each a copy of one of its files with a number of its
  // own ("F-1", "F-2", ...): a shared folder of thousands of another plant's
  // files. False when the plant has no file to copy.
  bool AddCopies(const std::string& plantId, int count) const {
    // Its lines as the writer writes them, each ended by CR LF.
    auto line = [](const std::string& text, const std::string& start) {
      const size_t at = text.starts_with(start) ? 0 : text.find("\n" + start);
      return at == 0 || at == std::string::npos ? at : at + 1;
    };
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(LaborNrFolder()))
      if (std::string text = testing_support::ReadBytes(entry.path());
          entry.path().extension() == ".labnr" && line(text, "VERI_ID=" + plantId + "\r\n") != std::string::npos &&
          line(text, "LABORNUMMER=") != std::string::npos)
        bytes = text;
    if (bytes.empty()) return false;
    const size_t from = line(bytes, "LABORNUMMER=") + 12, to = bytes.find("\r\n", from);
    for (int k = 1; k <= count; ++k) {
      const std::string digits = std::to_string(k);
      std::string copy = bytes;
      copy.replace(from, to - from, "F-" + digits);
      testing_support::WriteBytes(LaborNrFolder() + "/#24" + std::string(10 - digits.size(), '0') + digits + ".labnr",
                                  copy);
    }
    return true;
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
