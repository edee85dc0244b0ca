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
//   GRAVIMO_STOP_BEFORE=<call>:<n>[:<seconds>]  the program stops itself
//       (SIGSTOP) before its n-th such call instead, and once it is
//       continued its clock that counts a suspended computer
//       (CLOCK_BOOTTIME) reads that much later (65 s unless given), as
//       after a suspended laptop or a hung network call; the calls as
//       above (on names in GRAVIMO_KILL_IN), and "boottime", a reading of
//       that clock (a writer reads it where it takes a hold and right
//       before each step it checks its holds for);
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

// Whether this call is the n-th of its kind that the variable
// ("<call>:<n>...") names, counted on `calls`; a call on a name counts only
// in GRAVIMO_KILL_IN. The rest of the variable after the count, where the
// call is the one named.
const char* IsNthCall(const char* variable, std::atomic<int>& calls, const char* call, const std::string* path) {
  const char* before = std::getenv(variable);
  const char* folder = std::getenv("GRAVIMO_KILL_IN");
  if (!before || (path && (!folder || path->rfind(folder, 0) != 0))) return nullptr;
  const char* colon = std::strchr(before, ':');
  if (!colon || std::strncmp(before, call, static_cast<size_t>(colon - before)) != 0 ||
      std::strlen(call) != static_cast<size_t>(colon - before))
    return nullptr;
  if (++calls != std::atoi(colon + 1)) return nullptr;
  const char* rest = std::strchr(colon + 1, ':');
  return rest ? rest + 1 : "";
}

// Seconds the clock that counts a suspended computer reads later, once the
// program was stopped and continued.
std::atomic<long> stoppedSeconds{0};

// Kills the program before the n-th call of the kind named by
// GRAVIMO_KILL_BEFORE, or stops it before the one GRAVIMO_STOP_BEFORE names.
void CountTowards(const char* call, const std::string* path) {
  static std::atomic<int> kills{0}, stops{0};
  if (IsNthCall("GRAVIMO_KILL_BEFORE", kills, call, path)) raise(SIGKILL);
  if (const char* seconds = IsNthCall("GRAVIMO_STOP_BEFORE", stops, call, path)) {
    raise(SIGSTOP);
    stoppedSeconds += *seconds ? std::atol(seconds) : 65;
  }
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
  if (Has("all")) return real(fromFolder, from, toFolder, to, flags);
  errno = EINVAL;
  return -1;
}

int link(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("link");
  if (Has("hard")) return real(from, to);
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
  if (clock == CLOCK_BOOTTIME) CountTowards("boottime", nullptr);
  const int result = real(clock, now);
  if (result == 0 && clock == CLOCK_BOOTTIME) now->tv_sec += stoppedSeconds;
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

int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  CountCallOn("fsync", PathOf(fd));
  return real(fd);
}

int lstat(const char* path, struct stat* st) {
  static const auto real = Real<int (*)(const char*, struct stat*)>("lstat");
  const int result = real(path, st);
  if (result == 0) ShiftChangeTime(st);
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
