// The first write of a program into a shared folder beside 50,000 names
// that carry this computer's temporary-file mark and that the writing user
// may not open: names it may remove (in a folder all may write, or in a
// sticky folder it owns) are judged by their age alone, names it may not
// remove (another user's in a sticky folder) are passed over by their
// status; either costs one look at each name. Each figure beside a plain
// listing of the same folder, and what it costs above that listing beside
// the floor of the work the sweep adds to it: the listing and a look at the
// status of each name, on the threads the sweep uses, less the plain
// listing (bench/bench_table.h, WithFloorRow). Each run in a fresh process
// of the writing user, the reference and the floor measured in turns with
// the figure. Another user's names can be made by root only: run as another
// user, the rows that need them say so and are printed without figures.
// Run: shared_folder_bench [names]   (default: 50000)
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// Runs the step in a new process, as the user where one is given; its
// milliseconds (-1 when it failed).
double MsAs(std::optional<uid_t> user, const std::function<bool()>& step) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(1);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(3);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double told = ok ? ms : -1;
    _exit(write(pipeEnds[1], &told, sizeof told) == sizeof told ? 0 : 1);
  }
  close(pipeEnds[1]);
  double ms = -1;
  if (read(pipeEnds[0], &ms, sizeof ms) != sizeof ms) ms = -1;
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return ms;
}

// Figures of several steps, measured in turns: a run of each, one after the
// other, then the next runs, so that what else the machine does meanwhile
// weighs on all alike. The samples of each step, in the order given.
std::vector<bench::Samples> MeasureInTurns(int runs, std::optional<uid_t> user,
                                           const std::vector<std::function<bool()>>& steps) {
  std::vector<bench::Samples> turns(steps.size());
  for (int i = 0; i < runs; ++i) {
    for (size_t k = 0; k < steps.size(); ++k) {
      const double ms = MsAs(user, steps[k]);
      if (ms < 0) std::exit(1);
      turns[k].values.push_back(ms);
    }
  }
  return turns;
}

// 50,000 names with this computer's mark in the folder, of the placer
// (this user where none is given), of the mode given.
bool PlaceNames(const std::string& folder, int names, std::optional<uid_t> placer, mode_t mode) {
  const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
  return MsAs(placer, [&] {
           for (int n = 0; n < names; ++n) {
             char random[16];
             std::snprintf(random, sizeof random, "q%011d", n);
             const std::string name = folder + "/.x" + std::to_string(n) + ".labnr" + mark + random;
             const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
             if (fd < 0 || fchmod(fd, mode) != 0) return false;
             close(fd);
           }
           return true;
         }) >= 0;
}

bool ListingHolds(const std::string& folder, int names) {
  std::vector<std::string> listed;
  return platform::ListFolderFiles(folder, listed) && listed.size() >= static_cast<size_t>(names);
}

// The first write of a fresh process into the folder: it sweeps the folder
// before it writes.
std::function<bool()> FirstWrite(const std::string& folder) {
  return [folder] { return platform::WriteFileAtomically(folder + "/neu.labnr", "neu"); };
}

// The floor of a sweep that opens nothing it may not remove: the listing and
// a look at the status of every name, on the threads the sweep uses.
bool ListingAndStatuses(const std::string& folder) {
  std::vector<std::string> listed;
  if (!platform::ListFolderFiles(folder, listed)) return false;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  std::vector<char> others(listed.size());
  platform::ForEachIndex(listed.size(), platform::SweepThreads(), [&](size_t i) {
    struct stat st {};
    others[i] = fstatat(fd, listed[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != kWriter;
  });
  close(fd);
  return true;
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
  const int names = bench::Sizes(argc, argv, {50000}).front();
  const int runs = bench::Runs(7);
  const bool root = geteuid() == 0;
  // Root may open anything: its writes are measured as another user.
  const std::optional<uid_t> writer = root ? std::optional<uid_t>(kWriter) : std::nullopt;
  const std::string n = std::to_string(names / 1000) + "k";
  const std::string listing = "plain listing of the folder";
  const std::string floor = "floor: listing, status of each name (the sweep's threads), less the plain listing";

  {
    const std::string empty = platform::MakeTemporaryFolder("shared_folder_bench_");
    if (empty.empty() || chmod(empty.c_str(), 01777) != 0) return 1;
    bench::Samples emptyWrite;
    for (int i = 0; i < runs; ++i) emptyWrite.values.push_back(MsAs(writer, FirstWrite(empty)));
    bench::PrintRow("first write into an empty sticky folder", "-", bench::Fixed(0), emptyWrite, "ms");
    platform::RemoveFolderTreeIfPresent(empty);
  }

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
  for (const Scene& scene : scenes) {
    // The sweep looks once at each name: at most twice the listing, and
    // what it adds to the listing at most kAboveFloor times the floor of
    // that look.
    bench::Row row{scene.what, listing, {}, {}, "ms", "<= 2", {}};
    if (scene.anotherUsersNames && !root) {
      std::vector<bench::Row> rows = bench::WithFloorRow(row, floor);
      for (bench::Row& unmeasured : rows) unmeasured.what += " (not measured: another user's names need root)";
      bench::PrintRows(rows);
      continue;
    }
    const std::string folder = platform::MakeTemporaryFolder("shared_folder_bench_");
    if (folder.empty() || chmod(folder.c_str(), scene.folderMode) != 0 ||
        (scene.writerOwnsFolder && chown(folder.c_str(), kWriter, kWriter) != 0) ||
        !PlaceNames(folder, names, root ? std::optional<uid_t>(kPlacer) : std::nullopt, scene.nameMode))
      return 1;
    const std::vector<bench::Samples> turns = MeasureInTurns(
        runs, writer,
        {[&] { return ListingHolds(folder, names); }, FirstWrite(folder), [&] { return ListingAndStatuses(folder); }});
    row.referenceSamples = turns[0];
    row.measured = turns[1];
    row.floor = turns[2].Minus(turns[0]);
    bench::PrintRows(bench::WithFloorRow(row, floor));
    platform::RemoveFolderTreeIfPresent(folder);
  }
  return 0;
}
