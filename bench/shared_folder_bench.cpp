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
#include <cerrno>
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
#include "platform/name_owner.h"
#include "platform/parallel.h"
#include "platform/system_info.h"
#include "platform/temporary_file.h"

namespace {

constexpr uid_t kPlacer = 65533, kWriter = 65534;

// What the sweep may cost above the listing: so many times the floor of its
// look. A sweep that looked at each name twice costs more than that.
constexpr double kSweepAboveFloor = 1.3;

// A step of a round: what went wrong, empty where it went well.
using Step = std::function<std::string()>;

// Runs the steps in one new process, as the user where one is given, each
// after the one before: the milliseconds of each, or what went wrong (the
// step's number, from 0, and why).
struct Gemessen {
  std::vector<double> ms;
  std::string failed;  // empty where every step went well
};

Gemessen InOneProcess(std::optional<uid_t> user, const std::vector<Step>& steps) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) bench::Fail("measuring process started", "no pipe: " + bench::ErrnoText(errno));
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) bench::Fail("measuring process started", "no process: " + bench::ErrnoText(errno));
  if (child == 0) {
    close(pipeEnds[0]);
    // Told through the pipe: "K" and the figures, or "E" and what went wrong.
    auto tell = [&](const std::string& bytes) {
      _exit(write(pipeEnds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) ? 0 : 1);
    };
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0))
      tell("Enot run as user " + std::to_string(*user) + ": " + bench::ErrnoText(errno));
    std::vector<double> ms;
    for (size_t k = 0; k < steps.size(); ++k) {
      const auto start = std::chrono::steady_clock::now();
      const std::string why = steps[k]();
      if (!why.empty()) tell("Estep " + std::to_string(k) + ": " + why);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    tell("K" + std::string(reinterpret_cast<const char*>(ms.data()), ms.size() * sizeof(double)));
  }
  close(pipeEnds[1]);
  std::string told;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    told.append(buffer, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Gemessen gemessen;
  if (told.starts_with("E")) {
    gemessen.failed = told.substr(1);
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    gemessen.failed = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                          : "ended with " + std::to_string(WEXITSTATUS(status));
  } else if (told.size() != 1 + steps.size() * sizeof(double)) {
    gemessen.failed = "told " + std::to_string(told.size()) + " bytes of its figures";
  } else {
    gemessen.ms.resize(steps.size());
    std::memcpy(gemessen.ms.data(), told.data() + 1, told.size() - 1);
  }
  return gemessen;
}

// Figures of several steps, each run in a fresh process that does the
// untimed step first, then every step once, in turns: run by run the steps
// start one later, so that neither the order nor what else the machine does
// meanwhile weighs on one more than on the others. `before` runs ahead of
// each round, in this process. The samples of each step, in the order
// given; the benchmark ends, naming the round and the step, where one fails.
std::vector<bench::Samples> MeasureInTurns(const std::string& what, int runs, std::optional<uid_t> user,
                                           const std::function<void()>& before, const Step& untimed,
                                           const std::vector<std::pair<std::string, Step>>& steps) {
  std::vector<bench::Samples> turns(steps.size());
  for (int i = 0; i < runs; ++i) {
    before();
    std::vector<Step> inOrder = {untimed};
    std::vector<std::string> names = {"the untimed look"};
    for (size_t k = 0; k < steps.size(); ++k) {
      const auto& [name, step] = steps[(k + static_cast<size_t>(i)) % steps.size()];
      inOrder.push_back(step);
      names.push_back(name);
    }
    const Gemessen gemessen = InOneProcess(user, inOrder);
    if (!gemessen.failed.empty()) {
      // "step 2: why": named by the step.
      std::string why = gemessen.failed;
      if (why.starts_with("step ")) {
        const size_t colon = why.find(':');
        why = names[static_cast<size_t>(std::atoi(why.c_str() + 5))] + why.substr(colon);
      }
      bench::Fail(what + ", round " + std::to_string(i + 1) + " of " + std::to_string(runs), why);
    }
    for (size_t k = 0; k < steps.size(); ++k)
      turns[(k + static_cast<size_t>(i)) % steps.size()].values.push_back(gemessen.ms[k + 1]);
  }
  return turns;
}

// The names with this computer's mark in the folder, of the placer (this
// user where none is given), of the mode given: the time they are made at.
std::chrono::steady_clock::time_point PlaceNames(const std::string& folder, int names, std::optional<uid_t> placer,
                                                 mode_t mode) {
  const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
  const Gemessen placed = InOneProcess(placer, {[&]() -> std::string {
                                         for (int n = 0; n < names; ++n) {
                                           char random[16];
                                           std::snprintf(random, sizeof random, "q%011d", n);
                                           const std::string name =
                                               folder + "/.x" + std::to_string(n) + ".labnr" + mark + random;
                                           const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                                           if (fd < 0 || fchmod(fd, mode) != 0)
                                             return name + ": " + bench::ErrnoText(errno);
                                           close(fd);
                                         }
                                         return {};
                                       }});
  if (!placed.failed.empty()) bench::Fail("names placed in " + folder, placed.failed);
  return std::chrono::steady_clock::now();
}

// A write may take names whose change time lies longer than a writer takes
// (platform::kWriterGoneAfter) behind the file system's clock for left over,
// and remove them: the scene would no longer be what it says. Its names are
// made young again (their change time, by a change of their mode to the
// same) before a third of that time has passed since they were made or
// last made young.
void KeepYoung(const std::string& folder, std::optional<uid_t> placer, mode_t mode,
               std::chrono::steady_clock::time_point& young) {
  if (std::chrono::steady_clock::now() - young < platform::kWriterGoneAfter / 3) return;
  const Gemessen touched = InOneProcess(placer, {[&]() -> std::string {
                                          DIR* dir = opendir(folder.c_str());
                                          if (!dir) return folder + ": " + bench::ErrnoText(errno);
                                          std::string why;
                                          while (const dirent* entry = readdir(dir))
                                            if (entry->d_name[0] == '.' && std::strcmp(entry->d_name, ".") != 0 &&
                                                std::strcmp(entry->d_name, "..") != 0 &&
                                                fchmodat(dirfd(dir), entry->d_name, mode, 0) != 0 && why.empty())
                                              why = entry->d_name + std::string(": ") + bench::ErrnoText(errno);
                                          closedir(dir);
                                          return why;
                                        }});
  if (!touched.failed.empty()) bench::Fail("names made young again in " + folder, touched.failed);
  young = std::chrono::steady_clock::now();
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
// (the last batch by this thread, after the listing). What went wrong: the
// folder could not be listed, or it holds fewer names than `names`.
std::string ListAndLook(const std::string& folder, int names, int looks) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return "the folder could not be listed: " + bench::ErrnoText(errno);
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
  if (listed < static_cast<size_t>(names))
    return "the listing found " + std::to_string(listed) + " names, not " + std::to_string(names);
  return {};
}

// The first write of the process into the folder: it sweeps the folder
// before it writes.
Step FirstWrite(const std::string& folder) {
  return [folder]() -> std::string {
    if (platform::WriteFileAtomically(folder + "/neu.labnr", "neu")) return {};
    return platform::WriteGaveUp() ? "the write gave up (it stood still longer than a writer may)"
                                   : "the write failed: " + bench::ErrnoText(errno);
  };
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
  // rows 1.0-1.5 apart, forty 1.04-1.33 in five runs, where each write's
  // flush to the disk alone moved a round by a tenth; with sixty the
  // median of a row lies within 6 % of itself in nine runs of ten, as its
  // rounds tell on a busy machine); a multiple of four and of five steps,
  // so that each step takes each place in the turns alike.
  const int runs = bench::Runs(60);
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
  if (empty.empty() || chmod(empty.c_str(), 01777) != 0)
    bench::Fail("empty folder made", empty.empty() ? "no temporary folder" : empty + ": " + bench::ErrnoText(errno));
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
    if (folder.empty()) bench::Fail(scene.what + ": folder made", "no temporary folder");
    if (chmod(folder.c_str(), scene.folderMode) != 0 ||
        (scene.writerOwnsFolder && chown(folder.c_str(), kWriter, kWriter) != 0))
      bench::Fail(scene.what + ": folder made", folder + ": " + bench::ErrnoText(errno));
    const std::optional<uid_t> placer = root ? std::optional<uid_t>(kPlacer) : std::nullopt;
    std::chrono::steady_clock::time_point young = PlaceNames(folder, names, placer, scene.nameMode);
    // In the first scene also a sweep that looks at each name twice (a
    // plain model: the listing with two looks at each name beside it): the
    // floor rows must tell it from the sweep.
    const bool model = &scene == &scenes[0];
    std::vector<std::pair<std::string, Step>> steps = {
        {"the plain listing", [&] { return ListAndLook(folder, names, 0); }},
        {"the listing with a look at each name", [&] { return ListAndLook(folder, names, 1); }},
        {"the first write into an empty folder", FirstWrite(empty)},
        {"the first write", FirstWrite(folder)}};
    if (model) steps.emplace_back("the model's listing", [&] { return ListAndLook(folder, names, 2); });
    const std::vector<bench::Samples> turns = MeasureInTurns(
        scene.what, runs, writer, [&] { KeepYoung(folder, placer, scene.nameMode, young); },
        [&] { return ListAndLook(folder, names, 1); }, steps);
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
