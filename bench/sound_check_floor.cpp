#include "bench/sound_check_floor.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "common/name_table.h"
#include "platform/file_io.h"
#include "platform/file_stamp.h"
#include "platform/folder_names.h"
#include "platform/parallel.h"
#include "platform/system_info.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_dateien.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace bench {

namespace {

double Ms(const timeval& user, const timeval& system) {
  return (user.tv_sec + system.tv_sec) * 1e3 + (user.tv_usec + system.tv_usec) / 1e3;
}

// The names of the folder's files that `keep` wants, as the least a listing
// keeps them: one after another in one buffer, each ended by a zero (no
// memory taken per name).
class Namen {
 public:
  // `keep(name)` wants a name, or `keep(names)` drops from a batch of the
  // listing's names those it does not want.
  template <typename Keep>
  Namen(const std::string& folder, Keep&& keep) {
    std::vector<size_t> starts;
    std::vector<std::string_view> names;
    auto take = [&](std::string_view name) {
      starts.push_back(bytes_.size());
      bytes_.append(name);
      bytes_.push_back('\0');
    };
    const bool listed = platform::ForEachNameBatch(folder, [&](const platform::NameBatch& batch) {
      if constexpr (std::is_invocable_v<Keep&, std::vector<std::string_view>&>) {
        names.clear();
        batch.ForEach([&](std::string_view name, unsigned long long) { names.push_back(name); });
        keep(names);
        for (std::string_view name : names) take(name);
      } else {
        batch.ForEach([&](std::string_view name, unsigned long long) {
          if (keep(name)) take(name);
        });
      }
    });
    if (!listed) Fail("floor: the listing", folder + " could not be listed");
    // Each name ends one byte (its zero) before the next begins.
    views_.reserve(starts.size());
    starts.push_back(bytes_.size());
    for (size_t k = 0; k + 1 < starts.size(); ++k)
      views_.emplace_back(bytes_.data() + starts[k], starts[k + 1] - starts[k] - 1);
  }
  const std::vector<std::string_view>& views() const { return views_; }

 private:
  std::string bytes_;
  std::vector<std::string_view> views_;
};

// Each run of the look, timed in wall and processor time.
template <typename Look>
Zeiten Timed(int runs, Look look) {
  Zeiten zeiten;
  for (int run = 0; run < runs; ++run) {
    const double cpu = ProcessorMs();
    const auto start = std::chrono::steady_clock::now();
    zeiten.files = look();
    zeiten.ms.values.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    zeiten.cpuMs.values.push_back(ProcessorMs() - cpu);
  }
  return zeiten;
}

// The stamp of each named file of the open folder, side by side: the names
// as they stand in the index read, each ended by a zero in a buffer of the
// thread's (no memory taken per name).
void StampEachOf(int fd, const std::vector<std::string_view>& names, bool threads) {
  std::vector<char> regular(names.size());
  platform::ForEachRun(
      names.size(), threads ? platform::ThreadsFor(names.size(), 1024) : 1, [&](size_t from, size_t to) {
        char name[256];
        for (size_t i = from; i < to; ++i) {
          const size_t length = std::min(names[i].size(), sizeof name - 1);
          names[i].copy(name, length);
          name[length] = '\0';
          struct statx status;
          regular[i] =
              statx(fd, name, AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_INO | STATX_SIZE | STATX_CTIME, &status) == 0 &&
              S_ISREG(status.stx_mode);
        }
      });
}

// Reads the index, all its names (as a report reads it, whatever it looks
// for), and asks the stamp of each of the first `count` files it names; the
// files looked at. The least such a look costs: the index read at once, its
// names taken where they stand.
size_t LookThroughIndex(const std::string& folder, const std::string& index, size_t count, bool threads) {
  const int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const int indexFd = open(index.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0) Fail("floor: the folder opened", folder + ": " + ErrnoText(errno));
  if (indexFd < 0 || fstat(indexFd, &status) != 0) Fail("floor: the index read", index + ": " + ErrnoText(errno));
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  size_t read = 0;
  for (ssize_t got; read < bytes.size() && (got = ::read(indexFd, bytes.data() + read, bytes.size() - read)) > 0;)
    read += static_cast<size_t>(got);
  bytes.resize(read);
  close(indexFd);
  // The names follow the index's first line (its version).
  std::vector<std::string_view> names;
  for (size_t at = bytes.find('\n') + 1; at > 0 && at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) names.push_back(line);
    at = end + 1;
  }
  names.resize(std::min(count, names.size()));
  StampEachOf(fd, names, threads);
  close(fd);
  return names.size();
}

// The names an index names, as a start knows them to keep only the files
// no index names: the plant's own (its index, read before: `own`), or the
// other plants' (their indexes, each read at once); a table of each, as the
// start has them, holding where each name stands (no memory taken per
// name, common/name_table.h).
class IndexNamen {
  // Where the name at a position begins, and the rest of its index.
  std::string_view Ab(size_t at) const {
    const size_t k = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
    return std::string_view(bytes_[k]).substr(at - starts_[k]);
  }
  auto NameAt() const {
    return [this](size_t at) -> std::string_view {
      if (own_) return (*own_)[at];
      std::string_view line = Ab(at);
      line = line.substr(0, line.find('\n'));
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      return line;
    };
  }

 public:
  explicit IndexNamen(const std::vector<std::string>& own) : own_(&own) {
    table_.Reserve(own.size());
    for (size_t i = 0; i < own.size(); ++i) table_.Insert(own[i], i, NameAt());
  }
  IndexNamen(const std::string& folder, const std::vector<std::string>& indexes) {
    bytes_.resize(indexes.size());
    size_t lines = 0;
    for (size_t k = 0; k < indexes.size(); ++k) {
      starts_.push_back(k == 0 ? 0 : starts_.back() + bytes_[k - 1].size());
      // An index that is not there names nothing.
      if (platform::ReadFileBytes(folder + "/" + indexes[k], bytes_[k]))
        lines += static_cast<size_t>(std::count(bytes_[k].begin(), bytes_[k].end(), '\n'));
    }
    table_.Reserve(lines);
    for (size_t k = 0; k < bytes_.size(); ++k) {
      const std::string_view text = bytes_[k];
      // The names follow the index's first line (its version).
      for (size_t at = text.find('\n') + 1; at > 0 && at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) table_.Insert(line, starts_[k] + at, NameAt());
        at = end + 1;
      }
    }
  }
  bool Nennt(std::string_view name, uint32_t hash) const {
    return table_.Find(name, hash, NameAt()) != NameTable::npos;
  }
  void Prefetch(uint32_t hash) const { table_.Prefetch(hash); }
  void PrefetchName(uint32_t hash) const {
    table_.PrefetchName(hash, [this](size_t at) { return own_ ? (*own_)[at].data() : Ab(at).data(); });
  }

 private:
  const std::vector<std::string>* own_ = nullptr;
  std::vector<std::string> bytes_;
  std::vector<size_t> starts_;  // of each index's bytes, counting through them
  NameTable table_;
};

// Drops from a batch of the listing's names those of no data file and those
// an index names, as a start looks them up: each name hashed once, looked
// up in the plant's table, then in the others'; the tables' slots asked for
// a few names ahead, the names they point at once those are at hand (a run
// of lookups waits far less for memory so).
class OhneIndex {
 public:
  explicit OhneIndex(std::vector<const IndexNamen*> tables) : tables_(std::move(tables)) {}
  void operator()(std::vector<std::string_view>& batch) const {
    std::erase_if(batch, [](std::string_view name) { return !name.ends_with(".labnr"); });
    thread_local std::vector<uint32_t> hashes;
    hashes.clear();
    for (std::string_view name : batch) hashes.push_back(NameTable::HashOf(name));
    constexpr size_t kVoraus = 8;
    size_t kept = 0;
    for (size_t j = 0; j < batch.size(); ++j) {
      for (const IndexNamen* table : tables_) {
        if (j + 2 * kVoraus < batch.size()) table->Prefetch(hashes[j + 2 * kVoraus]);
        if (j + kVoraus < batch.size()) table->PrefetchName(hashes[j + kVoraus]);
      }
      if (std::none_of(tables_.begin(), tables_.end(),
                       [&](const IndexNamen* table) { return table->Nennt(batch[j], hashes[j]); }))
        batch[kept++] = batch[j];
    }
    batch.resize(kept);
  }

 private:
  std::vector<const IndexNamen*> tables_;
};

}  // namespace

void Zeiten::Append(const Zeiten& other) {
  ms.values.insert(ms.values.end(), other.ms.values.begin(), other.ms.values.end());
  cpuMs.values.insert(cpuMs.values.end(), other.cpuMs.values.begin(), other.cpuMs.values.end());
  files = other.files;
}

Zeiten Zeiten::Minus(const Zeiten& other) const {
  return {ms.Minus(other.ms), cpuMs.Minus(other.cpuMs), files - std::min(files, other.files)};
}

double ProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Ms(usage.ru_utime, usage.ru_stime);
}

double ChildrenProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return Ms(usage.ru_utime, usage.ru_stime);
}

Zeiten SoundCheckFloor(const std::string& folder, int runs, bool threads) {
  return Timed(runs, [&] {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("floor: the folder opened", folder + ": " + ErrnoText(errno));
    const Namen names(folder, [](std::string_view) { return true; });
    StampEachOf(fd, names.views(), threads);
    close(fd);
    return names.views().size();
  });
}

Zeiten IndexCheckFloor(const std::string& folder, const std::string& index, size_t count, int runs, bool threads) {
  return Timed(runs, [&] { return LookThroughIndex(folder, index, count, threads); });
}

void StartTeile::Append(const StartTeile& other) {
  laden.Append(other.laden);
  liste.Append(other.liste);
  listeEinFaden.Append(other.listeEinFaden);
  stempel.Append(other.stempel);
}

Samples StartTeile::Least() const {
  return SpreadBeside(laden.ms, laden.cpuMs, liste.ms, listeEinFaden.cpuMs).Plus(stempel.ms);
}

StartTeile StartCheckParts(const Werk& werk) {
  const std::string folder = werk.data + "/#daten/#labornummern";
  VorschriftListe katalog;
  if (!LoadVorschriftenFile(katalog, werk.system + "/" + kVorschriftenDatei))
    Fail("floor of the start", "the specification catalogue was not read from " + werk.system);
  std::vector<std::string> own;
  for (const std::string& file : werk.files) own.push_back(std::filesystem::path(file).filename().string());
  const std::vector<std::string> indexes =
      BekannteLaborNrIndexe(werk.data, LaborNrIndexName(LaborNrIndexPath(werk.data, werk.plantId)));
  const platform::OpenFolder offen(folder);
  StartTeile teile;
  // The plant's own files, each record kept as the start keeps it: freed
  // only once the time is taken.
  CLaborNrGemeinsam gemeinsam;
  std::vector<std::unique_ptr<CLaborNr>> records(own.size());
  teile.laden = Timed(1, [&] {
    platform::ForEachIndex(own.size(), LoadThreadsFor(own.size()), [&](size_t i) {
      thread_local std::string bytes;
      platform::FileStamp stamp;
      LaborNrKopf kopf;
      if (offen.ReadInto(own[i], bytes, stamp, platform::kSharedDataFile) != platform::ReadOutcome::Read) return;
      auto record = std::make_unique<CLaborNr>();
      record->SetPath(folder + "/" + own[i]);
      if (record->ParseFileBytes(bytes, werk.plantId, katalog, &gemeinsam, &kopf)) records[i] = std::move(record);
    });
    return own.size();
  });
  // The same look on one thread, for its processor time at its least: the
  // tables of the plant's names and of the other indexes', then the listing.
  teile.listeEinFaden = Timed(1, [&] {
    const IndexNamen eigene(own);
    const IndexNamen andere(folder, indexes);
    const Namen ohneIndex(folder, OhneIndex({&eigene, &andere}));
    return ohneIndex.views().size();
  });
  // The other plants' indexes read on a thread of their own while this one
  // lists the folder, keeping the files the plant's index does not name;
  // then those no other index names: the look's wall time at its least.
  std::optional<Namen> ohneEigene;
  std::vector<std::string_view> names;
  teile.liste = Timed(1, [&] {
    std::optional<IndexNamen> andere;
    std::jthread leser([&] { andere.emplace(folder, indexes); });
    const IndexNamen eigene(own);
    ohneEigene.emplace(folder, OhneIndex({&eigene}));
    leser.join();
    names = ohneEigene->views();
    OhneIndex({&*andere})(names);
    return names.size();
  });
  // On as many threads as the start asks the stamps of files its cache
  // knows: more would only wait for each other in the file system.
  teile.stempel = Timed(1, [&] {
    platform::ForEachIndex(names.size(), platform::ThreadsFor(names.size(), 256),
                           [&](size_t i) { (void)offen.StampOf(names[i]); });
    return names.size();
  });
  return teile;
}

void SameLoad(StartTeile& beside, StartTeile& alone) {
  for (auto field : {&Zeiten::ms, &Zeiten::cpuMs}) {
    std::vector<double>& a = (beside.laden.*field).values;
    std::vector<double>& b = (alone.laden.*field).values;
    if (a.size() != 1 || b.size() != 1)
      Fail("floor of the start", "the loads of one round were not measured once each");
    a[0] = b[0] = std::min(a[0], b[0]);
  }
}

Samples SpreadBeside(const Samples& workMs, const Samples& workCpuMs, const Samples& lookMs, const Samples& lookCpuMs) {
  const double cores = platform::UsableCores();
  Samples least;
  for (size_t k = 0;
       k < std::min({workMs.values.size(), workCpuMs.values.size(), lookMs.values.size(), lookCpuMs.values.size()});
       ++k)
    least.values.push_back(
        std::max({workMs.values[k], lookMs.values[k], (workCpuMs.values[k] + lookCpuMs.values[k]) / cores}));
  return least;
}

}  // namespace bench
