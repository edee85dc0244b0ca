#include "gradix/ui/reg_value.h"

#include <algorithm>

#include "common/case_folding.h"
#include "common/record_string.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"

namespace {

// The registry key of the system, which the settings file stands for.
constexpr std::string_view kSystemSchluessel = "Software\\Korvelt GmbH\\GRAVIMO";

std::string TrimBackslashes(std::string_view text) {
  while (!text.empty() && text.front() == '\\') text.remove_prefix(1);
  while (!text.empty() && text.back() == '\\') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

CRegValue::CRegValue(std::string_view path, std::string vorgabe, bool immer)
    : vorgabe_(std::move(vorgabe)), immer_(immer) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  // Split at the last backslash first: a path ending in one names the key's
  // own value (an empty name), not its last part.
  const size_t p = path.rfind('\\');
  if (p == std::string_view::npos) {
    name_ = path;
  } else {
    pfad_ = TrimBackslashes(path.substr(0, p));
    name_ = TrimBackslashes(path.substr(p + 1));
  }
  Read();
}

std::string CRegValue::SettingsKey() const {
  std::string_view pfad = pfad_;
  if (pfad.size() >= kSystemSchluessel.size() &&
      EqualsNoCaseCp1252(pfad.substr(0, kSystemSchluessel.size()), kSystemSchluessel) &&
      (pfad.size() == kSystemSchluessel.size() || pfad[kSystemSchluessel.size()] == '\\'))
    pfad.remove_prefix(kSystemSchluessel.size());
  // The key's parts and the name joined by "/", empty ones (doubled
  // backslashes, an empty name) left out.
  std::string key;
  auto anhaengen = [&key](std::string_view teil) {
    if (teil.empty()) return;
    if (!key.empty()) key += '/';
    key += teil;
  };
  for (size_t start = 0; start <= pfad.size();) {
    const size_t ende = std::min(pfad.find('\\', start), pfad.size());
    anhaengen(pfad.substr(start, ende - start));
    start = ende + 1;
  }
  anhaengen(name_);
  return key;
}

std::string CRegValue::Read() {
  auto settings = platform::OpenSettings();
  const QString key = platform::ToQString(SettingsKey());
  if (!settings->contains(key)) return vorgabe_;
  wert_ = platform::ToCp1252(settings->value(key).toString());
  gelesen_ = true;
  return wert_;
}

std::string CRegValue::Value() {
  return gelesen_ && !immer_ ? wert_ : Read();
}

bool CRegValue::Set(const std::string& text) {
  if (text == wert_ && !immer_) return true;
  wert_ = text;
  return Write();
}

bool CRegValue::Write() {
  auto settings = platform::OpenSettings();
  settings->setValue(platform::ToQString(SettingsKey()), platform::ToQString(wert_));
  settings->sync();
  if (settings->status() != QSettings::NoError) return false;
  gelesen_ = true;
  return true;
}
