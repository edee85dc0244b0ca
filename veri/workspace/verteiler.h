#pragma once
// The distribution table of a report's cover sheet ("Verteiler"): up to ten
// columns, each an upper entry (who gets a copy) and a lower entry (how
// many, for instance "1-fach"). The plant keeps a default table under
// "VERTEILER"; each report keeps its own under "V_<id>_DB_VERTEILER".
//
// Table text: the columns separated by "|", each its upper entry, "@" and its
// lower entry. Columns without an upper entry are not stored, so the stored
// columns move up to fill gaps.
#include <array>
#include <string>
#include <string_view>

inline constexpr int kVerteilerSpalten = 10;

struct VerteilerSpalte {
  std::string oben;
  std::string unten;
};
using VerteilerTabelle = std::array<VerteilerSpalte, kVerteilerSpalten>;

// The first ten columns of the text.
VerteilerTabelle ParseVerteiler(std::string_view text);

// The text of the columns: entries trimmed at both ends; "@" and "|" typed
// into an entry are dropped, "[" and "]" become "(" and ")"; columns without
// an upper entry are left out.
std::string FormatVerteiler(const VerteilerTabelle& tabelle);
