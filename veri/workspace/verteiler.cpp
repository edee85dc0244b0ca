#include "veri/workspace/verteiler.h"

#include "common/record_string.h"

namespace {

std::string CleanEntry(std::string_view text) {
  std::string entry(text);
  ReplaceAll(entry, "@", "");
  ReplaceAll(entry, "|", "");
  ReplaceAll(entry, "[", "(");
  ReplaceAll(entry, "]", ")");
  return TrimmedCopy(entry);
}

}  // namespace

VerteilerTabelle ParseVerteiler(std::string_view text) {
  VerteilerTabelle tabelle;
  for (int n = 0; n < kVerteilerSpalten; ++n) {
    const std::string spalte = GetField(text, '|', n);
    tabelle[static_cast<size_t>(n)] = {GetField(spalte, '@', 0), GetField(spalte, '@', 1)};
  }
  return tabelle;
}

std::string FormatVerteiler(const VerteilerTabelle& tabelle) {
  std::string text;
  for (const VerteilerSpalte& spalte : tabelle) {
    const std::string oben = CleanEntry(spalte.oben);
    if (oben.empty()) continue;
    if (!text.empty()) text += '|';
    text += oben + "@" + CleanEntry(spalte.unten);
  }
  return text;
}
