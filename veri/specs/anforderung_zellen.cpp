#include "veri/specs/anforderung_zellen.h"

#include <array>
#include <functional>
#include <utility>

#include "common/record_string.h"
#include "veri/specs/anforderung_text.h"

namespace {

constexpr int kPlainFlags = kAlignLeft | kAlignVCenter | kEndEllipsis;

// Composition kinds of recycled material and their display names, in the
// order in which a cell is searched.
const std::array<std::pair<std::string, std::string>, 5>& Anforderungsarten() {
  static const std::array<std::pair<std::string, std::string>, 5> arten{{
      {"RC_BAUSTOFFE", "RC-Baustoffe"},
      {"HMVA", "HMVA"},
      {"RdErl_MWV_MU_2005_LSA", "MWV/MU 2005 (LSA)"},
      {"DIN_EN_12620", "Kat. gem. DIN_EN_12620"},
      {"ARS_2016_06", "Kat. gem. ARS 6 / 2016"},
  }};
  return arten;
}

// "a" and, when b is not empty, "-b"; "@" appended when the label is not empty.
std::string SiebLabel(std::string_view sieve, std::string_view secondSieve) {
  std::string label(sieve);
  if (!secondSieve.empty()) label.append("-").append(secondSieve);
  if (!label.empty()) label += '@';
  return label;
}

}  // namespace

void DrawPlainCell(Canvas& canvas, const RectF& rect, std::string_view text) {
  if (!text.empty()) canvas.DrawTextInRect(rect, text, kPlainFlags);
}

void DrawRelevantCell(Canvas& canvas, const RectF& rect, std::string_view text) {
  if (text == "1") DrawPlainCell(canvas, rect, "relevant");
}

void DrawErmittelnCell(Canvas& canvas, const RectF& rect, std::string_view text) {
  if (text == "1") DrawPlainCell(canvas, rect, "ermitteln");
}

void DrawAnforderungsartCell(Canvas& canvas, const RectF& rect, std::string_view text) {
  for (const auto& [kind, name] : Anforderungsarten()) {
    if (text.find(kind + "|" + kind) != std::string_view::npos) {
      DrawPlainCell(canvas, rect, name);
      return;
    }
  }
}

std::string MarkupTagsAsPieces(std::string text) {
  ReplaceAll(text, "<t>", "~<t>~");
  ReplaceAll(text, "<h>", "~<h>~");
  ReplaceAll(text, "<n>", "~<n>~");
  return text;
}

void DrawMarkupPieces(Canvas& canvas, std::string_view pieces, double x, double y, int step,
                      const std::function<double()>& tab) {
  int offset = 0;
  for (int n = 0, count = CountFields(pieces, '~'); n < count; ++n) {
    const std::string piece = GetField(pieces, '~', n);
    if (piece == "<n>") {
      offset = 0;
    } else if (piece == "<h>") {
      offset = step;
    } else if (piece == "<t>") {
      offset = -step;
    } else if (piece == "<tab>" && tab) {
      x = tab();
    } else if (!piece.empty()) {
      canvas.DrawText({x, y - offset}, piece);
      x += canvas.TextWidth(piece);
    }
  }
}

void DrawAnforderungstext(Canvas& canvas, std::string_view text, double x, double y) {
  std::string shown = MarkupTagsAsPieces(FormatAnforderung(GetField(text, '|', 2) + "|" + GetField(text, '|', 3)));
  ReplaceAll(shown, "|", "   ~<n>~");
  ReplaceAll(shown, "~~", "~");
  DrawMarkupPieces(canvas, shown, x + 1, y + 1, 2);
}

std::string FormatAnforderungCellText(std::string_view text) {
  if (GetField(text, '|', 0) != "1") return {};
  return SiebLabel(GetField(text, '|', 1), GetField(text, '|', 2)) + GetField(text, '|', 3) +
         ConvertOperator(GetField(text, '|', 4)) + GetField(text, '|', 5);
}

void DrawAnforderungCell(Canvas& canvas, std::string_view text, double x, double y) {
  if (GetField(text, '|', 0) != "1") return;
  DrawLabelledText(canvas, FormatAnforderungCellText(text), x, y);
}

std::string FormatSiebanforderungCellText(std::string_view text) {
  std::string head = GetField(text, '@', 0);
  std::string label = SiebLabel(GetField(head, '|', 0), GetField(head, '|', 1));
  switch (TextToInt(GetField(head, '|', 2))) {
    case 1: {
      std::string tolerance = GetField(text, '@', 1);
      std::string result = label + GetField(tolerance, '|', 0);
      if (std::string mdv = GetField(tolerance, '|', 1); !mdv.empty()) result += "/MDV" + mdv;
      if (std::string w = GetField(tolerance, '|', 4); !w.empty())
        result += "/+-" + GetField(tolerance, '|', 2) + "/" + GetField(tolerance, '|', 3) + "/w:" + w;
      return result;
    }
    case 2: {
      std::string form = GetField(text, '@', 2);
      std::string result =
          label + GetField(form, '|', 0) + GetOperatorSymbol(GetField(form, '|', 1)) + GetField(form, '|', 2);
      std::string w = GetField(form, '|', 3) + GetOperatorSymbol(GetField(form, '|', 4)) + GetField(form, '|', 5);
      if (!w.empty()) result += "/w:" + w;
      return result;
    }
    default:
      return {};
  }
}

void DrawSiebanforderungCell(Canvas& canvas, std::string_view text, double x, double y) {
  DrawLabelledText(canvas, FormatSiebanforderungCellText(text), x, y);
}

void DrawLabelledText(Canvas& canvas, std::string_view text, double x, double y) {
  size_t at = text.find('@');
  if (at == std::string_view::npos) {
    if (!text.empty()) canvas.DrawText({x, y - 1}, text);
    return;
  }
  std::string_view label = text.substr(0, at);
  std::string_view rest = text.substr(at + 1);
  double cursor = x + 1;
  canvas.Save();
  canvas.SetTextColor(kAnforderungLabelFarbe);
  if (!label.empty()) canvas.DrawText({cursor, y}, label);
  cursor += canvas.TextWidth(label);
  canvas.Restore();
  if (!rest.empty()) canvas.DrawText({cursor + 5, y}, rest);
}
