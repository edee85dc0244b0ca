#include "gradix/spaltenbreiten.h"

#include <algorithm>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

std::string SpaltenbreitenPfad(const std::string& dataPath) {
  return dataPath + "/#daten/" + kSpaltenbreitenDatei;
}

void ParseSpaltenbreiten(std::string_view text, Spaltenbreiten& breiten) {
  for (std::string line : platform::SplitLines(text)) {
    TrimRight(line);
    const size_t gleich = line.find('=');
    if (gleich == std::string::npos || gleich == 0) continue;
    breiten[line.substr(0, gleich)] = GetField(line, '=', 1);
  }
}

std::string FormatSpaltenbreiten(const Spaltenbreiten& breiten) {
  std::string text;
  for (const auto& [key, widths] : breiten) text += key + "=" + widths + "\n";
  return text;
}

bool LoadSpaltenbreiten(const std::string& path, Spaltenbreiten& breiten) {
  if (platform::KindOf(path) == platform::PathKind::Missing) return true;
  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  ParseSpaltenbreiten(text, breiten);
  return true;
}

std::string SpaltenbreitenUnlesbarText(const std::string& path) {
  return "Die Datei "_cp + QuotedPath(path) + " " + UnlesbarGrund(path) +
         ".\n\nSie enthält nur die Spaltenbreiten der Materialdefinitionen und darf entfernt werden. Bis dahin "
         "gelten die üblichen Spaltenbreiten, und die Datei bleibt unverändert."_cp;
}

bool SaveSpaltenbreiten(const std::string& path, const Spaltenbreiten& breiten) {
  return platform::WriteTextFileAtomically(path, FormatSpaltenbreiten(breiten));
}

std::string SpaltenbreitenSchluessel(std::string_view materialPath) {
  const size_t slash = materialPath.find_last_of("/\\");
  if (slash == std::string_view::npos || slash == 0) return {};
  return ReplaceAllCopy(materialPath.substr(slash + 1), ".material", "");
}

std::string FormatColumnWidths(const std::vector<int>& widths) {
  const size_t m = widths.size();
  std::string text;
  auto add = [&](size_t column) { text += std::to_string(widths[column]) + ";"; };
  if (m > 0) add(0);
  for (size_t i = 2; i < m; ++i) add(i);
  if (m > 1) add(1);
  while (!text.empty() && text.back() == ';') text.pop_back();
  return text;
}

void ApplyColumnWidths(std::string_view text, int minWidth, std::vector<int>& widths) {
  const int m = static_cast<int>(widths.size());
  for (int i = 0; i < m; ++i) {
    const int k = i == 0 ? 0 : i == 1 ? m - 1 : i - 1;
    const std::string field = GetField(text, ';', k);
    if (field.empty()) continue;
    widths[static_cast<size_t>(i)] = std::max(TextToInt(field), minWidth);
  }
}
