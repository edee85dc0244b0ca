#include "veri/procedures/alkali_auswertung_blatt.h"

#include <map>

#include "common/record_string.h"
#include "common/text_literal.h"

namespace {

// Control ids of the grid, row by row, classes 1/2 to 16/32.
constexpr int kZellenIds[kAlkaliZeilen][kAlkaliKlassen] = {
    {3100, 3105, 3120, 3230, 3132}, {3240, 3256, 3121, 3231, 3133}, {3241, 3257, 3182, 3193, 3203},
    {3242, 3258, 3183, 3232, 3134}, {3243, 3259, 3184, 3194, 3204}, {3244, 3170, 3227, 3233, 3135},
    {3245, 3171, 3185, 3195, 3207}, {3246, 3172, 3228, 3234, 3136}, {3247, 3173, 3229, 3235, 3137},
    {3248, 3174, 3225, 3236, 3138}, {3101, 3106, 3226, 3237, 3139}, {3102, 3107, 3128, 3238, 3140},
    {3249, 3175, 3192, 3196, 3205}, {3103, 3108, 3129, 3239, 3141}, {3104, 3109, 3130, 3131, 3142},
    {3250, 3176, 3186, 3197, 3206}, {3251, 3177, 3187, 3198, 3208}, {3252, 3178, 3188, 3199, 3209},
    {3253, 3179, 3189, 3200, 3218}, {3254, 3180, 3190, 3201, 3219}, {3255, 3181, 3191, 3202, 3220},
};

// The index of the class marks in the keys of the evaluation text.
constexpr int kMarkenIndex = kAlkaliKlassen;

std::string Key(int index, int zeile) {
  std::string key = "M" + std::to_string(index);
  if (zeile < 10) key += '0';
  return key + std::to_string(zeile);
}

// Where a result goes in the input record: field, first sub-value, row and
// the first of the classes that follow one another.
struct EingabePlatz {
  int feld, subWert, zeile, ersteKlasse, klassen;
};
constexpr EingabePlatz kEingabePlaetze[] = {
    {0, 0, kG_PE, 2, 3},   {0, 3, kW_PU, 2, 3},  {0, 6, kW_PF, 2, 3},         {0, 9, kW_PO, 2, 3},
    {1, 0, kG_NE, 0, 5},   {1, 5, kG_NV, 0, 5},  {1, 10, kW_O4, 0, 2},        {1, 12, kW_O4_g, 2, 3},
    {1, 15, kG_NW, 2, 3},  {1, 18, kW_NW, 2, 3}, {1, 21, kFlintDichte, 2, 3}, {1, 24, kReaktFlint2, 2, 3},
    {1, 27, kW_50F, 2, 3},
};
constexpr int kKlassenFeld = 2;

}  // namespace

CPcDlg_B_AlkaliRechModel::CPcDlg_B_AlkaliRechModel(int pruefkriteriumId)
    : CPCBerDlgModel(BlattArt::AlkaliRech, pruefkriteriumId) {
  titel = "Alkaliempfindliche Bestandteile         Prüf-Nr.: "_cp;
  for (int z = 0; z < kAlkaliZeilen; ++z)
    for (int k = 0; k < kAlkaliKlassen; ++k)
      AddZelle(ZellenId(k, z), daten.zellen[static_cast<size_t>(k)][static_cast<size_t>(z)], IsEingabe(k, z));
  for (int m = 0; m < kAlkaliMarken; ++m) AddZelle(MarkenId(m), daten.klassenMarken[static_cast<size_t>(m)], false);
}

int CPcDlg_B_AlkaliRechModel::ZellenId(int klasse, int zeile) {
  return kZellenIds[zeile][klasse];
}

bool CPcDlg_B_AlkaliRechModel::IsEingabe(int klasse, int zeile) {
  switch (zeile) {
    case kG_NE:
    case kG_NV:
      return true;
    case kW_PU_g:
    case kW_PF_g:
    case kW_PO_g:
    case kG_FE:
    case kG_FL:
    case kG_FW:
    case kG_NW:
      return !IsKleineAlkaliKlasse(klasse);
    default:
      return false;
  }
}

void CPcDlg_B_AlkaliRechModel::Recalculate() {
  daten.Evaluate();
}

std::vector<int> CPcDlg_B_AlkaliRechModel::NimmGeaenderteMarkierungen() {
  std::vector<int> ids;
  for (const AlkaliZelle& z : daten.NimmGeaenderte()) ids.push_back(ZellenId(z.klasse, z.zeile));
  return ids;
}

bool CPcDlg_B_AlkaliRechModel::IsMarkiert(int id) const {
  for (const AlkaliZelle& z : AlkaliAustauschZellen())
    if (ZellenId(z.klasse, z.zeile) == id) return daten.IsMarkiert(z.klasse, z.zeile);
  return false;
}

std::string CPcDlg_B_AlkaliRechModel::ZwischenablageZeile() const {
  std::string zeile;
  for (const AlkaliZelle& z : AlkaliAustauschZellen())
    zeile += daten.zellen[static_cast<size_t>(z.klasse)][static_cast<size_t>(z.zeile)] + "\t";
  return zeile;
}

void CPcDlg_B_AlkaliRechModel::ZwischenablageEinfuegen(std::string_view text) {
  // A spreadsheet row ends with a line break; a second row is not ours.
  const std::string_view erste = text.substr(0, text.find_first_of("\r\n"));
  const std::vector<AlkaliZelle>& zellen = AlkaliAustauschZellen();
  for (size_t i = 0; i < zellen.size(); ++i)
    daten.zellen[static_cast<size_t>(zellen[i].klasse)][static_cast<size_t>(zellen[i].zeile)] =
        TrimmedCopy(GetField(erste, '\t', static_cast<int>(i)));
}

void CPcDlg_B_AlkaliRechModel::ReadRecord(std::string_view auswertungText) {
  std::map<std::string, std::string> werte;
  for (int n = 0;; ++n) {
    const std::string paar = GetField(auswertungText, '|', n);
    if (paar.empty()) break;
    werte[GetField(paar, ':', 0)] = GetField(paar, ':', 1);
  }
  auto wert = [&](int index, int zeile) {
    const auto it = werte.find(Key(index, zeile));
    return it == werte.end() ? std::string() : it->second;
  };
  for (int k = 0; k < kAlkaliKlassen; ++k)
    for (int z = 0; z < kAlkaliZeilen; ++z) daten.zellen[static_cast<size_t>(k)][static_cast<size_t>(z)] = wert(k, z);
  for (int m = 0; m < kAlkaliMarken; ++m) daten.klassenMarken[static_cast<size_t>(m)] = wert(kMarkenIndex, m);
}

std::string CPcDlg_B_AlkaliRechModel::BuildRecord() const {
  std::string text;
  auto paar = [&](int index, int zeile, const std::string& wert) {
    if (!wert.empty()) text += Key(index, zeile) + ":" + wert + "|";
  };
  for (int k = 0; k < kAlkaliKlassen; ++k)
    for (int z = 0; z < kAlkaliZeilen; ++z) paar(k, z, daten.zellen[static_cast<size_t>(k)][static_cast<size_t>(z)]);
  for (int m = 0; m < kAlkaliMarken; ++m) paar(kMarkenIndex, m, daten.klassenMarken[static_cast<size_t>(m)]);
  return text;
}

void CPcDlg_B_AlkaliRechModel::WriteEingabeDaten(std::string& eingabeDaten) const {
  for (const EingabePlatz& platz : kEingabePlaetze) {
    for (int i = 0; i < platz.klassen; ++i) {
      const std::string& wert =
          daten.zellen[static_cast<size_t>(platz.ersteKlasse + i)][static_cast<size_t>(platz.zeile)];
      if (!wert.empty()) SetSubField(eingabeDaten, wert, platz.feld, platz.subWert + i);
    }
  }
  for (int k = 0; k < kAlkaliKlassen; ++k) {
    if (const int o = daten.KlasseO(k); o > 0) SetSubField(eingabeDaten, std::to_string(o), kKlassenFeld, k);
    if (const int of = daten.KlasseOF(k); of > 0)
      SetSubField(eingabeDaten, std::to_string(of), kKlassenFeld, kAlkaliKlassen + k);
  }
}
