// Preloaded into a test's program, it makes the file system look like one
// without rename-without-replace and without hard links (a FAT stick, some
// network shares): the writer then takes its path for such file systems.
// More, each set by a variable of the program's environment:
//   GRAVIMO_LINKS=hard  hard links work (a network share that has them but
//       no rename-without-replace); GRAVIMO_LINKS=all  both work, as the
//       file system has them (for the variables below alone);
//   GRAVIMO_RENAME_WAITS_FOR=<file>  a rename onto a name that is no
//       temporary file's waits until that file is there (a slow file
//       server, for up to two minutes): a creation then stays between its
//       placeholder and its file until the test lets it go on;
//   GRAVIMO_KILL_BEFORE=<call>:<n> with GRAVIMO_KILL_IN=<folder>  the
//       program kills itself before its n-th call of open (making a file),
//       flock (taking a file for its own), fsync, rename or unlink on a
//       name in the folder: a kill at that step of a creation or a move;
//       also lstat, write, futimens (a writer renewing its hold), link and
//       renameat2 (a rename without replace, counted apart from rename);
//   GRAVIMO_STOP_BEFORE=<call>:<n>[:<seconds>]  the program stops itself
//       (SIGSTOP) before its n-th such call instead, and once it is
//       continued its clock that counts a suspended computer
//       (CLOCK_BOOTTIME) reads that much later (65 s unless given), as
//       after a suspended laptop or a hung network call; the calls as
//       above (on names in GRAVIMO_KILL_IN), and "boottime", a reading of
//       that clock (a writer reads it where it takes a hold, where it
//       renews its holds and as the last call of each question to them);
//       with GRAVIMO_STOPPED_AT=<file> it first writes the call and the
//       name it stops at there ("lstat .x.dat.gravimo-takeover",
//       "boottime"), after the call before it ("... after lstat ...");
//   GRAVIMO_STOP_AFTER=<call>:<n>[:<seconds>]  the same once the n-th lstat
//       or reading of the clock has its answer, before the program gets it
//       (a call that hung after it was answered: the answer tells how
//       things stood before the stop), told as "answered lstat x.dat";
//   GRAVIMO_SLOW_BEFORE=<call>:<n>:<milliseconds>  the n-th such call
//       takes that much longer (a slow flush, a name that waits);
//   GRAVIMO_WRITE_RATE=<bytes per second>  every write into a file in
//       GRAVIMO_KILL_IN takes as long as a share of that rate takes;
//   GRAVIMO_TRACE=<file>  every such call is written there, a line each:
//       the call, its number among its kind and the name ("lstat 3 x.dat");
//   GRAVIMO_CTIME_LATER=<inode>:<milliseconds>  the file of that inode
//       tells a change time that much later than it has (a placeholder made
//       a while after its temporary file, as a slow server makes it);
//   GRAVIMO_SLOW_REMOVAL=<milliseconds>  a name that is no temporary file's
//       is removed, or moved to a temporary name, only after that long (a
//       slow server, where another program may act meanwhile).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool IsTemporaryName(const char* path) {
  return std::strstr(path, ".gravimo-tmp.") != nullptr;
}

// The name an open file descriptor was opened by.
std::string PathOf(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// The kinds of calls counted, each on its own.
const char* const kCalls[] = {"open",  "flock",    "fsync", "rename",    "unlink",  "lstat",
                              "write", "futimens", "link",  "renameat2", "boottime"};
constexpr int kKinds = sizeof kCalls / sizeof kCalls[0];

int KindOf(const char* call) {
  for (int kind = 0; kind < kKinds; ++kind)
    if (std::strcmp(kCalls[kind], call) == 0) return kind;
  return -1;
}

// Whether a call on the path counts: only one in GRAVIMO_KILL_IN (a call on
// no name, the clock, always).
bool Counts(const std::string* path) {
  const char* folder = std::getenv("GRAVIMO_KILL_IN");
  return !path || (folder && path->rfind(folder, 0) == 0);
}

// Whether the variable ("<call>:<n>...") names this call, the `n`-th of its
// kind: the rest of the variable after the count, else null.
const char* IsNthCall(const char* variable, const char* call, int n) {
  const char* named = std::getenv(variable);
  if (!named) return nullptr;
  const char* colon = std::strchr(named, ':');
  if (!colon || std::strncmp(named, call, static_cast<size_t>(colon - named)) != 0 ||
      std::strlen(call) != static_cast<size_t>(colon - named) || std::atoi(colon + 1) != n)
    return nullptr;
  const char* rest = std::strchr(colon + 1, ':');
  return rest ? rest + 1 : "";
}

// Seconds the clock that counts a suspended computer reads later, once the
// program was stopped and continued.
std::atomic<long> stoppedSeconds{0};

// Appends a line to the file the variable names, past every interposed call.
void Tell(const char* variable, const std::string& line) {
  const char* file = std::getenv(variable);
  if (!file) return;
  static const auto realOpen = Real<int (*)(const char*, int, ...)>("open");
  static const auto realWrite = Real<ssize_t (*)(int, const void*, size_t)>("write");
  const int fd = realOpen(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string text = line + "\n";
  if (realWrite(fd, text.data(), text.size()) < 0) {
    // Nothing to be done: the test finds the line missing.
  }
  close(fd);
}

// The call and the name it is made on, as the test is told them.
std::string Described(const char* call, const std::string* path) {
  if (!path) return call;
  const size_t slash = path->rfind('/');
  return std::string(call) + " " + (slash == std::string::npos ? *path : path->substr(slash + 1));
}

// The call counted last (of any kind), as the test is told it.
std::mutex lastMutex;
std::string lastCall;

// Stops the program (SIGSTOP) where the variable names the n-th call of
// its kind, told as `told`; continued, the clock that counts a suspended
// computer reads later.
void StopAt(const char* variable, const char* call, int n, const std::string& told) {
  const char* seconds = IsNthCall(variable, call, n);
  if (!seconds) return;
  Tell("GRAVIMO_STOPPED_AT", told);
  raise(SIGSTOP);
  stoppedSeconds += *seconds ? std::atol(seconds) : 65;
}

// Counts the call, then kills the program before the n-th call of the kind
// named by GRAVIMO_KILL_BEFORE, stops it before the one GRAVIMO_STOP_BEFORE
// names, slows the one GRAVIMO_SLOW_BEFORE names. Its number among its
// kind, 0 where it does not count.
int CountTowards(const char* call, const std::string* path) {
  static std::atomic<int> counts[kKinds];
  const int kind = KindOf(call);
  if (kind < 0 || !Counts(path)) return 0;
  const int n = ++counts[kind];
  const std::string described = Described(call, path);
  if (std::getenv("GRAVIMO_TRACE"))
    Tell("GRAVIMO_TRACE",
         std::string(call) + " " + std::to_string(n) + (path ? described.substr(std::strlen(call)) : ""));
  if (IsNthCall("GRAVIMO_KILL_BEFORE", call, n)) raise(SIGKILL);
  std::string before;
  {
    std::lock_guard lock(lastMutex);
    before = lastCall;
    lastCall = described;
  }
  StopAt("GRAVIMO_STOP_BEFORE", call, n, before.empty() ? described : described + " after " + before);
  if (const char* ms = IsNthCall("GRAVIMO_SLOW_BEFORE", call, n)) usleep(static_cast<useconds_t>(std::atol(ms)) * 1000);
  return n;
}

// After the n-th call of its kind has its answer: stops the program where
// GRAVIMO_STOP_AFTER names it (a call that hung after it was answered).
void Answered(const char* call, int n, const std::string* path) {
  if (n > 0) StopAt("GRAVIMO_STOP_AFTER", call, n, "answered " + Described(call, path));
}

void CountCallOn(const char* call, const std::string& path) {
  CountTowards(call, &path);
}

bool Has(const char* what) {
  const char* links = std::getenv("GRAVIMO_LINKS");
  return links && (std::strcmp(links, "all") == 0 || std::strcmp(links, what) == 0);
}

void SlowRemoval(const char* path) {
  const char* slow = std::getenv("GRAVIMO_SLOW_REMOVAL");
  if (slow && !IsTemporaryName(path)) usleep(static_cast<useconds_t>(std::atoi(slow)) * 1000);
}

void ShiftChangeTime(struct stat* st) {
  const char* later = std::getenv("GRAVIMO_CTIME_LATER");
  if (!later || !st) return;
  char* end = nullptr;
  const unsigned long long inode = std::strtoull(later, &end, 10);
  if (!end || *end != ':' || st->st_ino != inode) return;
  const long long ns = st->st_ctim.tv_nsec + std::atoll(end + 1) * 1000000LL;
  st->st_ctim.tv_sec += static_cast<time_t>(ns / 1000000000LL);
  st->st_ctim.tv_nsec = ns % 1000000000LL;
}

}  // namespace

extern "C" {

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
  static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  if (Has("all")) {
    CountCallOn("renameat2", from);
    return real(fromFolder, from, toFolder, to, flags);
  }
  errno = EINVAL;
  return -1;
}

int link(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("link");
  if (Has("hard")) {
    CountCallOn("link", from);
    return real(from, to);
  }
  errno = EPERM;
  return -1;
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (Has("hard")) return real(fromFolder, from, toFolder, to, flags);
  errno = EPERM;
  return -1;
}

int clock_gettime(clockid_t clock, struct timespec* now) {
  static const auto real = Real<int (*)(clockid_t, struct timespec*)>("clock_gettime");
  const int n = clock == CLOCK_BOOTTIME ? CountTowards("boottime", nullptr) : 0;
  const int result = real(clock, now);
  if (result == 0 && clock == CLOCK_BOOTTIME) now->tv_sec += stoppedSeconds;
  Answered("boottime", n, nullptr);
  return result;
}

int rename(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  const char* waitFor = std::getenv("GRAVIMO_RENAME_WAITS_FOR");
  struct stat st {};
  for (int wait = 0; waitFor && !IsTemporaryName(to) && stat(waitFor, &st) != 0 && wait < 12000; ++wait) usleep(10000);
  if (IsTemporaryName(to)) SlowRemoval(from);
  CountCallOn("rename", from);
  return real(from, to);
}

int unlink(const char* path) {
  static const auto real = Real<int (*)(const char*)>("unlink");
  SlowRemoval(path);
  CountCallOn("unlink", path);
  return real(path);
}

int open(const char* path, int flags, ...) {
  static const auto real = Real<int (*)(const char*, int, ...)>("open");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
    CountCallOn("open", path);
  }
  return real(path, flags, mode);
}

int flock(int fd, int operation) {
  static const auto real = Real<int (*)(int, int)>("flock");
  if (operation & LOCK_EX) CountCallOn("flock", PathOf(fd));
  return real(fd, operation);
}

ssize_t write(int fd, const void* bytes, size_t size) {
  static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  const char* rate = std::getenv("GRAVIMO_WRITE_RATE");
  const char* folder = std::getenv("GRAVIMO_KILL_IN");
  if (folder && (rate || std::getenv("GRAVIMO_TRACE") || std::getenv("GRAVIMO_STOP_BEFORE"))) {
    const std::string path = PathOf(fd);
    if (path.rfind(folder, 0) == 0) {
      CountCallOn("write", path);
      if (rate && std::atoll(rate) > 0)
        usleep(static_cast<useconds_t>(static_cast<long long>(size) * 1000000LL / std::atoll(rate)));
    }
  }
  return real(fd, bytes, size);
}

int futimens(int fd, const struct timespec times[2]) {
  static const auto real = Real<int (*)(int, const struct timespec[2])>("futimens");
  CountCallOn("futimens", PathOf(fd));
  return real(fd, times);
}

int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  CountCallOn("fsync", PathOf(fd));
  return real(fd);
}

int lstat(const char* path, struct stat* st) {
  static const auto real = Real<int (*)(const char*, struct stat*)>("lstat");
  const std::string name = path;
  const int n = CountTowards("lstat", &name);
  const int result = real(path, st);
  if (result == 0) ShiftChangeTime(st);
  Answered("lstat", n, &name);
  return result;
}

int stat(const char* path, struct stat* st) {
  static const auto real = Real<int (*)(const char*, struct stat*)>("stat");
  const int result = real(path, st);
  if (result == 0) ShiftChangeTime(st);
  return result;
}

int fstat(int fd, struct stat* st) {
  static const auto real = Real<int (*)(int, struct stat*)>("fstat");
  const int result = real(fd, st);
  if (result == 0) ShiftChangeTime(st);
  return result;
}

int fstatat(int folder, const char* path, struct stat* st, int flags) {
  static const auto real = Real<int (*)(int, const char*, struct stat*, int)>("fstatat");
  const int result = real(folder, path, st, flags);
  if (result == 0) ShiftChangeTime(st);
  return result;
}

}  // extern "C"
