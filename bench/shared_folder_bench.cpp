// The first write of a program into a shared folder where another user put
// 50,000 names that carry this computer's temporary-file mark (in a sticky
// folder, where this user may not remove them): beside a plain listing of
// the same folder and beside the floor of a sweep that opens nothing it may
// not remove (the listing and a look at each name's owner), each in a fresh
// process of the writing user (rows of the benchmark table,
// bench/bench_table.h). Another user's files can be made by
// root only: run as another user, it prints why it measured nothing.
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
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "platform/file_io.h"
#include "platform/parallel.h"
#include "platform/system_info.h"

namespace {

constexpr uid_t kPlacer = 65533, kWriter = 65534;

// Runs the step in a new process as the user; its milliseconds (-1 when it failed).
double MsAsUser(uid_t user, const std::function<bool()>& step) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(1);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(3);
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

bench::Samples Runs(int runs, uid_t user, const std::function<bool()>& step) {
  bench::Samples samples;
  for (int i = 0; i < runs; ++i) {
    const double ms = MsAsUser(user, step);
    if (ms < 0) std::exit(1);
    samples.values.push_back(ms);
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  const int names = bench::Sizes(argc, argv, {50000}).front();
  if (geteuid() != 0) {
    std::printf("not measured: the names of another user can be made by root only\n");
    return 0;
  }
  const std::string folder = platform::MakeTemporaryFolder("shared_folder_bench_");
  if (folder.empty() || chmod(folder.c_str(), 01777) != 0) return 1;
  const std::string mark = ".gravimo-tmp." + platform::ComputerName() + ".";
  if (MsAsUser(kPlacer, [&] {
        for (int n = 0; n < names; ++n) {
          char random[16];
          std::snprintf(random, sizeof random, "q%011d", n);
          const std::string name = folder + "/.x" + std::to_string(n) + ".labnr" + mark + random;
          const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
          if (fd < 0) return false;
          close(fd);
        }
        return true;
      }) < 0)
    return 1;

  const int runs = bench::Runs(7);
  int written = 0;
  const bench::Samples listing = Runs(runs, kWriter, [&] {
    std::vector<std::string> listed;
    return platform::ListFolderFiles(folder, listed) && listed.size() >= static_cast<size_t>(names);
  });
  const bench::Samples firstWrite = Runs(runs, kWriter, [&] {
    return platform::WriteFileAtomically(folder + "/neu" + std::to_string(written++) + ".labnr", "neu");
  });
  // The floor of a sweep that opens nothing it may not remove: the listing
  // and a look at the owner of every name, on the threads the program uses.
  const bench::Samples floor = Runs(runs, kWriter, [&] {
    std::vector<std::string> listed;
    if (!platform::ListFolderFiles(folder, listed)) return false;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    std::vector<char> others(listed.size());
    platform::ForEachIndex(listed.size(), platform::ThreadsFor(listed.size(), 1024), [&](size_t i) {
      struct stat st {};
      others[i] = fstatat(fd, listed[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != kWriter;
    });
    close(fd);
    return true;
  });
  const std::string empty = platform::MakeTemporaryFolder("shared_folder_bench_");
  chmod(empty.c_str(), 01777);
  const bench::Samples emptyWrite = Runs(runs, kWriter, [&] {
    return platform::WriteFileAtomically(empty + "/neu" + std::to_string(written++) + ".labnr", "neu");
  });
  bench::PrintRow("first write into an empty sticky folder", "-", bench::Fixed(0), emptyWrite, "ms");
  platform::RemoveFolderTreeIfPresent(empty);
  const std::string n = std::to_string(names / 1000) + "k";
  bench::PrintRow("first write into a sticky folder with " + n + " foreign marked names", "plain listing of the folder",
                  listing, firstWrite, "ms", "<= 2");
  bench::PrintRow("the same", "floor: listing, owner of each name (threads)", floor, firstWrite, "ms", "<= 1.5");
  platform::RemoveFolderTreeIfPresent(folder);
  return 0;
}
