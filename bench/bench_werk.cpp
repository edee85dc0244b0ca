#include "bench/bench_werk.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/file_io.h"
#include "platform/system_info.h"
#include "tools/demo_data.h"
#include "veri/workspace/workspace_files.h"

namespace bench {

namespace {

// The folder of this run's plants; a temporary one goes at the end.
class Ordner {
 public:
  Ordner() {
    if (auto given = platform::Environment("GRAVIMO_BENCH_DATEN"); given && !given->empty()) {
      path_ = *given;
      platform::EnsureFolders(path_);
      return;
    }
    path_ = platform::MakeTemporaryFolder("gravimo-bench-");
    if (path_.empty()) {
      std::fprintf(stderr, "Kein Ordner fuer die Benchmarks\n");
      std::exit(1);
    }
    temporary_ = true;
  }
  ~Ordner() {
    if (temporary_) platform::RemoveFolderTreeIfPresent(path_);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool temporary_ = false;
};

[[noreturn]] void Fail(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(1);
}

}  // namespace

const Werk& MakeWerk(int numbers) {
  static Ordner ordner;
  static std::map<int, std::unique_ptr<Werk>> werke;
  auto& werk = werke[numbers];
  if (werk) return *werk;
  werk = std::make_unique<Werk>();

  const std::string root = ordner.path() + "/" + std::to_string(numbers);
  DemoOptions options;
  options.dataPath = root + "/daten";
  options.systemPath = GRAVIMO_INSTALL_DIR "/#systemdaten";
  options.laborNummern = numbers;
  options.ergebnisseInAllen = true;
  werk->data = options.dataPath;
  werk->plantId = options.plantId;
  werk->plantPath = options.dataPath + "/#daten/#werke/#" + options.plantId + ".veri";
  werk->install = root + "/install";
  werk->system = werk->install + "/#systemdaten";
  // A plant is complete once its installation points at it (the last step).
  const std::string datenpfad = werk->install + "/datenpfad.txt";
  if (!platform::FileExists(datenpfad)) {
    platform::RemoveFolderTreeIfPresent(root);
    std::string error;
    if (!MakeDemoData(options, error)) Fail(error);
    werk->made = true;
    if (!platform::EnsureFolders(werk->install) || !platform::LinkFolder(options.systemPath, werk->system))
      Fail("Keine Installation in " + werk->install);
    if (!platform::WriteTextFileAtomically(datenpfad, options.dataPath + "\n")) Fail("Nicht schreibbar: " + datenpfad);
  }
  std::vector<std::string> names;
  if (!ReadLaborNrIndex(LaborNrIndexPath(werk->data, werk->plantId), names)) Fail("Kein Index in " + werk->data);
  for (const std::string& name : names) werk->files.push_back(werk->data + "/#daten/#labornummern/" + name);
  return *werk;
}

}  // namespace bench
