// Preloaded into a test's program, it makes the file system look like one
// without rename-without-replace and without hard links (a FAT stick, some
// network shares): the writer then takes its path for such file systems.
// With GRAVIMO_RENAME_WAITS_FOR naming a file, a rename onto a name that is
// no temporary file's waits until that file is there (a slow file server,
// for up to two minutes): a creation then stays between its placeholder and
// its file until the test lets it go on.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" {

int renameat2(int, const char*, int, const char*, unsigned int) {
  errno = EINVAL;
  return -1;
}

int link(const char*, const char*) {
  errno = EPERM;
  return -1;
}

int linkat(int, const char*, int, const char*, int) {
  errno = EPERM;
  return -1;
}

int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const char* waitFor = std::getenv("GRAVIMO_RENAME_WAITS_FOR");
  struct stat st {};
  for (int wait = 0; waitFor && !std::strstr(to, ".gravimo-tmp.") && stat(waitFor, &st) != 0 && wait < 12000; ++wait)
    usleep(10000);
  return real(from, to);
}

}  // extern "C"
