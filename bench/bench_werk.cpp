/*
 * Makes demo plants on disk, or takes over those already there, and hands their paths to the
 * benchmarks. MakeWerk looks a plant up by its size and neighbours: the first request for a
 * combination has Make fill a record, later ones get the same record back. Its plants each lie in
 * a subfolder of one root, which goes at the end of the process if it is temporary. MakeWerkAnew
 * goes round both the lookup and that root, and Warm reads the files of a plant already made.
 */
#include "bench/bench_werk.h"

#include <map>
#include <memory>

#include "bench/bench_table.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
#include "platform/parallel.h"
#include "platform/system_info.h"
#include "tools/demo_data.h"
#include "veri/workspace/workspace_files.h"

namespace bench {

namespace {

// The folder of this run's plants; a temporary one goes at the end.
class Ordner {
 public:
  Ordner() {
    // A folder given from outside is kept: temporary_ stays false, so the destructor leaves it for
    // later runs. A variable set to nothing counts as not set.
    if (auto given = platform::Environment("GRAVIMO_BENCH_DATEN"); given && !given->empty()) {
      path_ = *given;
      platform::EnsureFolders(path_);
      return;
    }
    path_ = platform::MakeTemporaryFolder("gravimo-bench-");
    if (path_.empty()) Fail("folder of the plants made", "no temporary folder");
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

// The plant in the folder, made there unless its installation points at it
// already.
void Make(const std::string& root, int numbers, const Nachbarn& nachbarn, Werk& werk) {
  DemoOptions options;
  options.dataPath = root + "/daten";
  options.systemPath = GRAVIMO_INSTALL_DIR "/#systemdaten";
  options.laborNummern = numbers;
  options.ergebnisseInAllen = true;
  werk.data = options.dataPath;
  werk.plantId = options.plantId;
  werk.plantPath = options.dataPath + "/#daten/#werke/#" + options.plantId + ".veri";
  werk.install = root + "/install";
  werk.system = werk.install + "/#systemdaten";
  const std::string step = "plant " + root.substr(root.rfind('/') + 1) + " made";
  // A plant is complete once its installation points at it (the last step).
  const std::string datenpfad = werk.install + "/datenpfad.txt";
  // A run broken off earlier left no datenpfad.txt, so whatever stands in the folder is removed
  // and made from the start.
  if (!platform::FileExists(datenpfad)) {
    platform::RemoveFolderTreeIfPresent(root);
    std::string error;
    if (!MakeDemoData(options, error)) Fail(step, error);
    // The neighbours share the data folder, so their ids must differ: k = 3 gives 240301080000, k
    // = 12 gives 241201080000.
    for (int k = 1; k <= nachbarn.plants; ++k) {
      DemoOptions other;
      other.dataPath = options.dataPath;
      other.systemPath = options.systemPath;
      // Ids that read as times keep the plants' file names apart.
      other.plantId = "24" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "01080000";
      other.plantName = "Nachbarwerk " + std::to_string(k);
      other.laborNummern = nachbarn.numbers;
      other.writeIndex = nachbarn.index;
      other.ergebnisse = false;
      if (!MakeDemoData(other, error)) Fail(step + ", neighbour " + std::to_string(k), error);
    }
    werk.made = true;
    if (!platform::EnsureFolders(werk.install) || !platform::LinkFolder(options.systemPath, werk.system))
      Fail(step, "no installation folder " + werk.install);
    // Written last and atomically: any sooner, a break in between would leave a partial plant that
    // the next run takes for complete.
    if (!platform::WriteTextFileAtomically(datenpfad, options.dataPath + "\n")) Fail(step, "not written: " + datenpfad);
  }
  // Read back in both cases, so a plant found ready fills the list of files just as a new one
  // does.
  std::vector<std::string> names;
  if (!ReadLaborNrIndex(LaborNrIndexPath(werk.data, werk.plantId), names))
    Fail(step, "no lab-number index in " + werk.data);
  for (const std::string& name : names) werk.files.push_back(werk.data + "/#daten/#labornummern/" + name);
}

}  // namespace

const Werk& MakeWerk(int numbers, const Nachbarn& nachbarn) {
  static Ordner ordner;
  static std::map<std::string, std::unique_ptr<Werk>> werke;
  // The key also names the folder, so different neighbours get different folders: 10000 numbers
  // beside 3 plants of 500 without indexes give 10000-neben-3x500-ohne-index.
  std::string key = std::to_string(numbers);
  if (nachbarn.plants > 0)
    key += "-neben-" + std::to_string(nachbarn.plants) + "x" + std::to_string(nachbarn.numbers) +
           (nachbarn.index ? "" : "-ohne-index");
  auto& werk = werke[key];
  if (werk) return *werk;
  werk = std::make_unique<Werk>();
  Make(ordner.path() + "/" + key, numbers, nachbarn, *werk);
  return *werk;
}

void MakeWerkAnew(int numbers) {
  const std::string folder = platform::MakeTemporaryFolder("gravimo-bench-");
  if (folder.empty()) Fail("plant of " + std::to_string(numbers) + " made anew", "no temporary folder");
  Werk werk;
  // The fresh folder holds no datenpfad.txt, so Make generates everything.
  Make(folder + "/" + std::to_string(numbers), numbers, {}, werk);
  platform::RemoveFolderTreeIfPresent(folder);
}

void Warm(const Werk& werk) {
  for (const char* sub : {"/#daten/#labornummern", "/#daten/#werke"}) {
    const std::string folder = werk.data + sub;
    std::vector<std::string> names;
    if (!platform::ListFolderFiles(folder, names)) Fail("files read before the measurement", folder + " not listed");
    const platform::OpenFolder offen(folder);
    platform::ForEachIndex(names.size(), platform::ThreadsFor(names.size(), 256), [&](size_t i) {
      // Each thread reuses one buffer for its files; contents and failed reads are ignored, since
      // only the reading counts.
      thread_local std::string bytes;
      platform::FileStamp stamp;
      (void)offen.ReadInto(names[i], bytes, stamp);
    });
  }
}

}  // namespace bench
