#pragma once
// A folder's names as the file system lists them, a batch at a time (what
// one call of the system gives, about a thousand names): a folder all plants
// share may hold hundreds of thousands of names, of which a reader keeps a
// few; it pays no call, string or copy per name it passes over.
#include <dirent.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// The names of one batch, "." and ".." left out, whatever stands at them (a
// folder, a link, a pipe too). Each name is followed by a zero in the
// listing's buffer: while the batch lasts, it can be handed to the file
// system as it is.
class NameBatch {
 public:
  NameBatch(const char* bytes, size_t size) : bytes_(bytes), size_(size) {}

  // Calls name(name, id) for each name in the order the file system gave
  // them; `id` is the number the file system gives the file with it (its
  // inode; 0 when it gives none).
  template <typename Name>
  void ForEach(Name&& name) const {
    for (size_t at = 0; at < size_;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(bytes_ + at);
      at += entry->d_reclen;
      const std::string_view found(entry->d_name, std::strlen(entry->d_name));
      if (found.empty() || (found[0] == '.' && (found.size() == 1 || (found.size() == 2 && found[1] == '.')))) continue;
      name(found, static_cast<unsigned long long>(entry->d_ino));
    }
  }

 private:
  const char* bytes_;
  size_t size_;
};

// Lists the folder, calling batch(names) for each batch; false when the
// folder cannot be listed whole (no right to read it, an error on the way;
// the batches given until then were given).
bool ForEachNameBatch(const std::filesystem::path& folder, const std::function<void(const NameBatch&)>& batch);

}  // namespace platform
