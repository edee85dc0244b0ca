#include "veri/workspace/labor_nr_cache.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <unordered_set>
#include <utility>

#include "platform/system_info.h"

namespace {

constexpr std::string_view kKopf = "gravimo-labornummern v2";

// A name for the index's cache that stays the same from run to run (FNV-1a
// of its path).
std::string Kennung(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// No part of a line may hold its separator or a line end.
bool Schreibbar(std::string_view text) {
  return text.find_first_of("\t\r\n") == std::string_view::npos;
}

// The next field of a line up to a tab (or its end); false when there is none.
bool NextField(std::string_view& line, std::string_view& field, bool last) {
  const size_t tab = line.find('\t');
  if (last) {
    if (tab != std::string_view::npos) return false;
    field = line;
    line = {};
    return true;
  }
  if (tab == std::string_view::npos) return false;
  field = line.substr(0, tab);
  line.remove_prefix(tab + 1);
  return true;
}

}  // namespace

std::string GravimoCacheFolder() {
  const std::string cache = platform::UserCacheFolder();
  return cache.empty() ? cache : cache + "/gravimo";
}

CLaborNrCache::CLaborNrCache(std::string folder, std::string indexPath)
    : folder_(std::move(folder)), indexPath_(std::move(indexPath)) {}

std::string CLaborNrCache::Path() const {
  return folder_ + "/labornummern-" + Kennung(indexPath_);
}

void CLaborNrCache::Load() {
  if (!Enabled()) return;
  std::string bytes;
  if (platform::ReadFileBytes(Path(), bytes)) Parse(bytes);
}

void CLaborNrCache::Parse(std::string_view bytes) {
  eintraege_.clear();
  // A cache cut off is none.
  if (bytes.empty() || bytes.back() != '\n') return;
  size_t lineNumber = 0;
  bool usable = true;
  platform::ForEachLine(bytes, true, [&](std::string_view line) {
    const size_t at = lineNumber++;
    if (!usable) return;
    if (at < 2) {
      usable = line == (at == 0 ? kKopf : std::string_view(indexPath_));
      return;
    }
    std::string_view name, id, veriId, nummer;
    unsigned long long number = 0;
    if (!NextField(line, name, false) || !NextField(line, id, false) || !NextField(line, veriId, false) ||
        !NextField(line, nummer, true))
      return;
    if (std::from_chars(id.data(), id.data() + id.size(), number).ec != std::errc() || number == 0) return;
    eintraege_.insert_or_assign(std::string(name), Eintrag{number, {std::string(veriId), std::string(nummer)}});
  });
  if (!usable || lineNumber < 2) eintraege_.clear();
}

const LaborNrKopf* CLaborNrCache::Find(std::string_view name, unsigned long long id) const {
  if (id == 0) return nullptr;
  auto it = eintraege_.find(name);
  return it == eintraege_.end() || it->second.id != id ? nullptr : &it->second.kopf;
}

void CLaborNrCache::Merke(std::string_view name, unsigned long long id, const LaborNrKopf& kopf) {
  if (id == 0 || !Schreibbar(name) || !Schreibbar(kopf.veriId) || !Schreibbar(kopf.nummer)) return;
  auto it = eintraege_.find(name);
  if (it != eintraege_.end() && it->second.id == id && it->second.kopf == kopf) return;
  if (it == eintraege_.end())
    eintraege_.emplace(std::string(name), Eintrag{id, kopf});
  else
    it->second = {id, kopf};
  changed_ = true;
}

std::string CLaborNrCache::Format(const std::vector<platform::FolderFile>& files) const {
  std::string text;
  text.append(kKopf).push_back('\n');
  text.append(indexPath_).push_back('\n');
  for (const platform::FolderFile& file : files) {
    auto it = eintraege_.find(file.name);
    if (it == eintraege_.end() || it->second.id != file.id) continue;
    const LaborNrKopf& kopf = it->second.kopf;
    text.append(file.name).append("\t").append(std::to_string(file.id)).append("\t");
    text.append(kopf.veriId).append("\t").append(kopf.nummer) += '\n';
  }
  return text;
}

void CLaborNrCache::SaveIfChanged(const std::vector<platform::FolderFile>& files) const {
  if (!Enabled() || !changed_ || indexPath_.empty() || !Schreibbar(indexPath_)) return;
  if (platform::EnsureFolders(folder_)) platform::WriteTextFileAtomically(Path(), Format(files));
}
