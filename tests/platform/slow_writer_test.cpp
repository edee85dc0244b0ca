// A writer that works long but lives (a large file on a slow share, a slow
// flush, a name it waits for) is never told it failed, and nothing of it is
// swept: it renews its holds while it works, well before others would take
// them for left over, and its own deadline counts from its last renewal.
// Another user sweeps the folder all along and tries to take the writer's
// take-over token and placeholder. Every time is a tenth of the real one:
// the age after which names count as left over is 6 s instead of a minute
// (platform::SetWriterGoneAfter, in the writer through its environment), a
// share writes 1 MB a second instead of 100 KB, a flush or a wait takes
// 4.5 s instead of 45 s (and 7.5 s, longer than others wait).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_io.h"
#include "platform/name_owner.h"
#include "tests/platform/writer_program.h"
#include "tests/support/as_user.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kOtherUser;
using testing_support::ReadBytes;
using testing_support::StartWriter;
using testing_support::TempDir;
using testing_support::WriteBytes;
using testing_support::WritersNames;

constexpr std::chrono::milliseconds kGoneAfter{6000};

// The age after which names count as left over, in this process and the
// other user's processes forked from it, while this lives.
class ShortMinute {
 public:
  ShortMinute() { platform::SetWriterGoneAfter(kGoneAfter); }
  ~ShortMinute() { platform::SetWriterGoneAfter(std::chrono::milliseconds(0)); }
  ShortMinute(const ShortMinute&) = delete;
  ShortMinute& operator=(const ShortMinute&) = delete;
};

// One sweep of the other user over each folder, in a process of its own
// (a program's first write into a folder sweeps it): its own save there,
// a look at the take-over token of the file, as a replace takes it, and
// at the name, as a program asks before it refuses a taken name.
int SweepOnce(const std::vector<std::pair<fs::path, std::string>>& folders) {
  for (const auto& [folder, name] : folders) {
    if (!platform::WriteFileAtomically(folder / "swept.dat", "")) return 1;
    platform::WriterJudge judge(folder);
    platform::RemoveTokenIfLeftOver(platform::TakeOverTokenName(folder / name), judge);
    platform::NameInUse(folder / name);
  }
  return 0;
}

TEST(FileIo, ASlowLiveWriterIsToldDoneAndNothingOfItIsSwept) {
  if (geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may run a test as another user";
  const std::string tenMegabytes = std::to_string(10 * 1000 * 1000);
  const std::string slowShare = "GRAVIMO_WRITE_RATE=1000000";
  struct Slow {
    const char* what;
    const char* mode;   // of the creating program
    const char* links;  // what the file system has (GRAVIMO_LINKS), "" for neither
    std::string bytes;
    std::string slowly;  // the shim's variable that makes it slow
  };
  const Slow slows[] = {
      {"save written slowly", "save", "all", tenMegabytes, slowShare},
      {"creation written slowly", "once", "all", tenMegabytes, slowShare},
      {"creation without links written slowly", "once", "", tenMegabytes, slowShare},
      {"replace written slowly", "replace", "all", tenMegabytes, slowShare},
      {"save with a slow flush", "save", "all", "65536", "GRAVIMO_SLOW_BEFORE=fsync:1:4500"},
      {"creation with a slow flush", "once", "all", "65536", "GRAVIMO_SLOW_BEFORE=fsync:1:4500"},
      {"replace with a slow flush", "replace", "all", "65536", "GRAVIMO_SLOW_BEFORE=fsync:1:4500"},
      {"move without links with a slow flush of its mark", "move", "", "", "GRAVIMO_SLOW_BEFORE=fsync:1:4500"},
      {"creation without links waiting for its name", "once", "", "65536", "GRAVIMO_SLOW_BEFORE=flock:2:4500"},
      {"move without links waiting for its name", "move", "", "", "GRAVIMO_SLOW_BEFORE=flock:2:4500"},
      {"replace waiting for its temporary file under its token", "replace", "all", "65536",
       "GRAVIMO_SLOW_BEFORE=open:2:4500"},
      // Longer than others wait for a writer that is gone: only the
      // renewals keep its names.
      {"save with a flush longer than others wait", "save", "all", "65536", "GRAVIMO_SLOW_BEFORE=fsync:1:7500"},
      {"creation without links waiting longer than others wait for its name", "once", "", "65536",
       "GRAVIMO_SLOW_BEFORE=flock:2:7500"},
  };
  const ShortMinute shortMinute;
  std::vector<std::unique_ptr<TempDir>> dirs;
  std::vector<std::pair<fs::path, std::string>> folders;
  std::vector<pid_t> writers;
  for (const Slow& slow : slows) {
    auto dir = std::make_unique<TempDir>();
    chmod(dir->str().c_str(), 0777);
    const std::string mode = slow.mode;
    const bool move = mode == "move";
    const std::string name = move ? "#1.veri.archiv" : "x.dat";
    if (move) WriteBytes(*dir / "#1.veri", "NAME=Kieswerk Nord\r\n");
    if (mode == "save" || mode == "replace") WriteBytes(*dir / name, "old");
    const std::vector<std::string> arguments = move ? std::vector<std::string>{"move", dir->str(), "#1.veri", name}
                                                    : std::vector<std::string>{mode, dir->str(), name, "w", slow.bytes};
    writers.push_back(
        StartWriter(arguments, {"GRAVIMO_LINKS=" + std::string(slow.links), "GRAVIMO_KILL_IN=" + dir->str(),
                                "GRAVIMO_WRITER_GONE_AFTER_MS=" + std::to_string(kGoneAfter.count()), slow.slowly}));
    folders.emplace_back(dir->path(), name);
    dirs.push_back(std::move(dir));
  }

  // The other user sweeps until every writer has ended.
  std::vector<int> told(writers.size(), -1);
  size_t ended = 0;
  int sweeps = 0;
  const auto start = std::chrono::steady_clock::now();
  while (ended < writers.size()) {
    EXPECT_EQ(testing_support::ExitCodeAs(kOtherUser, [&] { return SweepOnce(folders); }), 0) << "a sweep";
    ++sweeps;
    for (size_t i = 0; i < writers.size(); ++i) {
      int status = 0;
      if (told[i] == -1 && waitpid(writers[i], &status, WNOHANG) == writers[i]) {
        told[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
        ++ended;
      }
    }
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::minutes(2)) << "the writers end";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_GE(sweeps, 20) << "the other user swept all along";

  for (size_t i = 0; i < writers.size(); ++i) {
    SCOPED_TRACE(slows[i].what);
    const std::string mode = slows[i].mode;
    EXPECT_EQ(told[i], 0) << "the writer is told done";
    const std::string written = ReadBytes(folders[i].first / folders[i].second);
    if (mode == "move")
      EXPECT_EQ(written, "NAME=Kieswerk Nord\r\n");
    else
      EXPECT_TRUE(written == std::string(std::stoul(slows[i].bytes), 'w'))
          << "the name holds what it wrote: " << written.size() << " bytes, " << written.substr(0, 10);
    EXPECT_EQ(WritersNames(folders[i].first), std::vector<std::string>{}) << "no name of it is left";
  }
}

}  // namespace
