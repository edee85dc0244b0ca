#include "makepdf/labornummern_cache.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "common/index_file.h"
#include "platform/file_io.h"

namespace {

constexpr std::string_view kKopf = "gravimo-labornummern v1";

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

}  // namespace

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
  nummern_.clear();
  std::vector<std::string> lines;
  if (ParseIndexText(bytes, lines) != IndexState::Read || lines.size() < 2 || lines[0] != kKopf ||
      lines[1] != indexPath_)
    return;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    nummern_.insert_or_assign(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
  }
}

const std::string* CLaborNrCache::Nummer(std::string_view name) const {
  auto it = nummern_.find(name);
  return it == nummern_.end() ? nullptr : &it->second;
}

void CLaborNrCache::Merke(std::string_view name, std::string_view nummer) {
  auto it = nummern_.find(name);
  if (it != nummern_.end() && it->second == nummer) return;
  if (it == nummern_.end())
    nummern_.emplace(std::string(name), std::string(nummer));
  else
    it->second = nummer;
  changed_ = true;
}

std::string CLaborNrCache::Format(const std::vector<std::string>& names) const {
  std::string text;
  text.append(kKopf).push_back('\n');
  text.append(indexPath_).push_back('\n');
  for (const std::string& name : names) {
    const std::string* nummer = Nummer(name);
    if (nummer && !name.empty() && Schreibbar(name) && Schreibbar(*nummer))
      text.append(name).append("\t").append(*nummer) += '\n';
  }
  return text;
}

void CLaborNrCache::SaveIfChanged(const std::vector<std::string>& names) const {
  if (!Enabled() || !changed_ || indexPath_.empty() || !Schreibbar(indexPath_)) return;
  if (platform::EnsureFolders(folder_)) platform::WriteTextFileAtomically(Path(), Format(names));
}
