#pragma once
// Painters of the cells of the requirement lists (veri) and of the material
// lists (gradix). A cell holds a record string of "|" fields; each painter
// says which fields it reads. Texts are drawn in the canvas's text colour;
// plain cells on one line, vertically centred, cut with an ellipsis.
#include <functional>
#include <string>
#include <string_view>

#include "common/canvas.h"

// The label before the "@" of a grading requirement cell ("4-8" of "4-8@<= 15").
inline constexpr Color kAnforderungLabelFarbe{191, 0, 191};

void DrawPlainCell(Canvas& canvas, const RectF& rect, std::string_view text);
// "relevant" when the text is exactly "1".
void DrawRelevantCell(Canvas& canvas, const RectF& rect, std::string_view text);
// "ermitteln" when the text is exactly "1".
void DrawErmittelnCell(Canvas& canvas, const RectF& rect, std::string_view text);
// The display name of the first composition kind that the text holds twice
// joined by "|" ("RC_BAUSTOFFE|RC_BAUSTOFFE" shows "RC-Baustoffe").
void DrawAnforderungsartCell(Canvas& canvas, const RectF& rect, std::string_view text);

// Caption tags as pieces of their own between "~": "<t>" becomes "~<t>~",
// likewise "<h>" and "<n>".
std::string MarkupTagsAsPieces(std::string text);
// Draws the pieces of a text split at "~" one after the other from (x, y):
// "<n>" returns to the base line, "<h>" raises what follows by `step`
// pixels, "<t>" lowers it by `step`; "<tab>", when `tab` is given, moves on
// to the x it returns; empty pieces are skipped.
void DrawMarkupPieces(Canvas& canvas, std::string_view pieces, double x, double y, int step,
                      const std::function<double()>& tab = {});

// Fields 2 (category name) and 3 (criterion in display form) with sub- and
// superscripts, starting at (x + 1, y): normal text stands 1 pixel below y,
// superscript ("<h>") 1 pixel above, subscript ("<t>") 3 pixels below.
void DrawAnforderungstext(Canvas& canvas, std::string_view text, double x, double y);

// A grading requirement row ("1|sieve|second sieve|lower|code|value|print"):
// nothing unless field 0 is "1"; else the sieve label in kAnforderungLabelFarbe,
// then the criterion with its operator symbol.
void DrawAnforderungCell(Canvas& canvas, std::string_view text, double x, double y);
std::string FormatAnforderungCellText(std::string_view text);

// An intermediate-sieve requirement of three "@" parts: the label and kind
// (part 0: sieve, second sieve, kind), the tolerance form (part 1, kind 1) or
// the operator form (part 2, kind 2).
void DrawSiebanforderungCell(Canvas& canvas, std::string_view text, double x, double y);
std::string FormatSiebanforderungCellText(std::string_view text);

// A text whose part before the first "@" is a label: the label in
// kAnforderungLabelFarbe at (x + 1, y), the rest 5 pixels after it in the
// canvas's text colour. A text without "@" is drawn at (x, y - 1).
void DrawLabelledText(Canvas& canvas, std::string_view text, double x, double y);
