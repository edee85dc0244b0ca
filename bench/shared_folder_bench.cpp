// The first write of a program into a shared folder beside 50,000 names
// that carry this computer's temporary-file mark and that the writing user
// may not open: names it may remove (in a folder all may write, or in a
// sticky folder it owns) are judged by their age alone, names it may not
// remove (another user's in a sticky folder) are passed over by their
// status; either costs one look at each name. Each figure beside a plain
// listing of the same folder, and what it costs above that listing beside
// the floor of the work it adds (bench/bench_table.h, WithFloorRow): the
// same listing with a look at the status of each name, taken on the sweep's
// threads while the listing goes on, as the sweep takes them, and the first
// write into an empty folder, less the plain listing. The sweep is reached
// through the write alone, never through its own parts.
// The first write sweeps a folder once per process: each round is a fresh
// process of the writing user, in which the listing, the floor and the
// write are measured, in turns (another order each round), after a look at
// the folder untimed (what a running program has: its memory, the names the
// system knows); each row judges the median of the rounds' ratios. What the
// sweep adds to the listing may cost at most kSweepAboveFloor times its
// floor; a plain model of a sweep that looks at each name twice, measured in
// the same rounds, shows that the floor rows would tell such a sweep. Another user's names can be made by root only:
// run as another user, the rows that need them say so and are printed without figures. Run: shared_folder_bench [names]
// (default: 50000)
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "platform/file_io.h"
#include "platform/parallel.h"
#include "platform/system_info.h"
#include "platform/temporary_file.h"

namespace {

constexpr uid_t kPlacer = 65533, kWriter = 65534;

// What the sweep may cost above the listing: so many times the floor of its
// look. A sweep that looked at each name twice costs more than that.
constexpr double kSweepAboveFloor = 1.3;

// Runs the steps in one new process, as the user where one is given, each
// after the one before; the milliseconds of each (none when one failed).
std::optional<std::vector<double>> InOneProcess(std::optional<uid_t> user,
                                                const std::vector<std::function<bool()>>& steps) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(1);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(3);
    std::vector<double> ms;
    for (const auto& step : steps) {
      const auto start = std::chrono::steady_clock::now();
      if (!step()) _exit(1);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const auto bytes = static_cast<ssize_t>(ms.size() * sizeof(double));
    _exit(write(pipeEnds[1], ms.data(), static_cast<size_t>(bytes)) == bytes ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::vector<double> ms(steps.size());
  const auto bytes = static_cast<ssize_t>(ms.size() * sizeof(double));
  const bool told = read(pipeEnds[0], ms.data(), static_cast<size_t>(bytes)) == bytes;
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return ms;
}

// Figures of several steps, each run in a fresh process that does the
// untimed step first, then every step once, in turns: run by run the steps
// start one later, so that neither the order nor what else the machine does
// meanwhile weighs on one more than on the others. The samples of each
// step, in the order given.
std::vector<bench::Samples> MeasureInTurns(int runs, std::optional<uid_t> user, const std::function<bool()>& untimed,
                                           const std::vector<std::function<bool()>>& steps) {
  std::vector<bench::Samples> turns(steps.size());
  for (int i = 0; i < runs; ++i) {
    std::vector<std::function<bool()>> inOrder = {untimed};
    for (size_t k = 0; k < steps.size(); ++k) inOrder.push_back(steps[(k + static_cast<size_t>(i)) % steps.size()]);
    const std::optional<std::vector<double>> ms = InOneProcess(user, inOrder);
    if (!ms) std::exit(1);
    for (size_t k = 0; k < steps.size(); ++k)
      turns[(k + static_cast<size_t>(i)) % steps.size()].values.push_back((*ms)[k + 1]);
  }
  return turns;
}

// 50,000 names with this computer's mark in the folder, of the placer
// (this user where none is given), of the mode given.
bool PlaceNames(const std::string& folder, int names, std::optional<uid_t> placer, mode_t mode) {
  const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
  return InOneProcess(placer, {[&] {
                        for (int n = 0; n < names; ++n) {
                          char random[16];
                          std::snprintf(random, sizeof random, "q%011d", n);
                          const std::string name = folder + "/.x" + std::to_string(n) + ".labnr" + mark + random;
                          const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                          if (fd < 0 || fchmod(fd, mode) != 0) return false;
                          close(fd);
                        }
                        return true;
                      }})
      .has_value();
}

// Names of a listing in a batch, each ended by a null byte.
struct Batch {
  static constexpr size_t kNames = 1024;
  std::string names;
  std::vector<size_t> starts;
  std::vector<char> others;  // whose status tells another user's
};

// Lists the folder, its names into batches; each batch's statuses are
// looked at `looks` times by the sweep's threads while the listing goes on
// (the last batch by this thread, after the listing). False when the folder
// cannot be listed or holds fewer names than `names`.
bool ListAndLook(const std::string& folder, int names, int looks) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  const int fd = dirfd(dir);
  const bool look = looks > 0;
  auto lookAt = [fd, looks](Batch& batch) {
    batch.others.assign(batch.starts.size(), 0);
    for (int time = 0; time < looks; ++time) {
      for (size_t i = 0; i < batch.starts.size(); ++i) {
        struct stat st {};
        batch.others[i] =
            fstatat(fd, batch.names.data() + batch.starts[i], &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != kWriter;
      }
    }
  };
  std::vector<std::unique_ptr<Batch>> batches;
  size_t listed = 0;
  {
    platform::WorkAlongside looks(look ? platform::SweepThreads() : 1);
    while (const dirent* entry = readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      if (batches.empty() || batches.back()->starts.size() == Batch::kNames) {
        if (look && !batches.empty()) looks.Hand([&lookAt, full = batches.back().get()] { lookAt(*full); });
        batches.push_back(std::make_unique<Batch>());
      }
      Batch& batch = *batches.back();
      batch.starts.push_back(batch.names.size());
      batch.names.append(entry->d_name).push_back('\0');
      ++listed;
    }
    if (look && !batches.empty()) lookAt(*batches.back());
    looks.Finish();
  }
  closedir(dir);
  return listed >= static_cast<size_t>(names);
}

// The first write of the process into the folder: it sweeps the folder
// before it writes.
std::function<bool()> FirstWrite(const std::string& folder) {
  return [folder] { return platform::WriteFileAtomically(folder + "/neu.labnr", "neu"); };
}

// A shared folder with names of this computer's mark that the writer may
// not open.
struct Scene {
  std::string what;
  mode_t folderMode;
  bool writerOwnsFolder;
  mode_t nameMode;
  bool anotherUsersNames;  // else, without root, the writer's own
};

}  // namespace

int main(int argc, char** argv) {
  const bench::LoadWatch loadWatch;
  const int names = bench::Sizes(argc, argv, {50000}).front();
  // Each round a process of its own, a second or less: enough rounds that
  // the median of their ratios stays where it is from run to run, also
  // while a core runs slowed now and then (fifteen left the sticky folders'
  // rows 1.0-1.5 apart); a multiple of four and of five steps, so that each
  // step takes each place in the turns alike.
  const int runs = bench::Runs(40);
  const bool root = geteuid() == 0;
  // Root may open anything: its writes are measured as another user.
  const std::optional<uid_t> writer = root ? std::optional<uid_t>(kWriter) : std::nullopt;
  const std::string n = std::to_string(names / 1000) + "k";
  const std::string listing = "plain listing of the folder";
  const std::string floor =
      "floor: listing, status of each name beside it (the sweep's threads), first write into an empty folder, less "
      "the plain listing; in the same process";

  // The write itself, beside no names: part of the floor of every scene.
  const std::string empty = platform::MakeTemporaryFolder("shared_folder_bench_");
  if (empty.empty() || chmod(empty.c_str(), 01777) != 0) return 1;
  bench::Samples emptyWrites;

  const Scene scenes[] = {
      // Names it may remove but not open (mode 0) in a folder all may
      // write: another user's, or without root the writer's own (a user may
      // not open a file of its own of mode 0 either).
      {"first write beside " + n + " names it may remove but not open (folder all may write)", 0777, false, 0, false},
      // The same in a sticky folder it owns: it may remove every name.
      {"first write beside " + n + " names of another user in a sticky folder it owns", 01777, true, 0, true},
      // Names it may not remove: another user's in a sticky folder of a third.
      {"first write into a sticky folder with " + n + " foreign marked names", 01777, false, 0644, true},
  };
  std::vector<bench::Row> rows;
  for (const Scene& scene : scenes) {
    // The sweep looks once at each name: at most twice the listing, and
    // what it adds to the listing at most kSweepAboveFloor times the floor
    // of that look.
    bench::Row row{scene.what, listing, {}, {}, "ms", "<= 2", {}};
    row.aboveFloor = kSweepAboveFloor;
    if (scene.anotherUsersNames && !root) {
      std::vector<bench::Row> unmeasured = bench::WithFloorRow(row, floor);
      for (bench::Row& r : unmeasured) r.what += " (not measured: another user's names need root)";
      rows.insert(rows.end(), unmeasured.begin(), unmeasured.end());
      continue;
    }
    const std::string folder = platform::MakeTemporaryFolder("shared_folder_bench_");
    if (folder.empty() || chmod(folder.c_str(), scene.folderMode) != 0 ||
        (scene.writerOwnsFolder && chown(folder.c_str(), kWriter, kWriter) != 0) ||
        !PlaceNames(folder, names, root ? std::optional<uid_t>(kPlacer) : std::nullopt, scene.nameMode))
      return 1;
    // In the first scene also a sweep that looks at each name twice (a
    // plain model: the listing with two looks at each name beside it): the
    // floor rows must tell it from the sweep.
    const bool model = &scene == &scenes[0];
    std::vector<std::function<bool()>> steps = {[&] { return ListAndLook(folder, names, 0); },
                                                [&] { return ListAndLook(folder, names, 1); }, FirstWrite(empty),
                                                FirstWrite(folder)};
    if (model) steps.push_back([&] { return ListAndLook(folder, names, 2); });
    const std::vector<bench::Samples> turns = MeasureInTurns(
        runs, writer, [&] { return ListAndLook(folder, names, 1); }, steps);
    row.referenceSamples = turns[0];
    row.measured = turns[3];
    row.floor = turns[1].Minus(turns[0]).Plus(turns[2]);
    emptyWrites.values.insert(emptyWrites.values.end(), turns[2].values.begin(), turns[2].values.end());
    const std::vector<bench::Row> measured = bench::WithFloorRow(row, floor);
    rows.insert(rows.end(), measured.begin(), measured.end());
    if (model) {
      // Caught where it costs more above the listing than the floor rows
      // allow: the verdict says whether the rows would tell it.
      rows.push_back(
          {"  check of the rows: a sweep that looks at each name twice (a model: listing, two statuses of "
           "each name beside it, first write into an empty folder), above the listing vs its floor",
           floor,
           row.floor,
           turns[4].Minus(turns[0]).Plus(turns[2]),
           "ms",
           "> " + bench::ShortNumber(kSweepAboveFloor),
           {}});
    }
    platform::RemoveFolderTreeIfPresent(folder);
  }
  platform::RemoveFolderTreeIfPresent(empty);
  bench::PrintRow("first write into an empty sticky folder", "-", bench::Fixed(0), emptyWrites, "ms");
  bench::PrintRows(rows);
  return 0;
}
