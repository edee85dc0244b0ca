#include "veri/reports/zeugnis_allg_angaben.h"

#include <cstdio>

#include "common/case_folding.h"
#include "common/record_string.h"
#include "veri/workspace/veri_datei.h"

int AllgAngabenFeldDerBox(int box) {
  return box == kAllgAngabenBoxen - 1 ? 19 : box + 1;
}

std::string AllgAngabenSchluessel(int box) {
  char index[16];
  std::snprintf(index, sizeof index, "%02d", box);
  return std::string("ALLGEMEINE_ANGABEN_") + index;
}

AllgAngabenFelder LoadAllgAngaben(std::string_view record, const CVeriDatei& werk) {
  AllgAngabenFelder felder;
  if (record.empty()) {
    felder[0] = "0";
    felder[2] = werk.GetValue("ZERTIFIZIERUNGSSTELLEN_CODE");
    felder[3] = werk.GetValue("ZERTIFIZIERUNGSSTELLE");
    felder[6] = werk.GetValue("WBK_BEAUFTRAGTER");
    felder[7] = werk.GetValue("WBK_INTERN");
    felder[8] = werk.GetValue("WBK_INTERN_ADRESSE");
    return felder;
  }
  for (int i = 0; i < kAllgAngabenFelder; ++i) felder[static_cast<size_t>(i)] = GetField(record, '|', i);
  return felder;
}

std::string BuildAllgAngaben(const AllgAngabenFelder& felder) {
  std::string record;
  for (size_t i = 0; i < felder.size(); ++i) record += (i ? "|" : "") + CleanRecordText(felder[i]);
  return record;
}

int ChooseUnterschrift(std::vector<std::string>& items, const std::string& text) {
  if (text.empty()) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].size() >= text.size() && EqualsNoCaseCp1252(std::string_view(items[i]).substr(0, text.size()), text))
      return static_cast<int>(i);
  items.insert(items.begin(), text);
  return 0;
}
