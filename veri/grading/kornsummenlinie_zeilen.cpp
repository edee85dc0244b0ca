#include "veri/grading/kornsummenlinie_zeilen.h"

#include <algorithm>

#include "common/record_string.h"
#include "common/value_list.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/specs/material.h"

namespace kornsummenlinie {

std::vector<std::string> Siebsatz(const CMaterial& material) {
  const std::string turm = TrimmedCopy(material.GetValue("SIEBTURM"));
  const int n = std::min(CountFields(turm, ' '), kZeilen - 2);
  std::vector<std::string> siebe;
  for (int i = 0; i < n; ++i) siebe.push_back(GetField(turm, ' ', i));
  return siebe;
}

std::vector<std::string> ZeilenBeschriftungen(const CMaterial& material) {
  const std::vector<std::string> siebe = Siebsatz(material);
  std::vector<std::string> labels{"< " + siebe.front()};
  for (size_t i = 1; i < siebe.size(); ++i) labels.push_back(siebe[i - 1] + " - " + siebe[i]);
  const std::string& groesstes = siebe.back();
  const std::string basis = material.FindBasisturmValue(groesstes);
  labels.push_back(basis.empty() ? "> " + groesstes : groesstes + " - " + basis + "*");
  return labels;
}

std::vector<KornZeile> ZeilenAusRecord(std::string_view record, int rowCount) {
  StringMap werte;
  ParseListToMap(record, werte);
  const std::string massen = GetMapValue(werte, kAuswaagen);
  const std::string prozente = GetMapValue(werte, kProz);
  const std::string summen = GetMapValue(werte, kSumProz);
  std::vector<KornZeile> zeilen;
  for (int i = 0; i < rowCount; ++i)
    zeilen.push_back({GetField(massen, ';', i), GetField(prozente, ';', i), GetField(summen, ';', i)});
  return zeilen;
}

}  // namespace kornsummenlinie
