// Preloaded into a test's program, it makes the file system look like one
// without rename-without-replace and without hard links (a FAT stick, some
// network shares): the writer then takes its path for such file systems.
#include <cerrno>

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

}  // extern "C"
