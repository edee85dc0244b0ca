#include "veri/workspace/labor_nr_cache.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/file_io.h"
#include "platform/private_folder.h"
#include "platform/system_info.h"

namespace {

constexpr std::string_view kKopf = "gravimo-labornummern v3";
constexpr std::string_view kEnde = "ende ";

// A name for the index's cache that stays the same from run to run (FNV-1a
// of its path).
std::string Kennung(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// The check sum of a cache file's bytes: any change of them changes it, and
// it is quick to take of megabytes (eight bytes a step).
uint64_t Pruefsumme(std::string_view bytes) {
  constexpr uint64_t kMal = 0x9E3779B97F4A7C15ull;
  uint64_t hash = bytes.size() * kMal;
  auto mische = [&](uint64_t word) {
    hash = (hash ^ word) * kMal;
    hash ^= hash >> 29;
  };
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    mische(word);
  }
  uint64_t rest = 0;
  if (at < bytes.size()) std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
  mische(rest);
  return hash;
}

std::string Hex(uint64_t value) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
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

template <typename Number>
bool ReadNumber(std::string_view& line, Number& number) {
  std::string_view field;
  return NextField(line, field, false) &&
         std::from_chars(field.data(), field.data() + field.size(), number).ec == std::errc();
}

bool ReadEintrag(std::string_view line, CLaborNrCache::Eintrag& eintrag) {
  // What Merke would not write is no entry: it could not be written back.
  if (line.find('\r') != std::string_view::npos) return false;
  eintrag.zeile = line;
  platform::FileStamp& stamp = eintrag.stamp;
  return NextField(line, eintrag.name, false) && ReadNumber(line, stamp.inode) && ReadNumber(line, stamp.size) &&
         ReadNumber(line, stamp.ctimeNs) && NextField(line, eintrag.veriId, false) &&
         NextField(line, eintrag.nummer, true) && stamp.inode != 0;
}

// The first line of the text, without its line end (as ForEachLine cuts it).
std::string_view LineAt(std::string_view text) {
  const size_t end = text.find('\n');
  std::string_view line;
  platform::ForEachLine(text.substr(0, end == std::string_view::npos ? end : end + 1), true,
                        [&](std::string_view first) { line = first; });
  return line;
}

// The file system's time to judge what is settled by: the change time of the
// index's folder, which every file written there through a temporary name
// sets; before every file when it cannot be asked.
long long SettledBefore(const std::string& indexPath) {
  const std::optional<long long> changed = platform::FolderChangeTime(std::filesystem::path(indexPath).parent_path());
  return changed ? *changed : std::numeric_limits<long long>::min();
}

}  // namespace

std::string GravimoCacheFolder() {
  const std::string cache = platform::UserCacheFolder();
  return cache.empty() ? cache : cache + "/gravimo";
}

CLaborNrCache::CLaborNrCache(std::string folder, std::string indexPath)
    : CLaborNrCache(std::move(folder), indexPath, SettledBefore(indexPath)) {}

CLaborNrCache::CLaborNrCache(std::string folder, std::string indexPath, long long settledBeforeNs)
    : folder_(std::move(folder)), indexPath_(std::move(indexPath)), settledBeforeNs_(settledBeforeNs) {}

std::string CLaborNrCache::Name() const {
  return "labornummern-" + Kennung(indexPath_);
}

std::string CLaborNrCache::Path() const {
  return folder_ + "/" + Name();
}

void CLaborNrCache::Load() {
  if (!Enabled()) return;
  // The cache is replaced whole by its writer, never written into: its
  // mapping holds what was read.
  platform::PrivateFolder ordner;
  if (!ordner.Open(folder_, false) || !datei_.OpenOwn(ordner.PathOf(Name()))) datei_ = {};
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
  // The last line holds the check sum of all before it: a cache cut off or
  // changed by anyone but its writer is none.
  const std::string_view bytes = bytes_;
  bytes_ = {};
  if (bytes.size() < 2 || bytes.back() != '\n') return;
  const size_t ende = bytes.rfind('\n', bytes.size() - 2) + 1;  // 0 when there is one line
  const std::string_view summe = LineAt(bytes.substr(ende));
  if (!summe.starts_with(kEnde) || summe.substr(kEnde.size()) != Hex(Pruefsumme(bytes.substr(0, ende)))) return;
  bytes_ = bytes.substr(0, ende);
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
    // when it is asked for (Kennt), which reads it anyway.
    if (const size_t tab = line.find('\t'); tab != std::string_view::npos)
      zeilen_.Assign(line.substr(0, tab), static_cast<size_t>(line.data() - bytes_.data()), NameAt());
  });
  if (!usable || lineNumber < 2) {
    zeilen_ = {};
    bytes_ = {};
  }
}

size_t CLaborNrCache::Zeile(std::string_view name) const {
  return zeilen_.Find(name, NameAt());
}

bool CLaborNrCache::Kennt(std::string_view name, const platform::FileStamp& stamp, Eintrag& eintrag) const {
  return stamp.inode != 0 && LetzterEintrag(name, eintrag) && eintrag.stamp == stamp;
}

std::optional<LaborNrKopf> CLaborNrCache::Find(std::string_view name, const platform::FileStamp& stamp) const {
  Eintrag eintrag;
  if (!Kennt(name, stamp, eintrag)) return std::nullopt;
  return LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)};
}

bool CLaborNrCache::NichtDesWerks(std::string_view name, const platform::FileStamp& stamp,
                                  const std::string& plantId) const {
  Eintrag eintrag;
  return Kennt(name, stamp, eintrag) && eintrag.veriId != plantId;
}

bool CLaborNrCache::LetzterEintrag(std::string_view name, Eintrag& eintrag) const {
  const size_t at = Zeile(name);
  return at != NameTable::npos && ReadEintrag(LineAt(Ab(at)), eintrag);
}

std::optional<LaborNrKopf> CLaborNrCache::Zuletzt(std::string_view name) const {
  Eintrag eintrag;
  if (!LetzterEintrag(name, eintrag)) return std::nullopt;
  return LaborNrKopf{std::string(eintrag.veriId), std::string(eintrag.nummer)};
}

bool CLaborNrCache::KenntNummer(std::string_view name, const LaborNrKopf& kopf) const {
  Eintrag eintrag;
  return LetzterEintrag(name, eintrag) && eintrag.veriId == kopf.veriId && eintrag.nummer == kopf.nummer;
}

void CLaborNrCache::Merke(std::string_view name, const platform::FileStamp& stamp, const LaborNrKopf& kopf) {
  if (stamp.inode == 0 || !kopf.ganz || !platform::IsSettled(stamp, settledBeforeNs_) || !Schreibbar(name) ||
      !Schreibbar(kopf.veriId) || !Schreibbar(kopf.nummer))
    return;
  if (std::optional<LaborNrKopf> bekannt = Find(name, stamp); bekannt && *bekannt == kopf) return;
  const size_t at = bytes_.size() + neu_.size();
  neu_.append(name).append("\t").append(std::to_string(stamp.inode)).append("\t");
  neu_.append(std::to_string(stamp.size)).append("\t").append(std::to_string(stamp.ctimeNs)).append("\t");
  neu_.append(kopf.veriId).append("\t").append(kopf.nummer) += '\n';
  zeilen_.Assign(name, at, NameAt());
  changed_ = true;
}

void CLaborNrCache::ForEachEintrag(const std::function<void(const Eintrag&)>& eintrag) const {
  auto nimm = [&](std::string_view line, size_t at) {
    Eintrag gelesen;
    if (ReadEintrag(line, gelesen) && Zeile(gelesen.name) == at) eintrag(gelesen);
  };
  platform::ForEachLine(bytes_, true,
                        [&](std::string_view l) { nimm(l, static_cast<size_t>(l.data() - bytes_.data())); });
  platform::ForEachLine(
      neu_, true, [&](std::string_view l) { nimm(l, bytes_.size() + static_cast<size_t>(l.data() - neu_.data())); });
}

std::string CLaborNrCache::Format(const Besteht& besteht) const {
  std::string text;
  text.reserve(bytes_.size() + neu_.size() + neu_.size() / 16 + 64);
  text.append(kKopf).append("\r\n");
  text.append(indexPath_).append("\r\n");
  // Each file's line in force, when the folder may still have the file.
  ForEachEintrag([&](const Eintrag& eintrag) {
    if (besteht(eintrag.name, eintrag.stamp)) text.append(eintrag.zeile).append("\r\n");
  });
  const std::string summe = Hex(Pruefsumme(text));
  text.append(kEnde).append(summe).append("\r\n");
  return text;
}

void CLaborNrCache::SaveIfChanged(const Besteht& besteht) const {
  if (!Enabled() || !changed_ || indexPath_.empty() || !Schreibbar(indexPath_)) return;
  // Nobody else may change what the programs believe of the files: the
  // folder and the file are the user's alone, or the cache is not kept.
  platform::PrivateFolder ordner;
  if (!ordner.Open(folder_, true)) return;
  const std::string datei = ordner.PathOf(Name());
  if (platform::WriteFileAtomically(datei, Format(besteht))) platform::MakeOwnerOnly(datei);
}
