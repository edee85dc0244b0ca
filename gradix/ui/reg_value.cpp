#include "gradix/ui/reg_value.h"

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
  // Trailing backslashes belong to no name.
  const std::string ganz = TrimBackslashes(path);
  const size_t p = ganz.rfind('\\');
  if (p == std::string::npos) {
    name_ = ganz;
  } else {
    pfad_ = TrimBackslashes(std::string_view(ganz).substr(0, p));
    name_ = ganz.substr(p + 1);
  }
  Read();
}

std::string CRegValue::SettingsKey() const {
  std::string pfad = pfad_;
  if (pfad.size() >= kSystemSchluessel.size() &&
      EqualsNoCaseCp1252(std::string_view(pfad).substr(0, kSystemSchluessel.size()), kSystemSchluessel))
    pfad = TrimBackslashes(std::string_view(pfad).substr(kSystemSchluessel.size()));
  ReplaceAll(pfad, "\\", "/");
  return pfad.empty() ? name_ : pfad + "/" + name_;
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
