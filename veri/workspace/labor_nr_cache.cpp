#include "veri/workspace/labor_nr_cache.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/file_io.h"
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

bool ReadEintrag(std::string_view line, CLaborNrCache::Eintrag& eintrag) {
  // What Merke would not write is no entry: it could not be written back.
  if (line.find('\r') != std::string_view::npos) return false;
  std::string_view id;
  if (!NextField(line, eintrag.name, false) || !NextField(line, id, false) || !NextField(line, eintrag.veriId, false) ||
      !NextField(line, eintrag.nummer, true))
    return false;
  return std::from_chars(id.data(), id.data() + id.size(), eintrag.id).ec == std::errc() && eintrag.id != 0;
}

// The first line of the text, without its line end (as ForEachLine cuts it).
std::string_view LineAt(std::string_view text) {
  const size_t end = text.find('\n');
  std::string_view line;
  platform::ForEachLine(text.substr(0, end == std::string_view::npos ? end : end + 1), true,
                        [&](std::string_view first) { line = first; });
  return line;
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
  // The cache is replaced whole by its writer, never written into: its
  // mapping holds what was read.
  if (!datei_.Open(Path())) datei_ = {};
  bytes_ = datei_.Bytes();
  ParseText();
}

void CLaborNrCache::Parse(std::string_view bytes) {
  kopie_.assign(bytes);
  bytes_ = kopie_;
  ParseText();
}

std::string_view CLaborNrCache::Ab(size_t at) const {
  return at < bytes_.size() ? bytes_.substr(at) : std::string_view(neu_).substr(at - bytes_.size());
}

// The name of the entry whose line starts at a place.
auto CLaborNrCache::NameAt() const {
  return [this](size_t at) {
    const std::string_view line = Ab(at);
    return line.substr(0, line.find('\t'));
  };
}

void CLaborNrCache::ParseText() {
  zeilen_ = {};
  neu_.clear();
  gesehen_.clear();
  // A cache cut off is none.
  if (bytes_.empty() || bytes_.back() != '\n') return;
  zeilen_.Reserve(static_cast<size_t>(std::count(bytes_.begin(), bytes_.end(), '\n')));
  size_t lineNumber = 0;
  bool usable = true;
  platform::ForEachLine(bytes_, true, [&](std::string_view line) {
    const size_t at = lineNumber++;
    if (!usable) return;
    if (at < 2) {
      usable = line == (at == 0 ? kKopf : std::string_view(indexPath_));
      return;
    }
    // A line counts under its name; whether it is a whole entry is seen
    // when it is asked for (Find), which reads it anyway.
    if (const size_t tab = line.find('\t'); tab != std::string_view::npos)
      zeilen_.Assign(line.substr(0, tab), static_cast<size_t>(line.data() - bytes_.data()), NameAt());
  });
  if (!usable || lineNumber < 2) zeilen_ = {};
}

size_t CLaborNrCache::Zeile(std::string_view name) const {
  return zeilen_.Find(name, NameAt());
}

bool CLaborNrCache::FindEintrag(std::string_view name, unsigned long long id, Eintrag& eintrag) const {
  if (id == 0) return false;
  const size_t at = Zeile(name);
  if (at == NameTable::npos || !ReadEintrag(LineAt(Ab(at)), eintrag) || eintrag.id != id) return false;
  if (gesehen_.size() <= at) gesehen_.resize(bytes_.size() + neu_.size());
  gesehen_[at] = true;
  return true;
}

std::optional<LaborNrKopf> CLaborNrCache::Find(std::string_view name, unsigned long long id) const {
  Eintrag eintrag;
  if (!FindEintrag(name, id, eintrag)) return std::nullopt;
  return LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)};
}

bool CLaborNrCache::NichtDesWerks(std::string_view name, unsigned long long id, const std::string& plantId) const {
  Eintrag eintrag;
  return FindEintrag(name, id, eintrag) && eintrag.veriId != plantId;
}

void CLaborNrCache::Merke(std::string_view name, unsigned long long id, const LaborNrKopf& kopf) {
  if (id == 0 || !Schreibbar(name) || !Schreibbar(kopf.veriId) || !Schreibbar(kopf.nummer)) return;
  if (std::optional<LaborNrKopf> bekannt = Find(name, id); bekannt && *bekannt == kopf) return;
  // A cache that was none starts anew.
  if (zeilen_.size() == 0) bytes_ = {};
  const size_t at = bytes_.size() + neu_.size();
  neu_.append(name).append("\t").append(std::to_string(id)).append("\t");
  neu_.append(kopf.veriId).append("\t").append(kopf.nummer) += '\n';
  zeilen_.Assign(name, at, NameAt());
  changed_ = true;
}

std::string CLaborNrCache::Format(const Besteht& besteht) const {
  std::string text;
  text.append(kKopf).push_back('\n');
  text.append(indexPath_).push_back('\n');
  if (zeilen_.size() == 0) return text;
  // Each file's line in force, when the folder still has the file.
  auto nimm = [&](std::string_view line, size_t at) {
    Eintrag eintrag;
    if (ReadEintrag(line, eintrag) && Zeile(eintrag.name) == at &&
        ((at < gesehen_.size() && gesehen_[at]) || besteht(eintrag.name, eintrag.id)))
      text.append(line).push_back('\n');
  };
  platform::ForEachLine(bytes_, true,
                        [&](std::string_view l) { nimm(l, static_cast<size_t>(l.data() - bytes_.data())); });
  platform::ForEachLine(
      neu_, true, [&](std::string_view l) { nimm(l, bytes_.size() + static_cast<size_t>(l.data() - neu_.data())); });
  return text;
}

void CLaborNrCache::SaveIfChanged(const Besteht& besteht) const {
  if (!Enabled() || !changed_ || indexPath_.empty() || !Schreibbar(indexPath_)) return;
  if (platform::EnsureFolders(folder_)) platform::WriteTextFileAtomically(Path(), Format(besteht));
}
