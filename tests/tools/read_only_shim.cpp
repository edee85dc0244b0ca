// Preloaded into `datenordner` where the test may not mount a file system
// of its own: the folder GRAVIMO_READ_ONLY names, and what lies below it,
// lies on a file system mounted for reading only, as statvfs tells it.
#include <dlfcn.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <cstring>

namespace {

bool IsReadOnly(const char* path) {
  const char* folder = std::getenv("GRAVIMO_READ_ONLY");
  if (!folder || !*folder || !path) return false;
  const size_t length = std::strlen(folder);
  return std::strncmp(path, folder, length) == 0 && (path[length] == '\0' || path[length] == '/');
}

template <typename Buffer>
int Told(const char* name, const char* path, Buffer* buffer) {
  using Call = int (*)(const char*, Buffer*);
  const int result = reinterpret_cast<Call>(dlsym(RTLD_NEXT, name))(path, buffer);
  if (result == 0 && IsReadOnly(path)) buffer->f_flag |= ST_RDONLY;
  return result;
}

}  // namespace

extern "C" int statvfs(const char* path, struct statvfs* buffer) {
  return Told("statvfs", path, buffer);
}

extern "C" int statvfs64(const char* path, struct statvfs64* buffer) {
  return Told("statvfs64", path, buffer);
}
