#include "veri/grading/proctor_satz.h"

#include <algorithm>
#include <vector>

#include "common/record_string.h"

namespace {

std::string Escaped(std::string_view text, bool textIsList) {
  std::string out(text);
  for (char& c : out) {
    if (c == '{') c = '(';
    if (c == '}') c = ')';
    if (c == '|' || (c == '@' && !textIsList)) c = '#';
  }
  return out;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t pos = text.find(sep, start);
    parts.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
    if (pos == std::string::npos) return parts;
    start = pos + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, char sep) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += sep;
    text += parts[i];
  }
  return text;
}

}  // namespace

std::string CRecordEditor::Block(int block) const {
  return GetEnclosed(record_, '{', '}', block);
}

std::string CRecordEditor::GetValue(int block, int field) const {
  return GetField(Block(block), '|', field);
}

std::string CRecordEditor::GetSubValue(int block, int field, int sub) const {
  return GetField(GetValue(block, field), '@', sub);
}

std::array<std::string, kProctorBloecke> CRecordEditor::Bloecke() const {
  // Each "{" is searched from just after the one before it, as GetEnclosed does.
  std::array<std::string, kProctorBloecke> bloecke;
  size_t auf = record_.find('{');
  for (size_t k = 0; k < bloecke.size() && auf != std::string::npos; ++k) {
    const size_t zu = record_.find('}', auf + 1);
    if (zu != std::string::npos) bloecke[k] = record_.substr(auf + 1, zu - auf - 1);
    auf = record_.find('{', auf + 1);
  }
  return bloecke;
}

void CRecordEditor::ReplaceBlock(int block, const std::string& inhalt) {
  std::array<std::string, kProctorBloecke> bloecke = Bloecke();
  bloecke[static_cast<size_t>(block)] = inhalt;
  std::string neu;
  for (const std::string& b : bloecke) neu += "{" + b + "}";
  if (neu == record_) return;
  record_ = std::move(neu);
  geaendert = true;
}

void CRecordEditor::SetValue(int block, int field, std::string_view text, bool textIsList) {
  if (!Gueltig(block, field)) return;
  if ((block == 2 || block == 5) && GetValue(block, field) == text) return;
  std::vector<std::string> felder = Split(Block(block), '|');
  felder.resize(std::max(felder.size(), static_cast<size_t>(field) + 1));
  felder[static_cast<size_t>(field)] = Escaped(text, textIsList);
  ReplaceBlock(block, Join(felder, '|'));
}

void CRecordEditor::SetSubValue(int block, int field, int sub, std::string_view text) {
  if (!Gueltig(block, field) || sub < 0) return;
  if (block == 2 && GetSubValue(block, field, sub) == text) return;
  std::vector<std::string> felder = Split(Block(block), '|');
  felder.resize(std::max(felder.size(), static_cast<size_t>(field) + 1));
  std::vector<std::string> werte = Split(felder[static_cast<size_t>(field)], '@');
  werte.resize(std::max(werte.size(), static_cast<size_t>(sub) + 1));
  werte[static_cast<size_t>(sub)] = Escaped(text, false);
  std::string liste = Join(werte, '@');
  // Empty values at the end drop out.
  while (!liste.empty() && liste.back() == '@') liste.pop_back();
  felder[static_cast<size_t>(field)] = liste;
  ReplaceBlock(block, Join(felder, '|'));
}
