#pragma once
// "Texte zur Summenliniengrafik" as data: the line printed above a
// specification's cumulative grading chart and the text below it. The cell
// ("DIAGRAMM_TEXTE") holds the text above, the byte 0xBF and the text below
// with its line breaks as "{{CR}}". A cell without 0xBF has no texts yet:
// the material's d/D is proposed above the chart. A lone 0xBF is two empty
// texts (the proposal is not made again).
#include <string>
#include <string_view>

class CTexteGrafikDlgModel {
 public:
  // `vorgabeOben`: the material's "KL_D", "/" and "GR_D".
  void LoadFrom(std::string_view wert, std::string_view vorgabeOben);
  // Both texts cleaned of the record separators (the text above on one
  // line), the one below without trailing white space, its lines joined
  // with "{{CR}}".
  void StoreTo(std::string& wert) const;

  std::string textOben;
  std::string textUnten;  // lines separated by "\n"
};
