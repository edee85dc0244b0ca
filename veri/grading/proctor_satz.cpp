#include "veri/grading/proctor_satz.h"

#include <algorithm>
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

// The fields of a block's text.
std::vector<std::string> Felder(std::string_view block) {
  std::vector<std::string> felder;
  for (size_t anfang = 0;;) {
    const size_t strich = block.find('|', anfang);
    const bool letztes = strich == std::string_view::npos;
    felder.emplace_back(letztes ? block.substr(anfang) : block.substr(anfang, strich - anfang));
    if (letztes) return felder;
    anfang = strich + 1;
  }
}

// The list with value `sub` replaced by `wert` (missing values before it
// padded empty) and the empty values at its end dropped.
std::string ListeMitWert(std::string_view liste, size_t sub, std::string_view wert) {
  std::string neu(liste);
  size_t anfang = 0;
  for (size_t k = 0; k < sub; ++k) {
    const size_t at = neu.find('@', anfang);
    if (at == std::string::npos) {
      neu.append(sub - k, '@');
      anfang = neu.size();
      break;
    }
    anfang = at + 1;
  }
  const size_t ende = neu.find('@', anfang);
  neu.replace(anfang, (ende == std::string::npos ? neu.size() : ende) - anfang, wert);
  while (!neu.empty() && neu.back() == '@') neu.pop_back();
  return neu;
}

}  // namespace

CRecordEditor::CRecordEditor(std::string record) : text_(std::move(record)) {
  // Block k from just after the k-th "{" (each searched from just after the
  // one before it) up to the next "}". The record has its written form when
  // it starts with a "{" and each block's "}" is followed by the next "{" (so
  // no brace is inside a block), the last one ending the record.
  constexpr size_t kKeine = std::string::npos;
  size_t auf = text_.find('{');
  inForm_ = auf == 0;
  for (size_t k = 0; k < bloecke_.size(); ++k) {
    const size_t zu = auf == kKeine ? kKeine : text_.find('}', auf + 1);
    bloecke_[k] = Felder(zu == kKeine ? std::string_view() : std::string_view(text_).substr(auf + 1, zu - auf - 1));
    const size_t naechster = auf == kKeine ? kKeine : text_.find('{', auf + 1);
    const bool letzter = k + 1 == bloecke_.size();
    inForm_ =
        inForm_ && zu != kKeine && (letzter ? naechster == kKeine && zu + 1 == text_.size() : naechster == zu + 1);
    auf = naechster;
  }
}

const std::string& CRecordEditor::Text() const {
  if (textVeraltet_) {
    text_.clear();
    for (const auto& block : bloecke_) {
      text_ += '{';
      for (size_t f = 0; f < block.size(); ++f) {
        if (f > 0) text_ += '|';
        text_ += block[f];
      }
      text_ += '}';
    }
    textVeraltet_ = false;
  }
  return text_;
}

std::string CRecordEditor::GetValue(int block, int field) const {
  if (!Gueltig(block, field)) return {};
  const auto& felder = bloecke_[static_cast<size_t>(block)];
  return static_cast<size_t>(field) < felder.size() ? felder[static_cast<size_t>(field)] : std::string();
}

std::string CRecordEditor::GetSubValue(int block, int field, int sub) const {
  if (!Gueltig(block, field)) return {};
  const auto& felder = bloecke_[static_cast<size_t>(block)];
  return static_cast<size_t>(field) < felder.size() ? GetField(felder[static_cast<size_t>(field)], '@', sub)
                                                    : std::string();
}

std::string& CRecordEditor::Feld(int block, int field) {
  auto& felder = bloecke_[static_cast<size_t>(block)];
  if (static_cast<size_t>(field) >= felder.size()) {
    felder.resize(static_cast<size_t>(field) + 1);
    Geaendert();
  }
  return felder[static_cast<size_t>(field)];
}

void CRecordEditor::Geaendert() {
  geaendert = true;
  textVeraltet_ = true;
  inForm_ = true;
}

void CRecordEditor::InSchreibform() {
  if (inForm_) return;
  // A "{" inside a block would start a block of its own once written, and
  // shift every block behind it: it is written as every stored "{" is.
  for (auto& block : bloecke_)
    for (std::string& feld : block) std::replace(feld.begin(), feld.end(), '{', '(');
  Geaendert();
}

void CRecordEditor::SetValue(int block, int field, std::string_view text, bool textIsList) {
  if (!Gueltig(block, field)) return;
  if ((block == 2 || block == 5) && GetValue(block, field) == text) return;
  InSchreibform();
  std::string& feld = Feld(block, field);
  std::string neu = Escaped(text, textIsList);
  if (feld != neu) {
    feld = std::move(neu);
    Geaendert();
  }
}

void CRecordEditor::SetSubValue(int block, int field, int sub, std::string_view text) {
  if (!Gueltig(block, field) || sub < 0) return;
  if (block == 2 && GetSubValue(block, field, sub) == text) return;
  InSchreibform();
  std::string& feld = Feld(block, field);
  std::string neu = ListeMitWert(feld, static_cast<size_t>(sub), Escaped(text, false));
  if (feld != neu) {
    feld = std::move(neu);
    Geaendert();
  }
}
