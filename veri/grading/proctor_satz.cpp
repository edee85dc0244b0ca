#include "veri/grading/proctor_satz.h"

#include <utility>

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

// Start and length of each block's text when the record has its written
// form: exactly 20 blocks one after another, nothing outside them and no
// brace inside.
bool WrittenForm(const std::string& record, std::array<std::pair<size_t, size_t>, kProctorBloecke>& bloecke) {
  size_t block = 0;
  bool offen = false;
  for (size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (c == '{') {
      if (offen || block == bloecke.size()) return false;
      offen = true;
      bloecke[block].first = i + 1;
    } else if (c == '}') {
      if (!offen) return false;
      offen = false;
      bloecke[block].second = i - bloecke[block].first;
      ++block;
    } else if (!offen) {
      return false;
    }
  }
  return !offen && block == bloecke.size();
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
  // A record in its written form only needs the block replaced.
  std::array<std::pair<size_t, size_t>, kProctorBloecke> stellen;
  if (WrittenForm(record_, stellen)) {
    const auto [anfang, laenge] = stellen[static_cast<size_t>(block)];
    if (record_.compare(anfang, laenge, inhalt) == 0) return;
    record_.replace(anfang, laenge, inhalt);
    geaendert = true;
    return;
  }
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
  std::string inhalt = Block(block);
  SetField(inhalt, '|', field, Escaped(text, textIsList));
  ReplaceBlock(block, inhalt);
}

void CRecordEditor::SetSubValue(int block, int field, int sub, std::string_view text) {
  if (!Gueltig(block, field) || sub < 0) return;
  if (block == 2 && GetSubValue(block, field, sub) == text) return;
  std::string inhalt = Block(block);
  std::string liste = GetField(inhalt, '|', field);
  SetField(liste, '@', sub, Escaped(text, false));
  // Empty values at the end drop out.
  while (!liste.empty() && liste.back() == '@') liste.pop_back();
  SetField(inhalt, '|', field, liste);
  ReplaceBlock(block, inhalt);
}
