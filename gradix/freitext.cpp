/*
 * Replaces the characters that would break a cell's record; the one-line form runs the multi-line
 * cleaning first, then flattens the line breaks.
 */
#include "gradix/freitext.h"

#include "common/record_string.h"

std::string CleanFreitext(std::string_view text) {
  return ReplaceAllCopy(CleanRecordText(text), "\xBF", " ");
}

std::string CleanFreitextZeile(std::string_view text) {
  std::string zeile = CleanFreitext(text);
  LineBreaksToBlanks(zeile);
  return zeile;
}
